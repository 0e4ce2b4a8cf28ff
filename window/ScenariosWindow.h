// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Cenários": the estimate's "what if"s beside the calculator. The estimate the
// window shows is the base; each scenario is a whole copy kept in its details
// (estimate/scenarios.h), so every change here is a change of the details, on the
// estimate's undo stack, saved with the file. The table sets the base and each
// scenario side by side: the inputs that differ, the figures the calculator would
// show for each, and each one's change from the base. Under it, the chosen
// scenario's inputs, to edit. Built the first time it is opened, not at start.

#include "estimate/details.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class EstimateModel;
class InventoryWindow;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SpinEdit;

class ScenariosWindow : public QWidget
{
    Q_OBJECT
public:
    ScenariosWindow(QWidget *parent, EstimateModel *model);

    // Shows `parent`'s scenarios window, built the first time, in front.
    static ScenariosWindow *open(QWidget *parent, EstimateModel *model);

    QTableWidget *table = nullptr; // "TabelaCenarios": rows the comparison's, columns the base and each scenario
    QComboBox *chosen = nullptr; // "CenarioEscolhido": the scenario the buttons and the inputs act on
    QLineEdit *name = nullptr; // "NomeCenario": the name a new, renamed or former base takes
    QPushButton *copyBase = nullptr; // "BotaoCopiarBase"
    QPushButton *duplicate = nullptr; // "BotaoDuplicar": a copy of the chosen scenario
    QPushButton *rename = nullptr; // "BotaoRenomear"
    QPushButton *remove = nullptr; // "BotaoRemover"
    QPushButton *makeBase = nullptr; // "BotaoTornarBase"
    QPushButton *editList = nullptr; // "BotaoListaCenario": the chosen scenario's actors and use cases
    QComboBox *method = nullptr; // "MetodoCenario"
    QComboBox *rate = nullptr; // "TaxaCenario": where the chosen scenario's hours per point come from
    QLineEdit *typedRate = nullptr; // "HorasPorPontoCenario": its hours per point, when typed
    std::array<SpinEdit *, 27> inputs {}; // "EntradaCenario1".."EntradaCenario27", in the order of estimate::Inputs
    QLabel *message = nullptr; // "MensagemCenarios": the last refusal
    QAction *undo = nullptr; // on the estimate's undo stack
    QAction *redo = nullptr;
    // The list window of the scenario whose list is being edited, while it is.
    InventoryWindow *listWindow() const { return scenarioList; }

private:
    QWidget *createEditor();
    void refresh();
    void showTable();
    void showChosen();
    int chosenIndex() const; // -1 while none is chosen
    // Edits a copy of the details; a refusal is shown and changes nothing, else
    // the copy becomes the details as one step named `what`.
    void change(const std::function<std::string(estimate::Details &)> &edit, const QString &what);
    void say(const std::string &problem);
    void addCopy(const estimate::Scenario &from);
    void makeChosenBase();
    void chooseRate();
    void takeTypedRate();
    void showPlan(const estimate::Scenario *scenario);
    // The chosen scenario's list in a list window of its own, over a model of its
    // own that holds the scenario; each of its changes becomes one of the base's.
    void openList();
    void takeList();
    void followList();

    EstimateModel *model;
    bool showing = false; // the program, not the user, is filling the editor
    EstimateModel *listModel = nullptr; // the scenario whose list is edited, as an estimate
    InventoryWindow *scenarioList = nullptr;
    std::string listScenario; // its name
};
