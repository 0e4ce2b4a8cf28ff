// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ O que mais move o esforço: the estimate's levers (estimate::sensitivity)
// as a table, the largest first, and the ten biggest as a tornado chart drawn by
// the report's painter. Computed again whenever the estimate changes. Built the
// first time it is asked for.

#include "estimate/sensitivity.h"

#include <QDialog>

#include <functional>

class EstimateModel;
class QLabel;
class QPushButton;
class QTableWidget;

class SensitivityDialog : public QDialog
{
    Q_OBJECT
public:
    // How many levers the chart draws.
    static constexpr std::size_t chartedCount = 10;

    // Shows `window`'s dialog over it, building it the first time; `calculateAll`
    // is what its print entries ask for before results out of date are printed.
    static SensitivityDialog *open(QWidget *window, EstimateModel *model, std::function<void()> calculateAll);

    const estimate::Sensitivity &shown() const { return levers; }

    QLabel *summary = nullptr; // the estimate's PTUC and effort at its rate
    QTableWidget *table = nullptr; // lever, PTUC, effort (h), change (h), Schneider and Winters
    QWidget *chart = nullptr; // the ten biggest, drawn by report::drawTornado
    QPushButton *previewButton = nullptr; // the report with a page of the levers
    QPushButton *pdfButton = nullptr;

private:
    SensitivityDialog(QWidget *window, EstimateModel *model, std::function<void()> calculateAll);
    void refresh();

    EstimateModel *model;
    std::function<void()> calculateAll;
    estimate::Sensitivity levers;
};
