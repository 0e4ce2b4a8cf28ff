// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScenariosWindow.h"

#include "estimate/effort.h"
#include "estimate/productivity.h"
#include "estimate/scenarios.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "report/ScenarioRanges.h"
#include "widgets/Application.h"
#include "widgets/Locale.h"
#include "widgets/SpinEdit.h"
#include "window/InventoryWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Shows the base estimate and its scenarios side by side and edits the chosen scenario. An edit
// goes through change() or makeChosenBase(), which work on copies and give them to the model only
// when no problem is reported. The model's signals then bring refresh(), which fills the combo,
// the fields, the table and an open list window from the model again. While fields are being
// filled `showing` is true, so that their signals are not taken for edits. A scenario's list is
// edited in a second model, and takeList() carries its changes back to the scenario of that name.
QString shown(const std::string &text)
{
    return QString::fromStdString(text);
}

// What each input is called beside its field, in the order of estimate::Inputs.
std::array<QString, EstimateModel::inputCount> inputLabels()
{
    std::array<QString, EstimateModel::inputCount> labels;
    // The iterator is not checked against the end: the four tables below must together hold no
    // more than inputCount entries, in the order by which EstimateModel::inputOf() numbers the
    // inputs.
    auto out = labels.begin();
    const auto kind = [](const char *text) {
        const QString whole = shown(estimate::translated(text));
        // Keeps what stands before the colon: "abc: 1" gives "abc". Without a colon indexOf()
        // gives -1, and left(-1) returns the whole text.
        return whole.left(whole.indexOf(u':'));
    };
    for (const char *text : estimate::actorKinds)
        *out++ = kind(text);
    for (const char *text : estimate::useCaseKinds)
        *out++ = kind(text);
    for (const estimate::Factor &factor : estimate::environmentalFactors)
        *out++ = shown(estimate::translated(factor.label));
    for (const estimate::Factor &factor : estimate::technicalFactors)
        *out++ = shown(estimate::translated(factor.label));
    return labels;
}

} // namespace

// Builds the widgets first, then connects the model, and fills everything by refresh() at the end,
// since refresh() touches both combos, the buttons and the editor's fields. The model is kept as a
// plain pointer and must outlive the window.
ScenariosWindow::ScenariosWindow(QWidget *parent, EstimateModel *model)
    : QWidget(parent, Qt::Window)
    , model(model)
{
    setObjectName(QStringLiteral("JanelaCenarios"));
    setWindowTitle(tr("Cenários"));

    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("TabelaCenarios"));
    // The table only shows; values change through the editor below it.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAccessibleName(tr("Base e cenários lado a lado"));
    // A row a line of text: the whole comparison in sight at once, where it fits.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);

    chosen = new QComboBox(this);
    chosen->setObjectName(QStringLiteral("CenarioEscolhido"));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("NomeCenario"));
    name->setPlaceholderText(tr("nome do cenário"));
    const auto button = [this](const QString &text, const char *objectName, const QString &tip) {
        auto *made = new QPushButton(text, this);
        made->setObjectName(QLatin1String(objectName));
        made->setToolTip(tip);
        return made;
    };
    copyBase = button(tr("&Nova cópia da base"), "BotaoCopiarBase", tr("Um cenário com o nome dado, cópia da base."));
    duplicate = button(tr("&Duplicar"), "BotaoDuplicar", tr("Um cenário com o nome dado, cópia do escolhido."));
    rename = button(tr("&Renomear"), "BotaoRenomear", tr("Dá ao cenário escolhido o nome dado."));
    remove = button(tr("Re&mover"), "BotaoRemover", tr("Remove o cenário escolhido (Ctrl+Z o traz de volta)."));
    editList = button(tr("&Lista..."), "BotaoListaCenario",
                      tr("Os atores e casos de uso do cenário escolhido, numa janela de lista só dele."));
    makeBase = button(tr("Tornar &base"), "BotaoTornarBase",
                      tr("O cenário escolhido passa a ser a estimativa, e a base, um cenário com o nome dado "
                         "(ou \"base anterior\")."));
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("MensagemCenarios"));
    message->setWordWrap(true);

    auto *choice = new QHBoxLayout;
    auto *chosenLabel = new QLabel(tr("&Cenário:"), this);
    chosenLabel->setBuddy(chosen);
    auto *nameLabel = new QLabel(tr("N&ome:"), this);
    nameLabel->setBuddy(name);
    choice->addWidget(chosenLabel);
    choice->addWidget(chosen, 1);
    choice->addWidget(nameLabel);
    choice->addWidget(name, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *each : {copyBase, duplicate, rename, remove, editList, makeBase})
        buttons->addWidget(each);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table, 3);
    layout->addLayout(choice);
    layout->addLayout(buttons);
    layout->addWidget(createEditor(), 2);
    layout->addWidget(message);

    undo = model->undoStack()->createUndoAction(this, tr("Desfazer"));
    undo->setShortcut(QKeySequence::Undo);
    redo = model->undoStack()->createRedoAction(this, tr("Refazer"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // This is a top-level window of its own, so it needs its own actions for the shortcuts to work
    // while it is active. They act on the model's one undo stack.
    addAction(undo);
    addAction(redo);

    // The slot is moved into the connection and lives as long as it does. The inner lambda takes
    // no argument, which drops the checked state that clicked() sends.
    const auto on = [this](QPushButton *pressed, std::function<void()> slot) {
        connect(pressed, &QPushButton::clicked, this, [slot = std::move(slot)] { guarded(slot); });
    };
    // The name is left empty here because addCopy() fills it in from the name field. `this->model`
    // is needed because plain `model` would mean the constructor's parameter, which the lambda
    // does not capture.
    on(copyBase, [this] { addCopy(estimate::scenarioOf({}, this->model->inputs(), this->model->details())); });
    on(duplicate, [this] {
        if (const int index = chosenIndex(); index >= 0)
            addCopy(this->model->details().scenarios[std::size_t(index)]);
    });
    on(rename, [this] {
        const int index = chosenIndex();
        if (index < 0)
            return;
        const QString typed = name->text();
        // renameScenario() returns its problem as text; change() then shows it and leaves the
        // model as it was.
        change(
            [index, typed](estimate::Details &details) {
                return estimate::renameScenario(details, std::size_t(index), typed.toStdString());
            },
            tr("renomeação do cenário «%1»").arg(chosen->currentText()));
    });
    on(remove, [this] {
        const int index = chosenIndex();
        if (index < 0)
            return;
        change(
            [index](estimate::Details &details) {
                estimate::removeScenario(details, std::size_t(index));
                return std::string();
            },
            tr("remoção do cenário «%1»").arg(chosen->currentText()));
    });
    on(makeBase, [this] { makeChosenBase(); });
    on(editList, [this] { openList(); });
    // This signal also comes when code moves the choice. During refresh() it is ignored, as
    // refresh() calls showChosen() itself once the combo is complete; after addCopy() it is what
    // shows the new scenario's values.
    connect(chosen, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing)
            showChosen();
    });

    connect(model, &EstimateModel::inputsChanged, this, &ScenariosWindow::refresh);
    connect(model, &EstimateModel::detailsChanged, this, &ScenariosWindow::refresh);
    // A new separator moves the stale set: the figures are written anew under it.
    connect(model, &EstimateModel::staleChanged, this, &ScenariosWindow::showTable);
    refresh();
    resize(960, 640);
}

// Makes the fields for one scenario, without values: showChosen() fills them whenever the choice
// or the model changes. Each field's handler asks chosenIndex() at the moment of the edit, so the
// same widgets serve whichever scenario is chosen.
QWidget *ScenariosWindow::createEditor()
{
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("EditorCenario"));
    area->setWidgetResizable(true);
    auto *editor = new QWidget(area);
    auto *form = new QGridLayout(editor);
    method = new QComboBox(editor);
    method->setObjectName(QStringLiteral("MetodoCenario"));
    // The row picked is later used as an index into estimate::methods, and showChosen() selects
    // row 1 for Adaptado and row 0 otherwise. A change in the table's order must be matched there.
    for (const estimate::MethodInfo &info : estimate::methods)
        method->addItem(shown(estimate::translated(info.name)));
    auto *methodLabel = new QLabel(tr("Método:"), editor);
    methodLabel->setBuddy(method);
    form->addWidget(methodLabel, 0, 0);
    form->addWidget(method, 0, 1);
    const std::array<QString, EstimateModel::inputCount> labels = inputLabels();
    // Two columns of fields: the counts and the environmental ratings, then the technical.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        auto *spin = new SpinEdit(editor);
        spin->setObjectName(QStringLiteral("EntradaCenario%1").arg(i + 1));
        // The first six inputs are the actor and use case counts, the others are ratings.
        // showChosen() changes the counts' bound again when the scenario has a list.
        spin->setMaximum(i < 6 ? estimate::maxCount : estimate::maxRating);
        spin->setAccessibleName(labels[i]);
        auto *label = new QLabel(labels[i], editor);
        label->setBuddy(spin);
        // Row 0 holds the method and the rate. Inputs 0 to 13 go to rows 1 to 14 on the left;
        // input 14 starts the right side at row 14 - 13 = 1.
        const int row = int(i < 14 ? i + 1 : i - 13);
        const int column = i < 14 ? 0 : 2;
        form->addWidget(label, row, column);
        form->addWidget(spin, row, column + 1);
        inputs[i] = spin;
        // `i` and `spin` are captured by value, because both end with this turn of the loop while
        // the connection stays.
        connect(spin, &SpinEdit::edited, this, [this, i, spin] {
            guarded([this, i, spin] {
                const int index = chosenIndex();
                if (showing || index < 0)
                    return;
                const std::int32_t value = spin->committedValue();
                change(
                    [index, i, value](estimate::Details &details) {
                        // The index was checked against the model's details, and change() copies
                        // those same details, so it is valid in the copy.
                        EstimateModel::setInputOf(details.scenarios[std::size_t(index)].inputs, i, value);
                        return std::string();
                    },
                    tr("alteração do cenário «%1»").arg(chosen->currentText()));
            });
        });
    }
    // activated() comes only from the user's choice, not from setCurrentIndex(), so filling the
    // combo does not lead here.
    connect(method, &QComboBox::activated, this, [this](int picked) {
        guarded([this, picked] {
            const int index = chosenIndex();
            if (showing || index < 0)
                return;
            change(
                [index, picked](estimate::Details &details) {
                    details.scenarios[std::size_t(index)].inputs.method = estimate::methods[std::size_t(picked)].method;
                    return std::string();
                },
                tr("alteração do cenário «%1»").arg(chosen->currentText()));
        });
    });
    // The plan's rate, which a scenario may change ("40 h por ponto") as the effort dialog does.
    rate = new QComboBox(editor);
    rate->setObjectName(QStringLiteral("TaxaCenario"));
    auto *rateLabel = new QLabel(tr("Horas por ponto:"), editor);
    rateLabel->setBuddy(rate);
    typedRate = new QLineEdit(editor);
    typedRate->setObjectName(QStringLiteral("HorasPorPontoCenario"));
    typedRate->setAccessibleName(tr("Horas por ponto informadas"));
    form->addWidget(rateLabel, 0, 2);
    auto *rateRow = new QHBoxLayout;
    rateRow->addWidget(rate, 1);
    rateRow->addWidget(typedRate);
    form->addLayout(rateRow, 0, 3);
    connect(rate, &QComboBox::activated, this, [this] { guarded([this] { chooseRate(); }); });
    // editingFinished() comes on Enter and may come again when the field loses focus, so
    // takeTypedRate() has to cope with a rate that did not change.
    connect(typedRate, &QLineEdit::editingFinished, this, [this] { guarded([this] { takeTypedRate(); }); });
    area->setWidget(editor);
    return area;
}

// Keeps one window for each parent: an existing one, hidden or not, is found among the direct
// children and brought to the front. `model` is used only when the window has to be built.
ScenariosWindow *ScenariosWindow::open(QWidget *parent, EstimateModel *model)
{
    auto *window = parent->findChild<ScenariosWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ScenariosWindow(parent, model);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The combo is refilled only in refresh(), so for a moment it may have more entries than the model
// has scenarios. Checking both sides gives callers an index they can use on the model's list, or
// -1 for none.
int ScenariosWindow::chosenIndex() const
{
    const int index = chosen->currentIndex();
    return index >= 0 && std::size_t(index) < model->details().scenarios.size() ? index : -1;
}

// Turns a problem into a sentence: "abc def" is shown as "Abc def.". An empty problem clears the
// message left by an earlier edit.
void ScenariosWindow::say(const std::string &problem)
{
    QString text = shown(problem);
    if (!text.isEmpty())
        text = text.left(1).toUpper() + text.mid(1) + u'.';
    message->setText(text);
}

// Runs `edit` on a copy of the details. If it returns a problem, the copy is dropped, even if
// partly changed, and the model sees nothing. `edit` is run before this returns and is not kept,
// so it may capture the caller's locals by reference. `what` names the change for the model.
void ScenariosWindow::change(const std::function<std::string(estimate::Details &)> &edit, const QString &what)
{
    estimate::Details details = model->details();
    const std::string problem = edit(details);
    say(problem);
    if (problem.empty())
        model->changeDetails(details, what);
}

void ScenariosWindow::addCopy(const estimate::Scenario &from)
{
    const QString typed = name->text();
    // `from` may refer to a scenario inside the model, as "Duplicar" passes it. The copy is taken
    // before the model's details are replaced, and `from` is not read after that.
    estimate::Scenario copy = from;
    copy.name = typed.toStdString();
    const std::size_t before = model->details().scenarios.size();
    change([copy](estimate::Details &details) { return estimate::addScenario(details, copy); },
           tr("inclusão do cenário «%1»").arg(typed.trimmed()));
    // A longer list is the sign that the copy was accepted. With 2 scenarios before, the new one
    // has index 2. refresh() keeps the former choice by name, so the new one must be chosen here.
    // After a refusal the typed name stays, ready to be corrected.
    if (model->details().scenarios.size() > before) {
        chosen->setCurrentIndex(int(before));
        name->clear();
    }
}

// Does not go through change(), because the inputs and the details change together: both copies
// are handed over in one changeEstimate() call, or neither is.
void ScenariosWindow::makeChosenBase()
{
    const int index = chosenIndex();
    if (index < 0)
        return;
    const QString typed = name->text().trimmed();
    const QString formerBase = typed.isEmpty() ? tr("base anterior") : typed;
    estimate::Inputs inputs = model->inputs();
    estimate::Details details = model->details();
    // Read before the model changes, as the refresh that follows fills the combo anew.
    const QString chosenName = chosen->currentText();
    const std::string problem = estimate::makeBase(inputs, details, std::size_t(index), formerBase.toStdString());
    say(problem);
    if (!problem.empty())
        return;
    model->changeEstimate(inputs, details, tr("«%1» como base").arg(chosenName));
    name->clear();
}

void ScenariosWindow::chooseRate()
{
    const int index = chosenIndex();
    if (showing || index < 0)
        return;
    // The source is stored as the item's data by showPlan(). The row would not do, since the list
    // of sources is not the same for each scenario.
    const auto source = estimate::RateSource(rate->currentData().toInt());
    change(
        [index, source](estimate::Details &details) {
            estimate::Scenario &scenario = details.scenarios[std::size_t(index)];
            estimate::EffortPlan &plan = scenario.details.effort;
            // A typed rate starts from the one in use, so that it is never missing.
            if (source == estimate::RateSource::Typed && !plan.typedRate)
                plan.typedRate
                    = estimate::planRate(plan, estimate::productivity(scenario.inputs.environmental).hoursPerPoint)
                          .value_or(estimate::hoursPerPoint);
            // Set last: planRate() above must still see the former source to give the rate in use.
            // Under Typed with no typed rate there would be nothing to start from.
            plan.rate = source;
            return std::string();
        },
        tr("alteração do cenário «%1»").arg(chosen->currentText()));
}

// Reads the typed rate with the model's separator. A text that is no number, is not finite, or is
// zero or less is refused with a message, and the field goes back to what the plan holds.
void ScenariosWindow::takeTypedRate()
{
    const int index = chosenIndex();
    if (showing || index < 0 || !typedRate->isEnabled())
        return;
    const std::optional<long double> typed = numbers::shownValue(typedRate->text().toStdString(), model->separator());
    if (!typed || !std::isfinite(*typed) || *typed <= 0) {
        // Written straight to the label, since say() is for problems that still need a capital and
        // a full stop.
        message->setText(tr("As horas por ponto devem ser um número maior que zero, como %1.")
                             .arg(shown(numbers::decimalText(25.5L, model->separator()))));
        showPlan(&model->details().scenarios[std::size_t(index)]);
        return;
    }
    const estimate::EffortPlan &held = model->details().scenarios[std::size_t(index)].details.effort;
    // Leaving the field without a new value must not add a change to the undo stack.
    if (held.typedRate == typed)
        return;
    change(
        [index, typed](estimate::Details &details) {
            estimate::EffortPlan &plan = details.scenarios[std::size_t(index)].details.effort;
            plan.rate = estimate::RateSource::Typed;
            plan.typedRate = typed;
            return std::string();
        },
        tr("alteração do cenário «%1»").arg(chosen->currentText()));
}

void ScenariosWindow::showPlan(const estimate::Scenario *scenario)
{
    // The rollback puts back the value found, not false. Called from showChosen(), this leaves
    // `showing` true for the fields still to be filled, on the early return too.
    const QScopedValueRollback quiet(showing, true);
    rate->clear();
    for (const estimate::RateSource source : {estimate::RateSource::Window, estimate::RateSource::SchneiderWinters,
                                              estimate::RateSource::Typed, estimate::RateSource::Calibrated})
        // The calibrated rate only where the plan keeps a calibration to take it from.
        if (source != estimate::RateSource::Calibrated || (scenario && scenario->details.effort.calibration))
            rate->addItem(shown(estimate::rateSourceName(source)), int(source));
    rate->setEnabled(scenario);
    if (!scenario) {
        typedRate->clear();
        typedRate->setEnabled(false);
        return;
    }
    const estimate::EffortPlan &plan = scenario->details.effort;
    // Looked up by the stored source. If the source has no entry, as for Calibrated without a
    // calibration, findData() gives -1 and the combo shows no choice.
    rate->setCurrentIndex(rate->findData(int(plan.rate)));
    // A rate typed earlier still shows under another source, but can be edited only while Typed is
    // in use.
    typedRate->setEnabled(plan.rate == estimate::RateSource::Typed);
    typedRate->setText(plan.typedRate ? shown(numbers::decimalText(*plan.typedRate, model->separator())) : QString());
}

// Opens the chosen scenario's list in a model of its own, so that the list window can work on it
// as on any estimate. One such window exists at a time: an earlier one is replaced, even for the
// same scenario.
void ScenariosWindow::openList()
{
    const int index = chosenIndex();
    if (index < 0)
        return;
    // The window goes before the model it shows.
    delete scenarioList;
    delete listModel;
    const estimate::Scenario &scenario = model->details().scenarios[std::size_t(index)];
    // The name is kept, not the index: removing another scenario may shift the places while the
    // list stays open.
    listScenario = scenario.name;
    listModel = new EstimateModel(this);
    listModel->setSeparator(model->separator());
    listModel->setInputs(scenario.inputs);
    estimate::Details details;
    details.inventory = scenario.details.inventory;
    listModel->setDetails(details);
    scenarioList = new InventoryWindow(this, listModel);
    scenarioList->setWindowTitle(tr("Atores e casos de uso do cenário «%1»").arg(shown(listScenario)));
    // Connected only after the list model is filled, so that its first contents do not come back
    // as an edit.
    connect(listModel, &EstimateModel::detailsChanged, this, [this] { guarded([this] { takeList(); }); });
    scenarioList->show();
    scenarioList->raise();
    scenarioList->activateWindow();
}

namespace {

// Compares names exactly and returns the first match, or -1 when no scenario has that name.
int scenarioNamed(const estimate::Details &details, const std::string &name)
{
    for (std::size_t i = 0; i < details.scenarios.size(); ++i)
        if (details.scenarios[i].name == name)
            return int(i);
    return -1;
}

} // namespace

// Carries an edit in the list window back to its scenario, found by name because another one may
// be chosen by now. The test for equal lists also ends the round trip: when followList() fills the
// list model, its signal leads here, finds nothing new and stops.
void ScenariosWindow::takeList()
{
    const int index = scenarioNamed(model->details(), listScenario);
    if (index < 0 || model->details().scenarios[std::size_t(index)].details.inventory == listModel->details().inventory)
        return;
    // A copy of its own, since the change below makes the model signal and followList() may run
    // before change() returns. The lambda can hold it by reference because change() runs it at
    // once.
    const estimate::Inventory list = listModel->details().inventory;
    change(
        [index, &list](estimate::Details &details) {
            estimate::Scenario &scenario = details.scenarios[std::size_t(index)];
            scenario.details.inventory = list;
            // The counts follow the list, as the calculator's do.
            scenario.inputs.actors = estimate::countsOf(estimate::totals(list.actors));
            scenario.inputs.useCases = estimate::countsOf(estimate::totals(list.useCases));
            return std::string();
        },
        tr("alteração da lista do cenário «%1»").arg(shown(listScenario)));
}

// The opposite way to takeList(): brings the open list window in line with the model after each
// refresh, or closes it when its scenario can no longer be found by name. Does nothing while no
// list is open.
void ScenariosWindow::followList()
{
    if (!listModel)
        return;
    const int index = scenarioNamed(model->details(), listScenario);
    // Removed or renamed: its list window goes with it.
    if (index < 0) {
        // deleteLater() waits for the event loop, as this may run inside a signal's handler. The
        // pointers are cleared at once, so the next refresh stops at the test above.
        scenarioList->deleteLater();
        scenarioList = nullptr;
        listModel->deleteLater();
        listModel = nullptr;
        return;
    }
    // An undo on the base's stack reaches the list shown.
    const estimate::Inventory &held = model->details().scenarios[std::size_t(index)].details.inventory;
    // Only a real difference is written. After takeList() both lists are equal already, and the
    // list window is left as it is.
    if (held != listModel->details().inventory) {
        estimate::Details details;
        details.inventory = held;
        listModel->setDetails(details);
    }
}

// Rebuilds all that the window shows from the model, and runs after each change of inputs or
// details. The combo comes first, because chosenIndex(), and with it the buttons and the editor,
// depends on its choice.
void ScenariosWindow::refresh()
{
    {
        // clear() and addItem() move the current index and would each call showChosen() on a combo
        // half filled.
        const QScopedValueRollback quiet(showing, true);
        const QString was = chosen->currentText();
        const int wasIndex = chosen->currentIndex();
        chosen->clear();
        for (const estimate::Scenario &scenario : model->details().scenarios)
            chosen->addItem(shown(scenario.name));
        // The same scenario stays chosen through a change, by its name, else by its place.
        int index = chosen->findText(was);
        // With three scenarios and the last one (index 2) removed, min(2, 1) chooses index 1. A
        // renamed scenario is found by its unchanged place. With none left, count() - 1 gives -1,
        // no choice.
        if (index < 0)
            index = std::min(wasIndex, chosen->count() - 1);
        // None chosen yet (the window just built, the estimate opened): the first.
        if (index < 0 && chosen->count() > 0)
            index = 0;
        chosen->setCurrentIndex(index);
    }
    const bool any = chosenIndex() >= 0;
    for (QPushButton *each : {duplicate, rename, remove, editList, makeBase})
        each->setEnabled(any);
    // Must come before the next line, which reads this button's state: a duplicate needs a chosen
    // scenario and also room for one more.
    copyBase->setEnabled(model->details().scenarios.size() < estimate::mostScenarios);
    duplicate->setEnabled(any && copyBase->isEnabled());
    showChosen();
    showTable();
    followList();
}

// Computes the whole comparison anew from the base, its scenarios and the stage in the properties.
// The cells arrive as finished text, written with the model's separator, which is why a new
// separator needs another run.
void ScenariosWindow::showTable()
{
    const estimate::ScenarioTable comparison = report::scenarioTableWithRanges(
        model->inputs(), model->details(), model->details().properties.stage, model->separator());
    // clear() deletes the items and headers but keeps the table's size, so both counts are set
    // again for the new comparison.
    table->clear();
    table->setColumnCount(int(comparison.columns.size()));
    table->setRowCount(int(comparison.rows.size()));
    QStringList columns;
    for (const std::string &column : comparison.columns)
        columns << shown(column);
    table->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        const estimate::ScenarioRow &row = comparison.rows[r];
        rows << shown(row.label);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            auto *item = new QTableWidgetItem(shown(row.cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Italics set the rows of inputs apart from the other rows.
            if (row.kind == estimate::ScenarioRow::Kind::Input) {
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
            }
            // The table takes ownership of the item and deletes it at the next clear().
            table->setItem(int(r), int(c), item);
        }
    }
    table->setVerticalHeaderLabels(rows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Fills the editor from the chosen scenario, or disables it and puts zeros in the number fields
// when there is none. It only reads the model: `showing` stays true to the end, so that no field's
// signal writes a value back.
void ScenariosWindow::showChosen()
{
    const QScopedValueRollback quiet(showing, true);
    const int index = chosenIndex();
    const bool any = index >= 0;
    method->setEnabled(any);
    // Points into the model's own list, so it holds only as long as the details are not replaced.
    const estimate::Scenario *scenario = any ? &model->details().scenarios[std::size_t(index)] : nullptr;
    if (scenario)
        method->setCurrentIndex(scenario->inputs.method == estimate::Method::Adaptado ? 1 : 0);
    showPlan(scenario);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // A scenario with a list counts from it, as the calculator does, past a typed count's bound too.
        const bool listed = scenario && !scenario->details.inventory.empty();
        // With a list, the counts (0 to 5) are locked because takeList() derives them from it; the
        // ratings, from 6 on, stay open.
        inputs[i]->setEnabled(any && (i >= 6 || !listed));
        // The bound is set before the value, so that a list's count above maxCount fits the field.
        if (i < 6)
            inputs[i]->setMaximum(listed ? std::numeric_limits<std::int32_t>::max() : estimate::maxCount);
        const std::int32_t value = scenario ? EstimateModel::inputOf(scenario->inputs, i) : 0;
        // A field that already holds the value keeps its text untouched.
        if (inputs[i]->committedValue() != value)
            inputs[i]->setText(shownInteger(value));
    }
}
