// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ Faixa de esforço (and the PTUC panel's menu): the effort as a range,
// P10, P50, P80 and P90 in hours, person-days and money, where the range comes
// from, the curve of the chance to finish within X hours, and the budget
// question both ways: hours or money typed give their chance, a chance typed
// gives its hours and money. Built when first opened; the range is computed on a
// thread of its own, so that a slow source never holds the window.

#include "range/range.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class EstimateModel;
class QLabel;
class QLineEdit;
class QTableWidget;
class QThread;
class RangePlotView;

class RangeDialog : public QDialog
{
    Q_OBJECT
public:
    // The window's one dialog, made the first time and shown.
    static RangeDialog *open(QWidget *window, EstimateModel *model);

    QLabel *source = nullptr; // "FonteDaFaixa": where the range comes from, or why there is none
    QTableWidget *percentiles = nullptr; // "Percentis": a row a percentile; hours, person-days, money
    RangePlotView *curve = nullptr; // "CurvaDaFaixa"
    QLineEdit *budgetHours = nullptr; // "OrcamentoHoras"
    QLineEdit *budgetMoney = nullptr; // "OrcamentoDinheiro", enabled with a cost per hour
    QLabel *budgetChance = nullptr; // "ChanceDoOrcamento"
    QLineEdit *chance = nullptr; // "Chance", in per cent
    QLabel *chanceBudget = nullptr; // "OrcamentoDaChance"

    const std::optional<range::EffortRange> &shownRange() const { return shown; }

signals:
    // A range computed and shown (or none), after each change of the estimate.
    void computed();

private:
    RangeDialog(QWidget *window, EstimateModel *model);
    // From what the estimate shows now, on the worker; again when it ends if the
    // estimate changed meanwhile.
    void recompute();
    void display(std::optional<range::EffortRange> range);
    void answerBudget(bool fromMoney);
    void answerChance();

    EstimateModel *model;
    QPointer<QThread> worker;
    bool pending = false;
    std::optional<range::EffortRange> shown;
};
