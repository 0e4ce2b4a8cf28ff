// SPDX-License-Identifier: GPL-3.0-or-later
// Calcular ▸ Cenários: scenarios made, edited, refused, made the base and undone
// as a user does, each figure in the table the one a main window shows when the
// same inputs are typed into it.

#include "calibration/calibration.h"
#include "estimate/scenarios.h"
#include "tests/support/HandWorkedHistory.h"
#include "tests/support/TestSupport.h"
#include "window/InventoryModel.h"
#include "window/InventoryWindow.h"
#include "window/RangeDialog.h"
#include "window/ScenariosWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>

#include <array>
#include <memory>

namespace {

// The tests find a row by the field's name, so the order here need not match the table's.
const estimate::Field resultRows[]
    = {estimate::Field::Tpnaa, estimate::Field::Tpnauc, estimate::Field::Ptna,  estimate::Field::Fca,
       estimate::Field::Fct,   estimate::Field::Ptuc,   estimate::Field::Effort};

} // namespace

// The tests work the widgets of the scenarios window and then look in three places: the table, the
// main window's own fields, and the model both share. Expected figures come from the program
// itself, from a second main window or the range dialog given the same inputs, so no formula is
// repeated here. The base is column 0 of the table and scenario n of the model's list, counted
// from 0, is column n + 1.
class ScenariosWindowTest : public WindowTestCase
{
    Q_OBJECT

    ScenariosWindow *openScenarios()
    {
        // The entry is found by object name, which does not change with the menu's wording. The
        // window is looked for among the main window's direct children, and a null result means
        // that the entry is missing or opened nothing.
        QAction *entry = nullptr;
        for (QAction *action : ui.menus.calculate->actions())
            if (action->objectName() == QLatin1String("MenuCenarios"))
                entry = action;
        if (!entry)
            return nullptr;
        entry->trigger();
        return mainWindow->findChild<ScenariosWindow *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // A scenario named `name`, a copy of the base, chosen.
    static void addCopy(ScenariosWindow *scenarios, const QString &name)
    {
        // The name goes in first, because the button makes the copy under the name the field holds
        // at that moment.
        scenarios->name->setText(name);
        click(scenarios->copyBase);
    }

    static int rowOf(const QTableWidget *table, const QString &label)
    {
        // Rows come and go with what differs between the columns, so they are looked up by label
        // each time. The -1 for a missing row is a result some tests ask for.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->verticalHeaderItem(row)->text() == label)
                return row;
        return -1;
    }

    static QString cell(const QTableWidget *table, const QString &label, int column)
    {
        const int row = rowOf(table, label);
        // A missing row or an empty cell gives "(none)", so a comparison fails with a readable
        // text instead of following a null pointer.
        return row < 0 || !table->item(row, column) ? QStringLiteral("(none)") : table->item(row, column)->text();
    }

    // P50 and P80 as the range dialog of `window` shows them, once computed from
    // the PTUC panel's menu; empty when it gives none.
    static QStringList dialogPercentiles(QWidget *window, const WindowParts &typed)
    {
        for (QAction *action : typed.ptuc->actions())
            if (action->text() == QStringLiteral("&Faixa de esforço..."))
                action->trigger();
        auto *dialog = window->findChild<RangeDialog *>();
        if (!dialog)
            return {QStringLiteral("(no dialog)")};
        // The range is computed after the dialog opens, and wait() runs the event loop until the
        // signal comes, for ten seconds at most. A timeout and a dialog without a range both give
        // an empty list, and a missing dialog gives one entry. Callers therefore check for two
        // entries before they compare.
        QSignalSpy computed(dialog, &RangeDialog::computed);
        if (!computed.wait(10000) || !dialog->shownRange())
            return {};
        // Its rows are P10, P50, P80 and P90.
        return {dialog->percentiles->item(1, 0)->text(), dialog->percentiles->item(2, 0)->text()};
    }

    // The table's P50 and P80 of `column`, as the dialog writes them.
    static QStringList tablePercentiles(const QTableWidget *table, int column)
    {
        // The table has the unit in the row's label and the dialog has it after the number, so it
        // is appended here to compare the two.
        return {cell(table, "P50 (h)", column) + QStringLiteral(" h"),
                cell(table, "P80 (h)", column) + QStringLiteral(" h")};
    }

    // Types `value` into the chosen scenario's input `index` and commits it, as leaving it does.
    static void typeScenarioInput(ScenariosWindow *scenarios, std::size_t index, const QString &value)
    {
        // The index runs through the 27 inputs in the calculator's order: 0 to 2 are the actors, 3
        // to 5 the use cases, 6 to 13 the environmental ratings and 14 to 26 the technical ones.
        // Index 8 is thus environmental[2], and index 5 the complex use cases.
        typeInto(scenarios->inputs[index], value);
        scenarios->inputs[index]->commit();
    }

private slots:
    void is_built_when_first_opened_and_opened_once()
    {
        QVERIFY(!mainWindow->findChild<ScenariosWindow *>());
        ScenariosWindow *scenarios = openScenarios();
        QVERIFY(scenarios);
        QVERIFY(scenarios->isVisible());
        // Triggering the entry again must find the window already there and not build a second
        // one.
        QCOMPARE(openScenarios(), scenarios);
        QCOMPARE(scenarios->table->columnCount(), 1);
        QCOMPARE(scenarios->table->horizontalHeaderItem(0)->text(), QStringLiteral("Base"));
        // With no scenario there is nothing to make the base of.
        QVERIFY(!scenarios->makeBase->isEnabled());
    }

    void opened_over_an_estimate_with_scenarios_it_chooses_the_first()
    {
        estimate::Details details;
        estimate::Scenario experienced = estimate::scenarioOf("equipe experiente", {}, details);
        experienced.inputs.environmental[2] = 4;
        details.scenarios = {experienced, estimate::scenarioOf("outro", {}, details)};
        // The scenarios are in the model before the window is first built, so this tests what the
        // window reads when it opens and not how it follows later changes.
        mainWindow->model()->setDetails(details);
        ScenariosWindow *scenarios = openScenarios();
        QCOMPARE(scenarios->chosen->currentText(), QStringLiteral("equipe experiente"));
        QVERIFY(scenarios->makeBase->isEnabled());
        QVERIFY(scenarios->inputs[8]->isEnabled());
        // Input 8 is the third environmental rating, the 4 set above.
        QCOMPARE(scenarios->inputs[8]->committedValue(), 4);
        QCOMPARE(scenarios->table->columnCount(), 3);
    }

    void each_figure_is_what_a_main_window_shows_for_the_same_inputs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("pt_BR") << "pt_BR";
    }
    void each_figure_is_what_a_main_window_shows_for_the_same_inputs()
    {
        QFETCH(QString, locale);
        // The locale changes before anything is typed or shown, so both windows write their
        // figures with the same decimal separator. The pt_BR row would expose a figure formatted
        // without regard to the locale.
        switchLocale(QLocale(locale));
        const std::array<SpinEdit *, 27> fields = ui.inputFields();
        // In field order: actors 2, 3, 4, use cases 5, 6, 7, eight environmental ratings of 3,
        // then thirteen technical ratings.
        typeAll({fields.begin(), fields.end()}, {"2", "3", "4", "5", "6", "7", "3", "3", "3", "3", "3", "3", "3", "3",
                                                 "1", "2", "3", "4", "5", "0", "1", "2", "3", "4", "5", "0", "1"});
        ui.calculateAll();
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "equipe experiente");
        // Inputs 6 to 11 are the first six environmental ratings, raised from 3 to 5. The better
        // team lowers the PTUC, which the minus sign in column 1 confirms further down.
        for (std::size_t rating = 6; rating < 12; ++rating)
            typeScenarioInput(scenarios, rating, "5");
        // Each copy is taken from the base and not from the scenario chosen before, so the ratings
        // are back at 3 here and just the complex use cases change, from 7 to 2.
        addCopy(scenarios, "sem relatórios");
        typeScenarioInput(scenarios, 5, "2");
        addCopy(scenarios, "adaptado");
        scenarios->method->setCurrentIndex(1);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so the test sends it itself.
        emit scenarios->method->activated(1);
        typeScenarioInput(scenarios, 26, "5");
        QCOMPARE(scenarios->table->columnCount(), 4);
        QCOMPARE(scenarios->message->text(), QString());

        const auto &all = mainWindow->model()->details().scenarios;
        QCOMPARE(all.size(), std::size_t(3));
        for (int column = 0; column < 4; ++column) {
            // Column 0 is the base, which is not in the list of scenarios, so column 1 stands for
            // element 0.
            const estimate::Inputs &inputs
                = column == 0 ? mainWindow->model()->inputs() : all[std::size_t(column - 1)].inputs;
            // Typed into a window of its own, as a user checking the table would.
            const std::unique_ptr<MainWindow> other = openWindow();
            const WindowParts typed = parts(other);
            QStringList texts;
            // The inputs are written out in the same order as the fields they are typed into.
            for (std::size_t i = 0; i < EstimateModel::inputCount; ++i)
                texts << QString::number(EstimateModel::inputOf(inputs, i));
            const std::array<SpinEdit *, 27> typedFields = typed.inputFields();
            typeAll({typedFields.begin(), typedFields.end()}, texts);
            // The method is a pair of choices and not one of the 27 fields, so it is clicked
            // separately. Button 1 is Adaptado.
            if (inputs.method == estimate::Method::Adaptado)
                click(typed.useCases->method->findChildren<QRadioButton *>().at(1));
            // This makes sure that the second window holds the same inputs. Otherwise a typing
            // slip would look like a wrong figure in the table.
            QVERIFY(other->model()->inputs() == inputs);
            typed.calculateAll();
            for (const estimate::Field field : resultRows)
                QCOMPARE(cell(scenarios->table, QString::fromStdString(estimate::fieldName(field)), column),
                         typed.resultField(field)->text());
        }
        // The base is not compared with itself. Column 1 has the better ratings and column 2 fewer
        // complex use cases, so both changes must be negative.
        QCOMPARE(cell(scenarios->table, "Variação do PTUC (%)", 0), QStringLiteral("—"));
        QVERIFY(cell(scenarios->table, "Variação do PTUC (%)", 1).startsWith(u'-'));
        QVERIFY(cell(scenarios->table, "Variação do esforço planejado (h)", 2).startsWith(u'-'));
        // Only the inputs that differ are rows: the ratings typed alike everywhere are not.
        QVERIFY(rowOf(scenarios->table, "Casos de uso complexos") >= 0);
        QVERIFY(rowOf(scenarios->table, "Método") >= 0);
        // All four columns have 2 simple actors, so there is no such row. The method has one
        // because the third scenario alone is Adaptado.
        QCOMPARE(rowOf(scenarios->table, "Atores simples"), -1);
        // Back to the C locale, since other tests compare figures written with a point, such as
        // 20.00.
        switchLocale(QLocale::c());
    }

    void a_scenarios_own_rate_gives_the_effort_the_calculators_status_line_shows()
    {
        typeAll({ui.inputFields()[2], ui.inputFields()[5], ui.inputFields()[6]}, {"3", "4", "2"});
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "40 h por ponto");
        QVERIFY(!scenarios->typedRate->isEnabled());
        QCOMPARE(scenarios->rate->findData(int(estimate::RateSource::Calibrated)), -1); // no calibration to take
        // findData turns the rate's source into its place in the list, so the test does not depend
        // on the order of the entries.
        scenarios->rate->setCurrentIndex(scenarios->rate->findData(int(estimate::RateSource::Typed)));
        emit scenarios->rate->activated(scenarios->rate->currentIndex());
        QVERIFY(scenarios->typedRate->isEnabled());
        // The field starts at 20, the rate in use until another is typed.
        QCOMPARE(scenarios->typedRate->text(), QStringLiteral("20"));
        // Zero, a negative number, a word and an empty text are all refused alike: the message
        // appears, the field returns to 20 and no plan changes.
        for (const char *bad : {"0", "-3", "muitas", ""}) {
            scenarios->typedRate->setText(QString::fromLatin1(bad));
            // setText does not send editingFinished, so the test sends it, as leaving the field
            // would.
            emit scenarios->typedRate->editingFinished();
            QCOMPARE(scenarios->message->text(),
                     QStringLiteral("As horas por ponto devem ser um número maior que zero, como 25.5."));
            QCOMPARE(scenarios->typedRate->text(), QStringLiteral("20"));
        }
        scenarios->typedRate->setText("40");
        emit scenarios->typedRate->editingFinished();
        const estimate::EffortPlan plan = mainWindow->model()->details().scenarios.at(0).details.effort;
        // The rate is stored in the scenario's own plan. The table then shows 40.00 for the
        // scenario, while the base stays at 20.00.
        QVERIFY(plan.rate == estimate::RateSource::Typed && plan.typedRate == 40);
        QVERIFY(mainWindow->model()->details().effort.empty()); // the base's plan is its own
        QCOMPARE(cell(scenarios->table, "Horas por ponto", 0), QStringLiteral("20.00"));
        QCOMPARE(cell(scenarios->table, "Horas por ponto", 1), QStringLiteral("40.00"));

        // The calculator at that plan, its results calculated: its status line gives the same hours.
        const std::unique_ptr<MainWindow> other = openWindow();
        const WindowParts typed = parts(other);
        typeAll({typed.inputFields()[2], typed.inputFields()[5], typed.inputFields()[6]}, {"3", "4", "2"});
        typed.calculateAll();
        // These details hold the plan and no scenarios, so the second calculator sees the scenario
        // as a plain estimate.
        estimate::Details details;
        details.effort = plan;
        other->model()->setDetails(details);
        const QString planned = cell(scenarios->table, "Esforço planejado (h)", 1);
        // The line may go on after the hours, so just its beginning is compared. The failure
        // message prints both texts.
        QVERIFY2(typed.effortStatus->text().startsWith(QStringLiteral("Esforço: %1 h").arg(planned)),
                 qPrintable(typed.effortStatus->text() + u'/' + planned));
    }

    void each_columns_p50_and_p80_are_what_the_range_dialog_computes_for_its_inputs_and_plan()
    {
        // Just the complex actors are set, 100 in the base. The first scenario brings them down to
        // 50, and the second keeps the base's 100 so that it can later be compared with the base.
        typeAll({ui.inputFields()[2]}, {"100"});
        ui.calculateAll();
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "com histórico");
        typeScenarioInput(scenarios, 2, "50");
        addCopy(scenarios, "como a base");
        // Neither a history nor a stage: no range anywhere, and no rows for one.
        QCOMPARE(rowOf(scenarios->table, "P50 (h)"), -1);
        QCOMPARE(rowOf(scenarios->table, "P80 (h)"), -1);

        // This is a copy of the model's details. The calibration goes into the first scenario of
        // the copy, and nothing reaches the window until setDetails hands it back.
        estimate::Details details = mainWindow->model()->details();
        estimate::EffortPlan &own = details.scenarios.at(0).details.effort;
        own.rate = estimate::RateSource::Calibrated;
        own.calibration = handWorkedCalibration();
        mainWindow->model()->setDetails(details);
        // One column with a range is enough for the rows to appear. The base and the second
        // scenario have neither history nor stage and show a dash there.
        for (int column : {0, 2})
            for (const char *label : {"P50 (h)", "P80 (h)"})
                QCOMPARE(cell(scenarios->table, label, column), QStringLiteral("—"));

        // An estimate of the scenario's inputs and plan alone, in a window of its own.
        const estimate::Scenario withHistory = details.scenarios.at(0);
        const std::unique_ptr<MainWindow> other = openWindow();
        const WindowParts typed = parts(other);
        typeAll({typed.inputFields()[2]}, {"50"});
        QVERIFY(other->model()->inputs() == withHistory.inputs);
        typed.calculateAll();
        // Just the effort plan is carried over, without scenarios or a stage, so the dialog has
        // the history alone to compute from.
        estimate::Details alone;
        alone.effort = withHistory.details.effort;
        other->model()->setDetails(alone);
        const QStringList fromHistory = dialogPercentiles(other.get(), typed);
        QCOMPARE(fromHistory.size(), 2);
        QCOMPARE(tablePercentiles(scenarios->table, 1), fromHistory);

        // The base's stage reaches every column; a history still comes first.
        details.properties.stage = estimate::Stage::RequirementsComplete;
        // The stage belongs to the base's properties but serves the scenarios too. Columns 0 and 2
        // have the same inputs and must agree with the dialog of the main window, while column 1
        // keeps the figures from its history.
        mainWindow->model()->setDetails(details);
        const QStringList fromCone = dialogPercentiles(mainWindow.get(), ui);
        QCOMPARE(fromCone.size(), 2);
        QCOMPARE(tablePercentiles(scenarios->table, 0), fromCone);
        QCOMPARE(tablePercentiles(scenarios->table, 2), fromCone);
        QCOMPARE(tablePercentiles(scenarios->table, 1), fromHistory);
        // If both sources gave the same hours, the checks above could not tell which one a column
        // had used.
        QVERIFY(fromCone != fromHistory);
    }

    void a_scenarios_list_is_edited_in_a_list_window_of_its_own_and_its_counts_follow()
    {
        estimate::Details details;
        details.inventory.useCases = {{"Comprar", 5, std::nullopt, ""}, {"Relatório de vendas", 9, std::nullopt, ""}};
        estimate::Inputs inputs;
        // The counts are derived from the list, so the inputs and the list agree from the start.
        // The entry with 5 counts as medium and the one with 9 as complex, which gives 0, 1, 1.
        inputs.useCases = estimate::countsOf(estimate::totals(details.inventory.useCases));
        mainWindow->model()->setInputs(inputs);
        mainWindow->model()->setDetails(details);
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "mais relatórios");
        QVERIFY(!scenarios->inputs[3]->isEnabled()); // counted from its list
        click(scenarios->editList);
        InventoryWindow *list = scenarios->listWindow();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), QStringLiteral("Atores e casos de uso do cenário «mais relatórios»"));

        // One line in the form a spreadsheet copies: the name, a tab, the number and a newline.
        QGuiApplication::clipboard()->setText(QStringLiteral("Relatório de estoque\t12\n"));
        list->useCases->view->setFocus();
        list->useCases->actions.paste->trigger();
        const estimate::Scenario &scenario = mainWindow->model()->details().scenarios.at(0);
        QCOMPARE(scenario.details.inventory.useCases.size(), std::size_t(3));
        // The pasted entry with 12 is complex like the one with 9, so the counts go from 0, 1, 1
        // to 0, 1, 2 without anyone typing them.
        QCOMPARE(scenario.inputs.useCases, (estimate::Counts {0, 1, 2}));
        // The scenario has its own copy of the list, so the paste leaves the base's list and
        // counts as they were.
        QCOMPARE(mainWindow->model()->details().inventory, details.inventory); // the base's own stays
        QCOMPARE(mainWindow->model()->inputs(), inputs);
        QCOMPARE(cell(scenarios->table, "Casos de uso complexos", 1), QStringLiteral("2"));
        QCOMPARE(scenarios->inputs[5]->committedValue(), 2);

        // Undone on the estimate's stack, the list window shows the list as it was.
        scenarios->undo->trigger();
        QCOMPARE(mainWindow->model()->details().scenarios.at(0).details.inventory, details.inventory);
        // The list window is still open and must follow the undo, going from three rows back to
        // two.
        QCOMPARE(list->useCases->model->rowCount(), 2);
        // The scenario removed, its list window goes.
        click(scenarios->remove);
        // The window may be deleted a little later, from the event loop. QTRY_VERIFY keeps that
        // loop running while it waits.
        QTRY_VERIFY(!scenarios->listWindow());
    }

    void editing_a_scenario_never_changes_the_base_nor_the_base_a_scenario()
    {
        typeAll({ui.inputFields()[0], ui.inputFields()[6]}, {"4", "2"});
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "equipe experiente");
        // A copy taken before the edits, to compare with the model afterwards.
        const estimate::Inputs base = mainWindow->model()->inputs();
        typeScenarioInput(scenarios, 0, "9");
        typeScenarioInput(scenarios, 6, "5");
        QCOMPARE(mainWindow->model()->inputs(), base);
        QCOMPARE(ui.inputFields()[0]->committedValue(), 4);
        QCOMPARE(ui.inputFields()[6]->committedValue(), 2);

        typeInto(ui.inputFields()[0], "7");
        // Tab leaves the field and so commits the 7, as a user would.
        QTest::keyClick(ui.inputFields()[0], Qt::Key_Tab);
        const estimate::Scenario &scenario = mainWindow->model()->details().scenarios.at(0);
        // The scenario keeps its 9 simple actors and its rating of 5 although the base has moved
        // from 4 to 7. In the table just column 0 follows.
        QCOMPARE(scenario.inputs.actors[0], 9);
        QCOMPARE(scenario.inputs.environmental[0], 5);
        QCOMPARE(scenarios->inputs[0]->committedValue(), 9);
        QCOMPARE(cell(scenarios->table, "Atores simples", 0), QStringLiteral("7"));
        QCOMPARE(cell(scenarios->table, "Atores simples", 1), QStringLiteral("9"));
    }

    void a_name_empty_or_repeated_and_a_seventh_are_refused_and_nothing_is_lost()
    {
        ScenariosWindow *scenarios = openScenarios();
        // A name made of spaces counts as empty: the message asks for a name and no scenario is
        // made.
        addCopy(scenarios, "  ");
        QCOMPARE(scenarios->message->text(), QStringLiteral("O cenário precisa de um nome."));
        QVERIFY(mainWindow->model()->details().scenarios.empty());
        for (int i = 1; i <= 6; ++i)
            addCopy(scenarios, QStringLiteral("cenário %1").arg(i));
        QCOMPARE(mainWindow->model()->details().scenarios.size(), std::size_t(6));
        // Six scenarios are the limit, and a seventh is held off by disabling the button. The
        // table then has seven columns, the base and the six.
        QVERIFY(!scenarios->copyBase->isEnabled());
        QCOMPARE(scenarios->table->columnCount(), 7);

        // Index 1 is the second scenario, "cenário 2".
        scenarios->chosen->setCurrentIndex(1);
        // The name differs from that of the first scenario in case alone, accented letter
        // included, and still counts as a repeat. The message quotes the name as the other
        // scenario has it.
        scenarios->name->setText("CENÁRIO 1");
        click(scenarios->rename);
        QCOMPARE(scenarios->message->text(), QStringLiteral("Já há um cenário chamado \"cenário 1\"."));
        QCOMPARE(mainWindow->model()->details().scenarios[1].name, std::string("cenário 2"));
        QCOMPARE(scenarios->name->text(), QStringLiteral("CENÁRIO 1")); // what was typed stays, to correct
        scenarios->name->setText("equipe nova");
        click(scenarios->rename);
        // A rename that succeeds clears the message left by the refused one.
        QCOMPARE(scenarios->message->text(), QString());
        QCOMPARE(scenarios->table->horizontalHeaderItem(2)->text(), QStringLiteral("equipe nova"));
        QCOMPARE(scenarios->chosen->currentText(), QStringLiteral("equipe nova"));

        // The chosen scenario is removed, which is the one just renamed. With five left there is
        // room for a copy again.
        click(scenarios->remove);
        QCOMPARE(mainWindow->model()->details().scenarios.size(), std::size_t(5));
        QVERIFY(scenarios->copyBase->isEnabled());
        scenarios->undo->trigger();
        QCOMPARE(mainWindow->model()->details().scenarios.size(), std::size_t(6));
        // Undo takes back the removal alone: the scenario returns to its old place, index 1, under
        // the new name it had when it was removed.
        QCOMPARE(mainWindow->model()->details().scenarios[1].name, std::string("equipe nova"));
    }

    void a_scenario_made_the_base_shows_in_the_calculator_and_is_undone_whole()
    {
        typeAll({ui.inputFields()[2], ui.inputFields()[5]}, {"2", "3"});
        ui.calculateAll();
        // Both former values are copies, as the model and the field change when the scenario
        // becomes the base.
        const estimate::Inputs formerInputs = mainWindow->model()->inputs();
        const QString formerPtuc = ui.resultField(estimate::Field::Ptuc)->text();
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "mais casos de uso");
        typeScenarioInput(scenarios, 5, "8");
        // Read before the exchange, because column 1 holds the former base afterwards.
        const QString scenarioPtuc = cell(scenarios->table, "PTUC", 1);

        click(scenarios->makeBase);
        QCOMPARE(scenarios->message->text(), QString());
        QCOMPARE(ui.inputFields()[5]->committedValue(), 8);
        QCOMPARE(ui.resultField(estimate::Field::Ptuc)->text(), scenarioPtuc);
        // The results are calculated as part of the exchange, so none is left out of date. The
        // former base takes the scenario's place in the list under a name of its own and keeps its
        // PTUC.
        QCOMPARE(mainWindow->model()->staleCount(), 0);
        QCOMPARE(scenarios->table->horizontalHeaderItem(1)->text(), QStringLiteral("base anterior"));
        QCOMPARE(cell(scenarios->table, "PTUC", 1), formerPtuc);
        QVERIFY(mainWindow->document()->hasUnsavedChanges());

        // A single undo must restore all of it: the inputs, the result shown in the calculator,
        // and the scenario with its name and its 8 complex use cases.
        ui.undo();
        QCOMPARE(mainWindow->model()->inputs(), formerInputs);
        QCOMPARE(ui.inputFields()[5]->committedValue(), 3);
        QCOMPARE(ui.resultField(estimate::Field::Ptuc)->text(), formerPtuc);
        QCOMPARE(mainWindow->model()->details().scenarios.at(0).name, std::string("mais casos de uso"));
        QCOMPARE(mainWindow->model()->details().scenarios.at(0).inputs.useCases[2], 8);
    }

    void the_method_a_scenario_brings_as_the_base_is_where_the_next_choice_is_undone_to()
    {
        ScenariosWindow *scenarios = openScenarios();
        addCopy(scenarios, "adaptado");
        scenarios->method->setCurrentIndex(1);
        emit scenarios->method->activated(1);
        click(scenarios->makeBase);
        // The scenario brought its method with it, so the calculator's own choice has moved to
        // Adaptado without being clicked.
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        // Back to Karner by hand, and undone: Adaptado, as the scenario brought it.
        click(ui.useCases->method->findChildren<QRadioButton *>().at(0));
        QVERIFY(mainWindow->model()->inputs().method == estimate::Method::Karner);
        // The first undo takes back the click on Karner and the second takes back the exchange. A
        // calculator that still remembered the method from before the exchange would land on
        // Karner one step too early.
        ui.undo();
        QVERIFY(mainWindow->model()->inputs().method == estimate::Method::Adaptado);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        ui.undo();
        QVERIFY(mainWindow->model()->inputs().method == estimate::Method::Karner);
        // After both steps the method belongs to the scenario again, while the base is back at
        // Karner.
        QCOMPARE(mainWindow->model()->details().scenarios.at(0).inputs.method, estimate::Method::Adaptado);
    }
};

USECASEPOINT_TEST_MAIN(ScenariosWindowTest)
#include "scenarios_window_test.moc"
