// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's one window: a menu bar over a 975 x 677 client area holding
// the panels at their designed positions, and a status line under it that counts
// the results out of date and keeps the last correction of a typed value.
//
// The estimate itself is an EstimateModel (model/), which the window owns and its
// widgets show: what is typed goes into the model's inputs as it is typed, and each
// result field shows the model's text. A calculation writes each value as text
// and reads that text back for the next step, so what the window shows is exactly
// what the later steps compute with; nothing is recomputed unless its own
// "Calcular" is pressed. The rules live in estimate/: each calculate* commits the
// panel's fields and calls the model's step, which hands them to the core.

#include "estimate/estimate.h"
#include "panels/InputOrder.h"

#include <QWidget>

#include <array>

class EditHistory;
class EffortStatus;
class EstimateModel;
class EstimateDocument;
class QLabel;
class QMenuBar;
class QStatusBar;
class ResultField;
class SpeedButton;
class SpinEdit;
class StaleMarks;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The estimate the window shows: its inputs, texts, details, undo and stale set.
    EstimateModel *model() const { return estimateModel; }
    // The estimate's file and its unsaved changes; Startup opens the file it is given.
    EstimateDocument *document() const { return estimateDocument; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void createPanels();
    void createStatusLine();
    // The inputs typed go into the model, and the model's texts into the result fields.
    void bindModel();
    // The model's inputs in the fields, where a field commits to another value.
    void showInputs();
    void askBeforeSessionEnds();
    // Asks before the window closes; false to stay open.
    bool mayClose();

    // What each panel's "Calcular" does.
    void calculateActors();
    void calculateUseCases(); // the chosen method's weights first
    void calculateFca();
    void calculateFct();
    void calculatePtuc();
    // "Calcular tudo": each panel's button pressed in order, as the menu and the
    // report's question do it.
    void calculateAll();

    ResultField *resultField(estimate::Field field) const;
    // The 27 count and rating fields, in the order of estimate::Inputs.
    std::array<SpinEdit *, 27> inputFields() const;
    // Shows an estimate's inputs, with the chosen method's weights, and its results.
    void showEstimate(const estimate::Inputs &inputs, const estimate::Fields &results);

    // Tests and the accessibility tree find these by their object names.
    QMenuBar *menuBar = nullptr; // "MenuBar"
    QWidget *clientArea = nullptr; // "ClientArea", the panels' ground
    QStatusBar *statusLine = nullptr; // "StatusBar"
    QLabel *staleStatus = nullptr; // "3 resultados desatualizados: F9 calcula tudo", or nothing
    QLabel *correctionStatus = nullptr; // the last correction, or nothing
    EffortStatus *effortStatus = nullptr; // the effort at the estimate's own rate, in hours, days and money

    CalculatorPanels panels;
    SpeedButton *closeButton = nullptr; // "Fechar"

    EstimateModel *estimateModel = nullptr;
    std::array<ResultField *, estimate::fieldCount> results {};
    EstimateDocument *estimateDocument = nullptr;
    EditHistory *editHistory = nullptr;
    StaleMarks *staleMarks = nullptr;
    bool iconAsked = false;
};
