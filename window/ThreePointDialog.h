// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ Entradas de três pontos: where the user is unsure, a rating's range
// and, while the list is empty, a count row's least and most around the value
// typed in the window (the likely one); the simulation's draws and seed; and the
// simulation itself, run on a thread of its own so that the window never waits,
// its PTUC and effort at 10, 50, 80 and 90 per cent shown when ready. A listed use
// case's least and most are edited in the list's window. Built when first opened.

#include "estimate/details.h"
#include "range/montecarlo.h"

#include <QDialog>

#include <optional>

class EstimateModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

class ThreePointDialog : public QDialog
{
    Q_OBJECT
public:
    static ThreePointDialog *open(QWidget *window, EstimateModel *model);
    ~ThreePointDialog() override;

    // The rows: F1 to T13, then the actor rows and the use case rows; the columns:
    // the input, its likely value, its least, its most.
    enum Column { InputColumn, LikelyColumn, LeastColumn, MostColumn };
    QTableWidget *table = nullptr;
    QLineEdit *draws = nullptr;
    QLineEdit *seed = nullptr;
    QPushButton *simulate = nullptr; // keeps the inputs (one step to undo), then simulates
    QLabel *problem = nullptr; // why nothing was simulated, or nothing
    QLabel *result = nullptr; // the percentiles, once ready

    // The three-point inputs as the fields give them; none, with the reason
    // shown, when one does not read or breaks its rule.
    std::optional<estimate::ThreePoint> threePoint();

signals:
    // A simulation's figures are shown.
    void simulated();

private:
    ThreePointDialog(QWidget *window, EstimateModel *model);
    void fill(); // from the model's inputs and details
    void run();
    void showSimulation(const range::Simulation &simulation);

    EstimateModel *model;
    QThread *worker = nullptr;
};
