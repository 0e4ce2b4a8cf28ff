// SPDX-License-Identifier: GPL-3.0-or-later
// Calcular ▸ Entradas de três pontos: a rating's range and a count row's least and
// most kept in the estimate as one step, bad ones refused with the rule, and the
// simulation run off the window's thread, its figures those of the core's.

#include "range/montecarlo.h"
#include "tests/support/TestSupport.h"
#include "window/ThreePointDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

// Opens the three-point dialog from the menu, fills its table, draws and seed, and clicks its
// simulate button. A valid entry must reach the model as a single undo step and then be simulated,
// which the test awaits through the dialog's signal and compares with a direct call to the core. A
// refused entry must show its message and leave model, undo stack and result text untouched. Table
// rows are addressed by number: the factors come first, then the count rows.
class ThreePointDialogTest : public WindowTestCase
{
    Q_OBJECT

    ThreePointDialog *openDialog()
    {
        // Finds the action by its exact text, mnemonic included. If the menu text changes, nothing
        // is triggered and findChild returns null unless a dialog already exists.
        for (QAction *action : ui.menus.calculate->actions())
            if (action->text() == QStringLiteral("E&ntradas de três pontos..."))
                action->trigger();
        return mainWindow->findChild<ThreePointDialog *>();
    }
    static void setCell(ThreePointDialog *dialog, int row, int column, const QString &text)
    {
        // Sets the item directly, with no editor or focus involved. The item must already exist,
        // because QTableWidget::item returns null for a cell without one.
        dialog->table->item(row, column)->setText(text);
    }

private slots:
    void the_dialog_is_built_when_first_opened()
    {
        // Guards the check below: if the dialog were built along with the window, finding it after
        // the menu action would prove nothing.
        QVERIFY(!mainWindow->findChild<ThreePointDialog *>());
        ThreePointDialog *dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->draws->text(), QStringLiteral("10000"));
        QCOMPARE(dialog->seed->text(), QStringLiteral("1"));
        QCOMPARE(dialog->table->item(0, ThreePointDialog::InputColumn)->text(), QStringLiteral("a nota de F1"));
        QCOMPARE(openDialog(), dialog);
    }

    void ranges_are_kept_as_one_step_and_simulated_as_the_core_simulates_them()
    {
        estimate::Inputs typed;
        typed.useCases = {4, 2, 1};
        typed.environmental[0] = 3;
        // The model is filled before the dialog opens, so the likely column has values to show:
        // the 3 given to the first environmental factor appears in row 0.
        mainWindow->model()->setInputs(typed);
        ThreePointDialog *dialog = openDialog();
        QCOMPARE(dialog->table->item(0, ThreePointDialog::LikelyColumn)->text(), QStringLiteral("3"));
        setCell(dialog, 0, ThreePointDialog::LeastColumn, QStringLiteral("1"));
        setCell(dialog, 0, ThreePointDialog::MostColumn, QStringLiteral("5"));
        // Three other count rows stand between the factors and the use cases, hence the 3 added to
        // factorCount.
        const int useCaseRow = int(estimate::factorCount) + 3; // the simple use cases' row
        // The least cell of this row is left blank on purpose. The likely count, 4, then stands in
        // for it, so the range kept is 4 to 9.
        setCell(dialog, useCaseRow, ThreePointDialog::MostColumn, QStringLiteral("9"));
        dialog->draws->setText(QStringLiteral("2000"));
        dialog->seed->setText(QStringLiteral("77"));
        // The spy must exist before the click, or a signal sent early would be missed.
        QSignalSpy simulated(dialog, &ThreePointDialog::simulated);
        const int steps = mainWindow->model()->undoStack()->count();
        dialog->simulate->click();
        // Runs the event loop until the signal arrives, which a result coming from another thread
        // needs, and fails after ten seconds.
        QVERIFY(simulated.wait(10000));

        estimate::ThreePoint expected;
        expected.ratings[0] = estimate::Spread {1, 5};
        expected.useCaseCounts[0] = estimate::Spread {4, 9};
        expected.draws = 2000;
        expected.seed = 77;
        QCOMPARE(mainWindow->model()->details().threePoint, expected);
        // Two ranges, the draws and the seed all changed, but the undo stack must grow by one, so
        // that a single undo takes them back together.
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 1);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("alteração das entradas de três pontos"));

        // Repeats the simulation in the test with the model's inputs and the same draws and seed.
        // The comparison holds because equal seeds must give equal figures; a run that depended on
        // thread timing would break it.
        range::SimulationInputs inputs;
        inputs.inputs = mainWindow->model()->inputs();
        inputs.threePoint = expected;
        const range::Simulation core = range::simulate(inputs);
        // The expected figure is formatted by the core's own function, with a point as separator,
        // so the test compares displayed text and not raw floating-point values.
        const QString p90 = QString::fromStdString(estimate::rateText(core.ptuc.hoursAt(0.9L), U'.'));
        QVERIFY2(dialog->result->text().contains(QStringLiteral("P90 ") + p90), qPrintable(dialog->result->text()));
        QVERIFY2(dialog->result->text().contains(QStringLiteral("2000 sorteios, semente 77.")),
                 qPrintable(dialog->result->text()));
        mainWindow->model()->undoStack()->undo();
        // One undo must restore the default draws and seed as well as clear both ranges, since the
        // whole structure is compared.
        QCOMPARE(mainWindow->model()->details().threePoint, estimate::ThreePoint());
    }

    void bad_inputs_are_refused_with_the_rule_and_nothing_is_simulated_data()
    {
        // The << operators fill the columns in the order they are added here, so a new column has
        // to be added at the same place in each row.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("most");
        QTest::addColumn<QString>("draws");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("says");
        // The likely rating is 0, which also lies outside these values, yet the message expected
        // is about the order of least and most: that rule is told first.
        QTest::newRow("least above most") << 0 << "4"
                                          << "2"
                                          << "10"
                                          << "1"
                                          << "a nota de F1: o mínimo 4 passa do máximo 2; o mínimo não pode passar do "
                                             "máximo.";
        // Row 9 is T02 because F1 to F8 take rows 0 to 7 and T01 takes row 8. The most value, 6,
        // is one past the limit of 5.
        QTest::newRow("past five") << 9 << "1"
                                   << "6"
                                   << "10"
                                   << "1"
                                   << "a nota de T02: a faixa de 1 a 6 sai de 0 a 5, os valores que cabem aí.";
        // Both ends fit in 0 to 5 and are in order, so the remaining fault is the likely value: no
        // rating was typed, and 0 is below 1.
        QTest::newRow("likely outside") << 2 << "1"
                                        << "2"
                                        << "10"
                                        << "1"
                                        << "a nota de F3: o valor provável 0 fica fora da faixa de 1 a 2; deve ficar "
                                           "nela.";
        QTest::newRow("not a number") << 1 << "um"
                                      << ""
                                      << "10"
                                      << "1"
                                      << "a nota de F2: «um» não é um número inteiro.";
        // Both range cells are blank, which is allowed, so the draws are what gets refused: 0 is
        // just under the lowest number accepted.
        QTest::newRow("no draws") << 0 << ""
                                  << ""
                                  << "0"
                                  << "1"
                                  << "\"0\" não vale como número de sorteios: informe um número inteiro de 1 a "
                                     "10000000.";
        // The upper limit in the message is the largest unsigned 64-bit value. A fraction is
        // refused outright and not cut down to 2.
        QTest::newRow("seed as a fraction")
            << 0 << ""
            << ""
            << "10"
            << "2.5"
            << "\"2.5\" não vale como semente: informe um número inteiro de 0 a 18446744073709551615.";
    }
    void bad_inputs_are_refused_with_the_rule_and_nothing_is_simulated()
    {
        QFETCH(int, row);
        QFETCH(QString, least);
        QFETCH(QString, most);
        QFETCH(QString, draws);
        QFETCH(QString, seed);
        QFETCH(QString, says);
        ThreePointDialog *dialog = openDialog();
        setCell(dialog, row, ThreePointDialog::LeastColumn, least);
        setCell(dialog, row, ThreePointDialog::MostColumn, most);
        dialog->draws->setText(draws);
        dialog->seed->setText(seed);
        const int steps = mainWindow->model()->undoStack()->count();
        dialog->simulate->click();
        // Read straight after the click with no wait, so the refusal has to be given before the
        // click returns.
        QCOMPARE(dialog->problem->text(), says);
        QCOMPARE(dialog->result->text(), QString());
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps);
        // Valid parts are held back along with the bad one: in the first row the 10 draws are
        // acceptable, yet the model must keep its default.
        QCOMPARE(mainWindow->model()->details().threePoint, estimate::ThreePoint());
    }
};

USECASEPOINT_TEST_MAIN(ThreePointDialogTest)
#include "three_point_dialog_test.moc"
