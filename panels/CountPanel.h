// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A panel of three counts by complexity, each weighted into its row's result and
// the rows added up: the actors' panel and the use cases' panel.

#include "panels/Rows.h"

#include "estimate/estimate.h"

#include <QGroupBox>

#include <array>

class ResultField;
class SpeedButton;
class SpinEdit;

class CountPanel : public QGroupBox
{
    Q_OBJECT
public:
    std::array<SpinEdit *, 3> counts {};
    std::array<ResultField *, 3> rowResults {};
    ResultField *sum = nullptr;
    SpeedButton *calculateButton = nullptr;

    // Commits each count's field, then gives the counts.
    estimate::Counts committedCounts() const;
    // The counts the fields would commit to, leaving their texts as they are.
    estimate::Counts currentCounts() const;

signals:
    void calculateRequested();

protected:
    struct Layout {
        const char *name;
        const char *caption;
        QRect geometry;
        std::array<Heading, 3> headings;
        const char *counted; // "Atores"
        const char *sumName; // "TPNAA"
        const std::array<const char *, 3> &kinds;
        std::array<CountRow, 3> rows;
        const char *buttonName;
        QPoint buttonAt;
        const char *buttonHelp;
        ResultRow sumRow; // its help, the rows' sum, is filled in here
    };
    CountPanel(QWidget *parent, const Layout &layout, const CountWeighting &weighting);

    std::array<QLabel *, 3> weightLabels {};
};

// "Quantifique os atores de acordo com sua complexidade:" into TPNAA.
class ActorsPanel : public CountPanel
{
    Q_OBJECT
public:
    explicit ActorsPanel(QWidget *parent);
};
