// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estimate/estimate.h"

#include <QGroupBox>

#include <span>

class ResultField;
class SpeedButton;

// "FCA" or "FCT": the total of a factor table's weighted ratings and the factor
// it makes, with the button that computes the table.
class FactorResultPanel : public QGroupBox
{
    Q_OBJECT
public:
    static FactorResultPanel *fca(QWidget *parent);
    static FactorResultPanel *fct(QWidget *parent);

    ResultField *total = nullptr;
    ResultField *factor = nullptr;
    SpeedButton *calculateButton = nullptr;

signals:
    void calculateRequested();

private:
    struct Layout {
        const char *name;
        const estimate::FactorLine &line;
        std::span<const estimate::Factor> factors;
        QRect geometry;
        const char *totalName;
        const char *factorName;
        const char *buttonName;
    };
    FactorResultPanel(QWidget *parent, const Layout &layout);
};
