// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo as the user reaches them: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, and the
// Editar menu naming the step. A field being typed in takes back its own typing first.

#include "tests/support/TestSupport.h"
#include "window/EditHistory.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// Matches on the start of the text because the entry grows with its step: "&Desfazer" alone,
// "&Desfazer alteração de Atores médios" when there is something to take back. The first match in
// menu order wins. A null comes back when nothing matches, and the callers use the result at once,
// so the prefixes must stay in line with the menu.
QAction *entryStartingWith(const QMenu *menu, const QString &start)
{
    for (QAction *action : menu->actions())
        if (action->text().startsWith(start))
            return action;
    return nullptr;
}

// The key goes to whatever has the focus when this is called, so the same call may reach a field's
// own typing or the window's history. Which one a test exercises depends on where the lines before
// it left the focus.
void pressUndo()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

// The slots drive the window with keys and clicks, then compare the fields, the Editar entries and
// the model's QUndoStack. On that stack count() is the number of steps held and index() the number
// in effect, so an undo lowers index() and leaves count() as it was.
class UndoTest : public WindowTestCase
{
    Q_OBJECT

    QAction *undoEntry() const { return entryStartingWith(ui.menus.edit, QStringLiteral("&Desfazer")); }
    QAction *redoEntry() const { return entryStartingWith(ui.menus.edit, QStringLiteral("&Refazer")); }
    // The index follows the order in which findChildren returns the buttons: 0 gives the weights
    // 1, 2, 3 and 1 gives Adaptado with 5, 10, 15. A reordering of the buttons would change what
    // the tests choose.
    void chooseMethod(int index) { click(ui.useCases->method->findChildren<QRadioButton *>().at(index)); }

private slots:
    void redo_keys_data()
    {
        QTest::addColumn<QKeyCombination>("redoKey");
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    }
    // Qt Test finds a slot's rows by the "_data" suffix, so the long name must match the test's
    // name exactly. The rows themselves come from redo_keys_data.
    void a_value_left_is_undone_with_its_results_out_of_date_and_redone_data() { redo_keys_data(); }
    void a_value_left_is_undone_with_its_results_out_of_date_and_redone()
    {
        QFETCH(QKeyCombination, redoKey);
        SpinEdit *simple = ui.actors->counts[0];
        typeInto(simple, QStringLiteral("2"));
        // Tab leaves the field, which makes the 2 a step of its own. Typing 4 and leaving again
        // makes a second step, so the history can go from 4 to 2 and then to 0.
        QTest::keyClick(simple, Qt::Key_Tab);
        typeInto(simple, QStringLiteral("4"));
        QTest::keyClick(simple, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("4"));
        QVERIFY(!ui.actors->sum->isStale());
        // The focus must be in a field where nothing was typed. Otherwise the Ctrl+Z below would
        // be spent on that field's own typing and the history would not move.
        QVERIFY(ui.actors->counts[1]->hasFocus());

        pressUndo();
        QCOMPARE(simple->text(), QStringLiteral("2"));
        // The results still show 4: out of date, as if 2 had been typed.
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("4"));
        QVERIFY(ui.actors->sum->isStale());
        // The effort depends on the actors' sum, so undoing one count puts it out of date as well.
        QVERIFY(ui.resultField(estimate::Field::Effort)->isStale());

        QTest::keyClick(QApplication::focusWidget(), redoKey.key(), redoKey.keyboardModifiers());
        QCOMPARE(simple->text(), QStringLiteral("4"));
        // The redo brings back the 4 that the sum was computed from, so the result is current
        // again without another F9.
        QVERIFY(!ui.actors->sum->isStale());

        // Both steps back to the start; nothing more to undo.
        pressUndo();
        pressUndo();
        QCOMPARE(simple->text(), QStringLiteral("0"));
        QVERIFY(!undoEntry()->isEnabled());
        // One undo more than there are steps must change nothing: the field stays at 0 and the
        // index does not go below 0.
        pressUndo();
        QCOMPARE(simple->text(), QStringLiteral("0"));
        QCOMPARE(mainWindow->model()->undoStack()->index(), 0);
    }

    void typing_is_undone_first_and_then_the_history()
    {
        typeInto(ui.actors->counts[0], QStringLiteral("2"));
        // The focus is now in the second field with 37 typed but not left. The one step on the
        // stack belongs to the first field.
        typeInto(ui.actors->counts[1], QStringLiteral("37")); // the first field left: one step
        QCOMPARE(mainWindow->model()->undoStack()->count(), 1);

        // The field's own undo takes back what was typed since it got the focus.
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer alteração de Atores médios"));
        pressUndo();
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("0"));
        QCOMPARE(ui.actors->counts[0]->text(), QStringLiteral("2"));
        // The typing was never a step: the history is as it was, and the field redoes it.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 1);
        QCOMPARE(mainWindow->model()->undoStack()->index(), 1);
        // The redo is sent while the field still holds its undone typing, so the field answers it
        // and the stack's count stays at 1.
        QTest::keyClick(ui.actors->counts[1], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("37"));
        QCOMPARE(mainWindow->model()->undoStack()->count(), 1);
        // Takes the 37 back again, so that the next Ctrl+Z finds the field with no typing of its
        // own and falls through to the history.
        pressUndo();
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("0"));

        // Nothing typed left to take back: the history's step goes.
        pressUndo();
        QCOMPARE(ui.actors->counts[0]->text(), QStringLiteral("0"));
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("0"));
        // The undone step changed the first field, yet the focus stays where the user was.
        QVERIFY(ui.actors->counts[1]->hasFocus());
    }

    void a_value_stepped_and_not_yet_left_is_its_own_step()
    {
        SpinEdit *rating = ui.environmental->ratings[0];
        rating->setFocus(Qt::TabFocusReason);
        QTest::keyClick(rating, Qt::Key_Up);
        // Two presses of Up go from 0 to 1 to 2 without leaving the field. A single undo must
        // return to 0, so the presses count together as one step.
        QTest::keyClick(rating, Qt::Key_Up);
        QCOMPARE(rating->text(), QStringLiteral("2"));
        QVERIFY(undoEntry()->isEnabled());
        pressUndo();
        QCOMPARE(rating->text(), QStringLiteral("0"));
        // The redo entry carrying the rating's name shows that the change went through the
        // history.
        QCOMPARE(redoEntry()->text(), QStringLiteral("&Refazer alteração da nota de F1"));
    }

    void the_method_chosen_is_undone_and_redone()
    {
        chooseMethod(1);
        QCOMPARE(ui.useCases->weights(), (estimate::Weights {5, 10, 15}));
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer escolha do método Adaptado"));
        pressUndo();
        QCOMPARE(ui.useCases->method->itemIndex(), 0);
        QCOMPARE(ui.useCases->weights(), (estimate::Weights {1, 2, 3}));
        // Back at the starting choice there is nothing to save, and the redo below makes the
        // estimate unsaved again.
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        QCOMPARE(ui.useCases->weights(), (estimate::Weights {5, 10, 15}));
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        // Choosing again what is chosen is no step.
        chooseMethod(1);
        // The undo and redo above only moved the index, so the one step held is the first choice.
        // A second push would make this 2.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 1);
    }

    void the_edit_menu_names_what_will_be_undone_and_redone()
    {
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer"));
        QCOMPARE(redoEntry()->text(), QStringLiteral("&Refazer"));
        QVERIFY(!undoEntry()->isEnabled());
        QVERIFY(!redoEntry()->isEnabled());
        QCOMPARE(undoEntry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Redo answers to more than one shortcut, so the whole list is searched, where undo is
        // compared by its main shortcut.
        QVERIFY(redoEntry()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(redoEntry()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

        typeInto(ui.useCases->counts[2], QStringLiteral("3"));
        // Typing here leaves the use case field, which becomes the first step. The Tab makes T13
        // the second. The ratings count from zero, so index 12 is T13.
        typeInto(ui.technical->ratings[12], QStringLiteral("9")); // committed as 5
        QTest::keyClick(ui.technical->ratings[12], Qt::Key_Tab);
        QCOMPARE(ui.technical->ratings[12]->text(), QStringLiteral("5"));
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer alteração da nota de T13"));
        QVERIFY(undoEntry()->isEnabled());
        // After this the two entries look at either side of the same position: undo names the use
        // case step below it, redo the T13 step above it.
        undoEntry()->trigger();
        QCOMPARE(ui.technical->ratings[12]->text(), QStringLiteral("0"));
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer alteração de Casos de uso complexos"));
        QCOMPARE(redoEntry()->text(), QStringLiteral("&Refazer alteração da nota de T13"));
        QVERIFY(redoEntry()->isEnabled());
        redoEntry()->trigger();
        QCOMPARE(ui.technical->ratings[12]->text(), QStringLiteral("5"));
    }

    void undoing_back_to_the_file_leaves_nothing_unsaved()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("estimativa.ucp"));
        typeInto(ui.actors->counts[2], QStringLiteral("6"));
        // The file name has to be waiting before Ctrl+S, because an estimate not yet saved asks
        // for one.
        FileDialog::setNextFileName(file);
        // The field has not been left, so saving has to take the 6 as a step first. The undos at
        // the end rely on it: 8 goes to 6, then 6 to 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());

        typeInto(ui.actors->counts[2], QStringLiteral("8"));
        QTest::keyClick(ui.actors->counts[2], Qt::Key_Tab);
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        pressUndo();
        QCOMPARE(ui.actors->counts[2]->text(), QStringLiteral("6"));
        // The history is back at the saved 6, so the unsaved mark goes even though edits were made
        // after the save.
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QVERIFY(!mainWindow->isWindowModified());
        pressUndo(); // before the save
        QCOMPARE(ui.actors->counts[2]->text(), QStringLiteral("0"));
        // Undoing past the save leaves 0 in the window and 6 in the file, which is a difference to
        // save.
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
    }

    void opening_or_starting_an_estimate_is_no_step_and_empties_the_history()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("estimativa.ucp"));
        typeAll({ui.actors->counts[0], ui.useCases->counts[0]}, {"3", "4"});
        chooseMethod(1);
        FileDialog::setNextFileName(file);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // Makes sure there is a history to empty. Without it the zero counts below would pass on a
        // stack that never held a step.
        QVERIFY(mainWindow->model()->undoStack()->count() > 0);

        mainWindow->document()->newEstimate();
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
        QVERIFY(!undoEntry()->isEnabled());
        QVERIFY(mainWindow->document()->open(file));
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        QCOMPARE(undoEntry()->text(), QStringLiteral("&Desfazer"));

        // The method opened is what the next choice is measured from.
        chooseMethod(0);
        // The opened file has method 1, so undoing the choice of 0 returns to 1 and again matches
        // the file.
        pressUndo();
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        // A field shown by the program and then left untouched is no step either.
        ui.actors->counts[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.actors->counts[0], Qt::Key_Tab);
        // Compares index() and not count(), because the undone choice of method may still be on
        // the stack to be redone.
        QCOMPARE(mainWindow->model()->undoStack()->index(), 0);
    }
};

USECASEPOINT_TEST_MAIN(UndoTest)
#include "undo_test.moc"
