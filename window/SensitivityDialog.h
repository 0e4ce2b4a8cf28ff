// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ O que mais move o esforço: the estimate's levers (estimate::sensitivity)
// as a table, the largest first, and the ten biggest as a tornado chart drawn by
// the report's painter. Computed again whenever the estimate changes. Built the
// first time it is asked for.

#include "estimate/sensitivity.h"

#include <QDialog>

class EstimateModel;
class QLabel;
class QTableWidget;

class SensitivityDialog : public QDialog
{
    Q_OBJECT
public:
    // How many levers the chart draws.
    static constexpr std::size_t chartedCount = 10;

    // Shows `window`'s dialog over it, building it the first time.
    static SensitivityDialog *open(QWidget *window, EstimateModel *model);

    const estimate::Sensitivity &shown() const { return levers; }

    QLabel *summary = nullptr; // the estimate's PTUC and effort at its rate
    QTableWidget *table = nullptr; // lever, PTUC, effort (h), change (h), Schneider and Winters
    QWidget *chart = nullptr; // the ten biggest, drawn by report::drawTornado

private:
    SensitivityDialog(QWidget *window, EstimateModel *model);
    void refresh();

    EstimateModel *model;
    estimate::Sensitivity levers;
};
