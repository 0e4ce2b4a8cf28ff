// SPDX-License-Identifier: GPL-3.0-or-later
// The list of actors and use cases in its own window: driven by the keys and the
// clipboard as a user does, with the six counts following it, its changes undone
// and redone on the window's stack, and the list through a save and a reopening.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include "widgets/FileDialog.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/InventoryModel.h"
#include "window/InventoryWindow.h"
#include "window/MainWindow.h"

#include "estimate/inventory.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

#include <limits>
#include <numeric>
#include <sys/stat.h>
#include <utility>

using estimate::Actor;
using estimate::ActorInterface;
using estimate::Complexity;
using estimate::UseCase;

namespace {

// Takes the text as the action holds it, mnemonic mark included, and ends the run through qFatal
// when no entry matches, so callers may trigger the result at once.
QAction *fileEntry(const MainWindow &mainWindow, const QString &text)
{
    for (QAction *action : parts(mainWindow).menus.file->actions())
        if (action->text() == text)
            return action;
    qFatal("no entry %s in Arquivo", qPrintable(text));
}

// Reads the model in the list's own order, so a sorted or filtered table does not change the
// result.
QStringList useCaseNames(const MainWindow &mainWindow)
{
    QStringList names;
    for (const UseCase &useCase : mainWindow.model()->details().inventory.useCases)
        names << QString::fromStdString(useCase.name);
    return names;
}

// Simple, average and complex, in that order, as the texts the boxes show and not as their values.
QStringList countTexts(const CountPanel *panel)
{
    return {panel->counts[0]->text(), panel->counts[1]->text(), panel->counts[2]->text()};
}

// The texts "Calcular tudo" gives for these counts, and nothing else typed.
QString tpnaucFor(const estimate::Counts &useCases)
{
    // The expected text comes from estimate::calculated with these counts alone set. A test using
    // it therefore checks which counts reached the result, not the arithmetic.
    estimate::Inputs inputs;
    inputs.useCases = useCases;
    return QString::fromStdString(estimate::calculated(inputs, decimalSeparator()).text(estimate::Field::Tpnauc));
}

// No class is set by hand, so it follows from the transactions; without a number the row gets the
// fewest allowed.
UseCase useCase(std::string name, std::int64_t transactions = estimate::fewestTransactions)
{
    UseCase made;
    made.name = std::move(name);
    made.transactions = transactions;
    return made;
}

// Sets the name and the interface; a test that needs a package assigns it afterwards.
Actor actor(std::string name, ActorInterface interface)
{
    Actor made;
    made.name = std::move(name);
    made.interface = interface;
    return made;
}

// A list as an opened file brings it.
estimate::Details withUseCases(std::vector<UseCase> useCases)
{
    // Everything besides the use cases keeps its default. Tests that count undo steps take their
    // first count after setDetails has been given the result.
    estimate::Details details;
    details.inventory.useCases = std::move(useCases);
    return details;
}

} // namespace

// The tests work the windows by keys: openList() opens the list with its shortcut, goTo() picks a
// cell, press() sends a key to the table, and type() and typeKey() go to the editor that F2 or
// Insert opened. Results are read from the model, from the proxy behind the table and from the
// counts in the main window, which have to agree. The keyboard focus is shared by both windows, so
// a test that works in both calls activate() when it changes from one to the other.
class InventoryWindowTest : public WindowTestCase
{
    Q_OBJECT

    QTemporaryDir settingsFolder;

    // Gives null when the shortcut opened nothing. The window is a child of the main window and
    // outlives its closing, so later calls find the same one.
    InventoryWindow *openList()
    {
        QTest::keyClick(mainWindow.get(), Qt::Key_L, Qt::ControlModifier);
        auto *list = mainWindow->findChild<InventoryWindow *>();
        // type() writes to whatever widget has the focus, so the list has to be the active window
        // before a test goes on.
        if (list)
            activate(list);
        return list;
    }
    // Gives a window the keyboard, as a click on it would. A window over the
    // active one counts as active already for qWaitForWindowActive, so this waits
    // for the application to say so.
    static void activate(QWidget *window)
    {
        window->activateWindow();
        // A timeout only warns; the test goes on and fails, if it does, on its own check.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            qWarning("%s did not become active", qPrintable(window->objectName()));
    }
    // A key in a table, as pressed with the table focused.
    static void press(InventorySection *section, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // keyClick does not move the focus, and a shortcut may answer only while its widget has
        // it, so the focus is set first. This also takes it back from a cell's editor.
        section->view->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(section->view, key, modifiers);
    }
    // Types into the cell being edited.
    static void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // A key in the cell being edited. The view takes Enter and Tab through a
    // queued call, delivered here.
    static void typeKey(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        // Without this, a check right after Enter would read the model before the value typed had
        // reached it.
        QCoreApplication::processEvents();
    }
    // Types over a list row's transactions, and leaves the cell with Enter.
    static void typeTransactions(InventorySection *section, int row, const QString &text)
    {
        // The row is one of the list, not of the sorted table, so the same number means the same
        // item under any heading's order.
        section->goTo(row, InventoryModel::RuleColumn);
        press(section, Qt::Key_F2);
        // Selects what the editor opened with, so that the text replaces it: over a 6, typing 8
        // must give 8 and not 68.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(text);
        typeKey(Qt::Key_Enter);
    }
    static void paste(InventorySection *section, const QString &text)
    {
        // The text goes through the application's clipboard and Ctrl+V, the way a user's paste
        // does, and stays on the clipboard afterwards.
        QGuiApplication::clipboard()->setText(text);
        press(section, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void initTestCase()
    {
        // Saving notes a recent file: the user's own settings are never touched.
        QStandardPaths::setTestModeEnabled(true);
        // The list window's place is stored through QSettings as well, so it also lands in this
        // temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }

    // Shows that no list window exists before it is asked for, and that closing it only hides it:
    // the menu entry brings the same object back, as findChildren still finds one.
    void the_list_is_built_when_first_opened_and_the_window_keeps_its_layout()
    {
        QVERIFY(!mainWindow->findChild<InventoryWindow *>());
        QAction *entry = nullptr;
        // Searched here because fileEntry() looks in Arquivo alone.
        for (QAction *action : ui.menus.edit->actions())
            if (action->text() == QStringLiteral("&Atores e casos de uso..."))
                entry = action;
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));

        InventoryWindow *list = openList();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QVERIFY(list->isWindow());
        QCOMPARE(list->windowTitle(), QStringLiteral("Atores e casos de uso"));
        list->close();
        entry->trigger();
        QCOMPARE(mainWindow->findChildren<InventoryWindow *>().size(), 1);
        QVERIFY(list->isVisible());
        // The main window's area has to measure the same with the list open; a change to that
        // layout needs these numbers changed with it.
        QCOMPARE(ui.clientArea->size(), QSize(975, 677));
        const QStringList headings {"Nome", "Transações", "Classe", "Observação", "Mínimo", "Máximo", "Pacote"};
        QStringList shown;
        // Goes through the columns by their enum, so a column added, removed or moved shows as a
        // difference from the headings above.
        for (int column = 0; column < InventoryModel::ColumnCount; ++column)
            shown << list->useCases->view->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(shown, headings);
    }

    // Two halves: first Esc leaves an edited cell and then closes the window, which stores its
    // place; then windows built from stored rectangles show which places are taken as they are and
    // which are brought back.
    void esc_closes_the_list_which_keeps_its_place_on_a_screen()
    {
        QSettings settings(QStringLiteral("usecasepoint"), QStringLiteral("usecasepoint"));
        const QString key = QLatin1String(InventoryWindow::placeKey);
        // Starts with no place kept. The same removal at the end stops the rectangles stored here
        // from placing the list in other tests.
        settings.remove(key);
        // The rectangles below are all measured from this one, so the test is not tied to one
        // screen size or position.
        const QRect room = mainWindow->screen()->availableGeometry();

        // Esc in a cell being edited leaves the cell; the next one closes the window.
        mainWindow->model()->setDetails(withUseCases({useCase("Pagar", 6)}));
        InventoryWindow *list = openList();
        const QRect place(room.topLeft() + QPoint(30, 20), QSize(640, 420));
        list->setGeometry(place);
        list->useCases->goTo(0, InventoryModel::NameColumn);
        press(list->useCases, Qt::Key_F2);
        // The cell's editor is the one widget of the table's own that takes the keys then.
        const auto editing = [list] {
            const QWidget *focused = QApplication::focusWidget();
            return focused && focused->parentWidget() == list->useCases->view->viewport();
        };
        QVERIFY(editing());
        typeKey(Qt::Key_Escape);
        QVERIFY(list->isVisible());
        QVERIFY(!editing());
        // The focus is on the table again, so this Esc closes the window instead of ending an
        // edit.
        press(list->useCases, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        // Brings in what was stored through another QSettings object when the window closed.
        settings.sync();
        QCOMPARE(settings.value(key).toRect(), place);

        // A new window takes the place kept; one kept off every screen comes back onto this one.
        const struct {
            // The place as stored. The second and the third lie wholly outside this screen:
            // starting 2000 pixels left of it with a width of 640, the third ends 1360 pixels
            // short. The fourth has its top 300 pixels too high. The last is three times the
            // room's size but starts at its corner.
            QRect kept;
            // True where a new window must take the rectangle unchanged; false where it must be
            // moved into the room.
            bool keptAsIs;
        } cases[] = {
            {place, true},
            {QRect(room.right() + 5000, room.bottom() + 3000, 640, 420), false},
            {QRect(room.left() - 2000, room.top() + 10, 640, 420), false},
            {QRect(room.left() + 10, room.top() - 300, 640, 420), false},
            {QRect(room.topLeft(), room.size() * 3), true},
        };
        for (const auto &[kept, keptAsIs] : cases) {
            settings.setValue(key, kept);
            settings.sync();
            // Built directly and not through openList(), since the existing window would be found
            // again there. It is not shown: the place must be right from the constructor on.
            const InventoryWindow another(mainWindow.get(), mainWindow->model());
            if (keptAsIs) {
                QCOMPARE(another.geometry(), kept);
            } else {
                // contains() asks for the whole rectangle, so a window with one corner still
                // outside fails.
                QVERIFY2(room.contains(another.geometry()),
                         qPrintable(QStringLiteral("%1,%2 %3x%4")
                                        .arg(another.x())
                                        .arg(another.y())
                                        .arg(another.width())
                                        .arg(another.height())));
                // Moving a window must not shrink it needlessly. boundedTo takes the smaller of
                // each side: 640 by 420 stays so in a larger room, and becomes 600 by 420 in one
                // 600 wide and at least 420 high.
                QCOMPARE(another.size(), kept.size().boundedTo(room.size()));
            }
        }
        settings.remove(key);
    }

    // Insert adds a row and opens its name, Tab goes on to the transactions and Enter ends the
    // edit, so a list can be typed without the mouse.
    void a_use_case_is_typed_row_by_row_from_the_keyboard()
    {
        InventorySection *useCases = openList()->useCases;
        press(useCases, Qt::Key_Insert);
        type(QStringLiteral("Emitir nota"));
        typeKey(Qt::Key_Tab);
        type(QStringLiteral("5"));
        typeKey(Qt::Key_Enter);
        // This row is left with Enter after its name, so its transactions stay at 1, the number a
        // new row starts with.
        press(useCases, Qt::Key_Insert);
        type(QStringLiteral("Consultar saldo"));
        typeKey(Qt::Key_Enter);

        const std::vector<UseCase> expected {useCase("Emitir nota", 5), useCase("Consultar saldo", 1)};
        QCOMPARE(mainWindow->model()->details().inventory.useCases, expected);
        // 5 transactions are average and 1 is simple. The line under the table and the counts in
        // the main window must both say so.
        QCOMPARE(useCases->totals->text(), QStringLiteral("Simples: 1 · Médios: 1 · Complexos: 0"));
        QCOMPARE(countTexts(ui.useCases), QStringList({"1", "1", "0"}));
        // Last on the stack is the edit of the name, not the insertion of the row.
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("edição de caso de uso"));
        QCOMPARE(mainWindow->findChild<InventoryWindow *>()->undo->text(),
                 QStringLiteral("Desfazer edição de caso de uso"));
    }

    // QTest calls this first and runs the test of the same name once for each row. Each text is
    // wrong in its own way; the huge one is past 9223372036854775807, the largest 64-bit signed
    // number.
    void bad_transactions_are_refused_and_the_row_keeps_its_value_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("fractional") << "2,5";
        QTest::newRow("huge") << "99999999999999999999";
        QTest::newRow("text") << "muitas";
    }
    // A refusal leaves the row and the undo stack alone and changes only the message line. The
    // cell must then open again for a good number.
    void bad_transactions_are_refused_and_the_row_keeps_its_value()
    {
        QFETCH(QString, typed);
        mainWindow->model()->setDetails(withUseCases({useCase("Pagar", 6)}));
        InventoryWindow *list = openList();
        // Taken after setDetails, so whatever that call leaves on the stack does not count.
        const int steps = mainWindow->model()->undoStack()->count();
        typeTransactions(list->useCases, 0, typed);
        // The message expected is the one readTransactions gives for the same text, so its wording
        // is not repeated here.
        const std::string error = estimate::readTransactions(typed.toStdString()).error;
        QVERIFY(!error.empty());
        QCOMPARE(list->message->text(), QString::fromStdString(error));
        QCOMPARE(mainWindow->model()->details().inventory.useCases, std::vector<UseCase>({useCase("Pagar", 6)}));
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps);
        // And the row takes a good number after it.
        typeTransactions(list->useCases, 0, QStringLiteral("8"));
        QCOMPARE(mainWindow->model()->details().inventory.useCases.front().transactions, 8);
    }

    // Each key starts from the list and the current row the one before left, so the steps cannot
    // be reordered on their own.
    void rows_are_duplicated_removed_and_moved_from_the_keyboard()
    {
        mainWindow->model()->setDetails(withUseCases({useCase("A"), useCase("B", 9), useCase("C")}));
        InventorySection *useCases = openList()->useCases;
        useCases->goTo(1, InventoryModel::NameColumn);
        press(useCases, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"A", "B", "B", "C"}));
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("duplicação de caso de uso"));
        // A and C have the fewest transactions and are simple; B and its copy have 9 and are
        // complex.
        QCOMPARE(countTexts(ui.useCases), QStringList({"2", "0", "2"}));

        press(useCases, Qt::Key_Delete); // the copy is the current row
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"A", "B", "C"}));
        QCOMPARE(countTexts(ui.useCases), QStringList({"2", "0", "1"}));

        // C, the last row, is about to climb from place 2 to place 0 in two presses.
        useCases->goTo(2, InventoryModel::NameColumn);
        press(useCases, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"A", "C", "B"}));
        // Were row 2 still the current one, this press would move B instead and give A, B, C.
        press(useCases, Qt::Key_Up, Qt::AltModifier); // the moved row stays current
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"C", "A", "B"}));
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("movimentação de caso de uso"));
        press(useCases, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"A", "C", "B"}));

        // Sorted by a heading, a move goes back to the list's own order first.
        useCases->view->sortByColumn(InventoryModel::RuleColumn, Qt::DescendingOrder);
        // B has 9 transactions and the other two the fewest, so the descending order puts it first
        // although it is last in the list.
        QCOMPARE(useCases->proxy->index(0, 0).data().toString(), QStringLiteral("B"));
        useCases->goTo(0, InventoryModel::NameColumn); // A, at the list's top
        // Under the sorted table the list is still A, C, B, so A moved down by one gives C, A, B.
        press(useCases, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"C", "A", "B"}));
        // -1 is a proxy without a sort column: after the move the table shows the order that was
        // changed.
        QCOMPARE(useCases->proxy->sortColumn(), -1);

        // Several rows at once, as the selection holds them.
        useCases->view->selectAll();
        // One key removes the whole selection as one step, which the undo text names by its number
        // of rows.
        press(useCases, Qt::Key_Delete);
        QVERIFY(mainWindow->model()->details().inventory.empty());
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("exclusão de 3 casos de uso"));
    }

    // The buttons, the keys and the context menu share the same QAction objects, so a button is
    // found by its default action.
    void the_buttons_and_the_context_menu_do_what_the_keys_do()
    {
        mainWindow->model()->setDetails(withUseCases({useCase("A"), useCase("B")}));
        InventorySection *useCases = openList()->useCases;
        const auto button = [useCases](QAction *action) {
            for (auto *tool : useCases->findChildren<QToolButton *>())
                if (tool->defaultAction() == action)
                    return tool;
            // The cast gives both returns the same type, which a lambda without a declared return
            // type needs.
            return static_cast<QToolButton *>(nullptr);
        };
        useCases->goTo(0, InventoryModel::NameColumn);
        // A missing button stops the test here and not inside click().
        QVERIFY(button(useCases->actions.down));
        click(button(useCases->actions.down));
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"B", "A"}));
        // A stays current after its move, so it is the row copied. The two removals then take the
        // copy and A itself, which leaves B.
        click(button(useCases->actions.duplicate));
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"B", "A", "A"}));
        click(button(useCases->actions.remove));
        click(button(useCases->actions.remove));
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"B"}));
        click(button(useCases->actions.add));
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(2));
        // With this policy Qt builds the context menu from the view's own actions, so an action in
        // that list is an entry of the menu.
        QCOMPARE(useCases->view->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction *> menu = useCases->view->actions();
        for (QAction *action :
             {useCases->actions.add, useCases->actions.remove, useCases->actions.duplicate, useCases->actions.up,
              useCases->actions.down, useCases->actions.copy, useCases->actions.paste})
            QVERIFY(menu.contains(action));
        QVERIFY(mainWindow->document()->hasUnsavedChanges()); // a list edit is an unsaved change as any other
    }

    // Of the five lines two are good, the blank one is passed over without an error, and two are
    // refused: the one with "muitas" and the last, with "sem nome?" where the transactions go.
    void a_paste_adds_the_good_lines_and_tells_each_bad_one()
    {
        InventoryWindow *list = openList();
        const QString pasted = QStringLiteral("Login\t3\nRelatório\tmuitas\n\nExportar\t9\tsimples\tcliente pediu\n"
                                              "\tsem nome?\n");
        paste(list->useCases, pasted);
        // The expected rows and errors come from pasteUseCases on the same text, so this test is
        // about what the window does with them.
        const estimate::Pasted expected = estimate::pasteUseCases(pasted.toStdString());
        QCOMPARE(expected.errors.size(), std::size_t(2));
        QCOMPARE(mainWindow->model()->details().inventory.useCases, expected.useCases);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("colagem de 2 linhas"));
        for (const std::string &error : expected.errors)
            QVERIFY2(list->message->text().contains(QString::fromStdString(error)), qPrintable(list->message->text()));
        QVERIFY(list->message->text().startsWith(QStringLiteral("2 linhas coladas; 2 recusadas")));
        // The hand-set class shows, and the note says why.
        const QModelIndex exported = list->useCases->proxy->index(1, InventoryModel::ClassColumn);
        QCOMPARE(exported.data().toString(), QStringLiteral("simples (definido à mão)"));
        QVERIFY(exported.data(Qt::ToolTipRole).toString().contains(QStringLiteral("cliente pediu")));

        // Copied back, the rows are what a spreadsheet pastes, and paste again as they were.
        list->useCases->view->selectAll();
        press(list->useCases, Qt::Key_C, Qt::ControlModifier);
        // The text copied has to be what copiedRows gives for the rows, class set by hand and note
        // included.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(estimate::copiedRows(expected.useCases)));
        paste(list->actors, QStringLiteral("Cliente\tinterface gráfica ou web\nBanco\tprotocol\n"));
        QCOMPARE(mainWindow->model()->details().inventory.actors,
                 std::vector<Actor>({actor("Cliente", ActorInterface::Gui), actor("Banco", ActorInterface::Protocol)}));
        // A paste without refusals empties the message line, where the two errors of the earlier
        // paste stood.
        QCOMPARE(list->message->text(), QString());
    }

    // Three lines use the choices as the table offers them, and five use plain words, of which one
    // is refused. The seven taken must come out in the order pasted.
    void a_paste_takes_every_interface_the_list_offers_and_its_plain_words()
    {
        InventoryWindow *list = openList();
        const QStringList choices = list->actors->model->ruleChoices();
        QCOMPARE(choices.size(), 3);
        QString pasted;
        // Capitals here and "Grafica" without its accent below show that neither case nor accents
        // matter.
        for (const QString &choice : choices)
            pasted += QStringLiteral("Como mostrado\t") + choice.toUpper() + u'\n';
        pasted += QStringLiteral("Operador\tterminal\nBase\tBanco de Dados\nSite\tweb page\nTela\tInterface Grafica\n"
                                 "Leitor\tcódigo de barras\n");
        paste(list->actors, pasted);
        std::vector<ActorInterface> read;
        for (const Actor &item : mainWindow->model()->details().inventory.actors)
            read.push_back(item.interface);
        QCOMPARE(read,
                 (std::vector<ActorInterface> {ActorInterface::Api, ActorInterface::Protocol, ActorInterface::Gui,
                                               ActorInterface::Protocol, ActorInterface::Protocol, ActorInterface::Gui,
                                               ActorInterface::Gui}));
        // The one refused is told with the words that would have been taken.
        QVERIFY2(list->message->text().contains(QStringLiteral(
                     "linha 8: a interface «código de barras» não é nenhuma das aceitas: API (api); protocolo, "
                     "terminal ou banco de dados (protocol); interface gráfica ou web (gui).")),
                 qPrintable(list->message->text()));
        // A text set in the cell reads the same way.
        InventoryModel *actors = list->actors->model;
        // setData says whether the text was taken. Row 0 came from the first choice, Api, so the
        // Gui read next is a change.
        QVERIFY(actors->setData(actors->index(0, InventoryModel::RuleColumn), QStringLiteral("Web"), Qt::EditRole));
        QCOMPARE(mainWindow->model()->details().inventory.actors.front().interface, ActorInterface::Gui);
    }

    // Follows one list through pasting, an insertion, a removal and two edits, checking the
    // warning of repeated names on the way.
    void names_may_be_empty_long_any_script_or_repeated()
    {
        const std::string longName(10'000, 'x');
        InventoryWindow *list = openList();
        // The last name has a space at its end and still counts as a repeat of "Login", though
        // both rows are kept.
        paste(list->useCases, QString::fromStdString("Login\t1\n" + longName + "\t2\nAção ✓ 日本語\t3\nLogin \t4\n"));
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(4));
        QCOMPARE(mainWindow->model()->details().inventory.useCases[1].name, longName);
        QCOMPARE(list->useCases->proxy->index(2, 0).data().toString(), QStringLiteral("Ação ✓ 日本語"));
        // isHidden tells whether the label itself was hidden, whatever the state of the windows
        // around it.
        QVERIFY(!list->useCases->repeated->isHidden());
        QCOMPARE(list->useCases->repeated->text(), QStringLiteral("Nomes repetidos: «Login»"));
        // An empty name is typed as any other.
        press(list->useCases, Qt::Key_Insert);
        // Enter at once, with nothing typed, keeps the new row with its empty name.
        typeKey(Qt::Key_Enter);
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(5));
        list->useCases->goTo(0, InventoryModel::NameColumn);
        // Takes away the first "Login". The one with the space is then the only one left, and the
        // warning goes.
        press(list->useCases, Qt::Key_Delete);
        QVERIFY(list->useCases->repeated->isHidden());
        // A name typed twice is warned of, and the warning holds through other edits.
        list->useCases->goTo(0, InventoryModel::NameColumn);
        press(list->useCases, Qt::Key_F2);
        // The long name is row 0 by now. The editor opens with its text selected, so this replaces
        // the name and repeats "Login " again.
        type(QStringLiteral("Login"));
        typeKey(Qt::Key_Enter);
        QVERIFY(!list->useCases->repeated->isHidden());
        typeTransactions(list->useCases, 0, QStringLiteral("6"));
        QCOMPARE(list->useCases->repeated->text(), QStringLiteral("Nomes repetidos: «Login»"));
        // Four rows pasted, one inserted and one removed; the edits added none.
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(4));
    }

    // 1012 names, each given twice, make 2024 rows. The warning spells out the first ten and
    // counts the rest, 1012 - 10 = 1002, with a point between the thousands.
    void a_thousand_repeated_names_show_ten_and_a_count()
    {
        InventoryWindow *list = openList();
        QString rows;
        // arg() fills both places marked %1 with the same i, which makes the pair of equal names.
        for (int i = 0; i < 1012; ++i)
            rows += QStringLiteral("Caso %1\t1\nCaso %1\t2\n").arg(i);
        paste(list->useCases, rows);
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(2024));
        QStringList first;
        for (int i = 0; i < 10; ++i)
            first << QStringLiteral("«Caso %1»").arg(i);
        QCOMPARE(list->useCases->repeated->text(),
                 QStringLiteral("Nomes repetidos: %1 … e mais 1.002").arg(first.join(QStringLiteral(", "))));
    }

    void a_class_set_by_hand_shows_it_and_the_rule_takes_it_back()
    {
        // 4 is the least number that is average, one fewer being simple, so the cell of
        // transactions carries a note and a mark.
        mainWindow->model()->setDetails(withUseCases({useCase("Fechar caixa", 4)}));
        InventorySection *useCases = openList()->useCases;
        const QModelIndex transactions = useCases->proxy->index(0, InventoryModel::RuleColumn);
        QCOMPARE(transactions.data(Qt::ToolTipRole).toString(), QString::fromStdString(estimate::boundaryNote(4)));
        QVERIFY(!transactions.data(Qt::DecorationRole).isNull());

        useCases->goTo(0, InventoryModel::ClassColumn);
        press(useCases, Qt::Key_F2);
        // The cast gives null unless the class column opened a list of choices as its editor.
        auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 0); // by the rule
        // Entry 0 leaves the class to the rule, so the classes start at entry 1 and the enum's
        // value is shifted by one.
        combo->setCurrentIndex(1 + int(Complexity::Complex));
        typeKey(Qt::Key_Enter);
        const QModelIndex shown = useCases->proxy->index(0, InventoryModel::ClassColumn);
        QCOMPARE(shown.data().toString(), QStringLiteral("complexo (definido à mão)"));
        QCOMPARE(countTexts(ui.useCases), QStringList({"0", "0", "1"}));
        // Setting a class by hand also brings a message that speaks of the note, the place to say
        // why.
        QVERIFY(mainWindow->findChild<InventoryWindow *>()->message->text().contains(QStringLiteral("observação")));

        // -1 means by the rule, as entry 0 does in the combo box. It is set on the model itself,
        // with no editor in between.
        useCases->model->setData(useCases->model->index(0, InventoryModel::ClassColumn), -1,
                                 InventoryModel::ChoiceRole);
        QCOMPARE(shown.data().toString(), QStringLiteral("médio"));
        // 4 transactions are average again, and the main window's counts follow.
        QCOMPARE(countTexts(ui.useCases), QStringList({"0", "1", "0"}));
    }

    void the_filter_and_the_headings_narrow_and_order_the_rows()
    {
        mainWindow->model()->setDetails(
            withUseCases({useCase("Login", 2), useCase("Logout", 9), useCase("Relatório", 5)}));
        InventoryWindow *list = openList();
        // Capitals find Login and Logout, so case is ignored; Relatório does not contain the text.
        QTest::keyClicks(list->filter, QStringLiteral("LOG"));
        QCOMPARE(list->useCases->proxy->rowCount(), 2);
        list->filter->clear();
        // sectionViewportPosition gives where the column begins in the header's viewport; 5 pixels
        // further is inside its heading, even if the columns before it change width.
        QTest::mouseClick(
            list->useCases->view->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(list->useCases->view->horizontalHeader()->sectionViewportPosition(InventoryModel::ClassColumn) + 5,
                   5));
        QStringList order;
        for (int row = 0; row < 3; ++row)
            order << list->useCases->proxy->index(row, 0).data().toString();
        // The order is that of the classes and not of their words: 2, 5 and 9 transactions are
        // simple, average and complex, while by the alphabet "complexo" would come first.
        QCOMPARE(order, QStringList({"Login", "Relatório", "Logout"}));
    }

    // Texts whose UTF-8 bytes order them otherwise than QString does: U+E000 to
    // U+FFFF sort after the characters past U+FFFF in UTF-16, before them in UTF-8.
    static QStringList textsOfEveryRange()
    {
        // Besides the usual cases, an empty text and one that begins another, these stand on both
        // sides of the surrogates: U+D7FF just before them and U+E000 just after. The emoji starts
        // with the unit D83D in UTF-16, below E000, but with the byte F0 in UTF-8, above the EE
        // that U+E000 starts with.
        return {QString(),
                QStringLiteral("Login"),
                QStringLiteral("Log"),
                QStringLiteral("login"),
                QStringLiteral("Ação"),
                QStringLiteral("Acao"),
                QStringLiteral("日本語"),
                QString(QChar(0xE000)) + u'a',
                QString(QChar(0xFFFD)),
                QStringLiteral("😀"),
                QStringLiteral("😀a"),
                QString(QChar(0xD7FF)),
                QStringLiteral("Ω")};
    }

    // Takes the pairs in both orders and each text with itself, so that equality and the turning
    // of the sign are covered too.
    void texts_compare_as_their_qstrings_do()
    {
        const QStringList texts = textsOfEveryRange();
        for (const QString &a : texts)
            for (const QString &b : texts) {
                const int expected = QString::compare(a, b, Qt::CaseSensitive);
                const int got = InventoryModel::compareTexts(a.toStdString(), b.toStdString());
                // Only the sign matters, not the size of the number: negative or not, and zero or
                // not, settle it between them.
                if ((got < 0) != (expected < 0) || (got == 0) != (expected == 0))
                    QFAIL(qPrintable(QStringLiteral("«%1» against «%2»: %3, QString says %4")
                                         .arg(a, b, QString::number(got), QString::number(expected))));
            }
    }

    void each_heading_sorts_as_the_rows_values_compare_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        for (const auto &[name, column] :
             {std::pair("name", InventoryModel::NameColumn), std::pair("transactions", InventoryModel::RuleColumn),
              std::pair("class", InventoryModel::ClassColumn), std::pair("note", InventoryModel::NoteColumn)}) {
            // addRow formats the case's name as printf does. The column goes in as an int because
            // the type streamed has to be the one declared with addColumn and fetched by QFETCH.
            QTest::addRow("%s up", name) << int(column) << Qt::AscendingOrder;
            QTest::addRow("%s down", name) << int(column) << Qt::DescendingOrder;
        }
    }

    // The same order as comparing what each row gives for SortRole, as Qt's proxy
    // would (equal rows in the list's order), and the list's own order on opening.
    void each_heading_sorts_as_the_rows_values_compare()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        const QStringList texts = textsOfEveryRange();
        std::vector<UseCase> rows;
        // There are 13 rows. 1 + (i * 5) % 9 gives 1, 6, 2, 7, 3, 8, 4, 9, 5 and begins again at i
        // = 9, so rows 0 and 9 have equal transactions, as do 1 and 10.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Transactions and classes repeat, so that equal rows show whether they keep their order.
            UseCase row = useCase(texts[i].toStdString(), 1 + (i * 5) % 9);
            // Rows 1, 5 and 9 get the enum values 1, 2 and 0, so each class is set by hand once.
            if (i % 4 == 1)
                row.setByHand = Complexity(i % 3);
            // 7 and 13 have no common factor, so this reaches each text once: the notes are the
            // names in another order.
            row.note = texts[(i * 7) % texts.size()].toStdString();
            rows.push_back(std::move(row));
        }
        mainWindow->model()->setDetails(withUseCases(rows));
        InventoryWindow *list = openList();
        QSortFilterProxyModel *proxy = list->useCases->proxy;
        // -1 is no heading marked. A list just opened stands in its own order, each row of the
        // proxy mapping to the same row of the model.
        QCOMPARE(list->useCases->view->horizontalHeader()->sortIndicatorSection(), -1);
        for (int row = 0; row < proxy->rowCount(); ++row)
            QCOMPARE(proxy->mapToSource(proxy->index(row, 0)).row(), row);

        InventoryModel *model = list->useCases->model;
        // Row numbers of the list in its own order, the starting point that the stable sort keeps
        // among equal rows.
        std::vector<int> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Asks the model and not the proxy, so that the values expected do not depend on the
        // sorting under test.
        const auto value = [&](int row) { return model->index(row, column).data(InventoryModel::SortRole); };
        const auto less = [&](int a, int b) {
            const QVariant left = value(a);
            const QVariant right = value(b);
            // QString::compare goes by UTF-16 units and not by the locale; other values are
            // compared as variants.
            if (left.typeId() == QMetaType::QString)
                return QString::compare(left.toString(), right.toString(), Qt::CaseSensitive) < 0;
            return QVariant::compare(left, right) == QPartialOrdering::Less;
        };
        // Descending swaps the arguments instead of reversing the result: a reversal would turn
        // equal rows round as well, and they must keep the list's order both ways.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); });
        list->useCases->view->sortByColumn(column, order);
        std::vector<int> shown;
        // Each shown row is mapped back to its number in the list, which tells rows with equal
        // values apart.
        for (int row = 0; row < proxy->rowCount(); ++row)
            shown.push_back(proxy->mapToSource(proxy->index(row, 0)).row());
        QCOMPARE(shown, expected);
    }

    // One long course, as each part needs the one before: a count is typed and computed, a list
    // takes the counts over, and emptying it gives them back. The help text saved at the start is
    // compared at the end.
    void the_counts_follow_the_list_and_come_back_to_the_keyboard_when_it_empties()
    {
        SpinEdit *simple = ui.actors->counts[0];
        const QString typedHelp = helpOf(simple);
        typeInto(simple, QStringLiteral("7"));
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        // F9 has just computed the result from the 7, so it carries no mark. The mark found later
        // comes from the list taking the count over.
        QVERIFY(!ui.resultField(estimate::Field::Tpnaa)->showsStaleMark());

        // Each count's name and place, which the look must leave as they are.
        QList<SpinEdit *> counts;
        // Actors first, then use cases. The same index is used in counts and in places, so both
        // have to be filled in one order.
        for (const CountPanel *panel : std::initializer_list<const CountPanel *> {ui.actors, ui.useCases})
            for (SpinEdit *count : panel->counts)
                counts << count;
        QList<std::pair<QString, QRect>> places;
        for (const SpinEdit *count : counts) {
            // Typed counts look as inputs: a base of their own, not the window's colour.
            QVERIFY(count->palette().color(QPalette::Base) != count->palette().color(QPalette::Window));
            places.emplace_back(count->objectName(), count->geometry());
        }

        InventoryWindow *list = openList();
        // api is a simple interface and gui a complex one, so the two actors give 1, 0 and 1. The
        // use cases, whose list is empty, count 0.
        paste(list->actors, QStringLiteral("Banco\tapi\nCliente\tgui\n"));
        QCOMPARE(countTexts(ui.actors), QStringList({"1", "0", "1"}));
        QCOMPARE(countTexts(ui.useCases), QStringList({"0", "0", "0"}));
        for (SpinEdit *count : ui.actors->counts)
            QVERIFY(helpOf(count).startsWith(
                QStringLiteral("Total da lista de atores (Editar ▸ Atores e casos de uso): enquanto a lista tem "
                               "itens, a contagem vem dela; para digitá-la, esvazie a lista.\n")));
        // All six look read-only, the list holding actors only, in their own places.
        for (qsizetype i = 0; i < counts.size(); ++i) {
            // These are the signs of a count that cannot be typed: read-only, on the window's own
            // colour and without arrows.
            QVERIFY(counts[i]->isReadOnly());
            QCOMPARE(counts[i]->palette().color(QPalette::Base), counts[i]->palette().color(QPalette::Window));
            QCOMPARE(counts[i]->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(std::pair(counts[i]->objectName(), counts[i]->geometry()), places[i]);
        }
        QVERIFY(helpOf(ui.useCases->counts[2]).startsWith(QStringLiteral("Total da lista de casos de uso")));
        // The result computed from the typed 7 is out of date now.
        QVERIFY(ui.resultField(estimate::Field::Tpnaa)->showsStaleMark());

        // Neither typing, nor the arrows, nor the bus change a count the list gives.
        activate(mainWindow.get());
        typeInto(simple, QStringLiteral("9"));
        QTest::keyClick(simple, Qt::Key_Up);
        // Read-only stops the user's keys in a spin box but not a call to setValue, so this way in
        // is a case apart. The box must still show the list's 1.
        simple->setValue(4.0);
        QCOMPARE(simple->text(), QStringLiteral("1"));
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        // Default inputs with the counts of the list: neither the 7 typed at first nor the 9 or
        // the 4 tried since may show in the result.
        estimate::Inputs inputs;
        inputs.actors = {1, 0, 1};
        QCOMPARE(ui.resultField(estimate::Field::Tpnaa)->text(),
                 QString::fromStdString(estimate::calculated(inputs, decimalSeparator()).text(estimate::Field::Tpnaa)));

        activate(list);
        list->actors->view->selectAll();
        press(list->actors, Qt::Key_Delete);
        // The counts go to 0 when the list empties, and not back to the 7 typed before it.
        QCOMPARE(countTexts(ui.actors), QStringList({"0", "0", "0"}));
        for (SpinEdit *count : counts) {
            QVERIFY(!count->isReadOnly());
            // The limit of a typed count is back in force; a total from the list may go beyond it.
            QCOMPARE(count->maximum(), estimate::maxCount);
            QVERIFY(count->palette().color(QPalette::Base) != count->palette().color(QPalette::Window));
            QCOMPARE(count->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        }
        QCOMPARE(helpOf(simple), typedHelp);
        activate(mainWindow.get());
        // The look is not enough: the box has to take a typed number again.
        typeInto(simple, QStringLiteral("3"));
        QCOMPARE(simple->value(), 3);
    }

    // 1500 use cases of 2 transactions are all simple, which makes one count larger than the
    // keyboard could give.
    void a_list_past_a_typed_counts_bound_gives_its_true_totals()
    {
        QString lines;
        for (int i = 1; i <= 1500; ++i)
            lines += QStringLiteral("Caso %1\t2\n").arg(i);
        InventoryWindow *list = openList();
        paste(list->useCases, lines);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("colagem de 1500 linhas"));
        QCOMPARE(countTexts(ui.useCases), QStringList({"1500", "0", "0"}));
        // While the list gives the counts the box's maximum is the largest 32-bit number. A spin
        // box holds its value to its maximum, so the usual limit would cut the total shown.
        QCOMPARE(ui.useCases->counts[0]->maximum(), std::numeric_limits<std::int32_t>::max());
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_F9);
        // The result has to come from 1500 as well, and not from a number cut on its way to the
        // calculation.
        QCOMPARE(ui.resultField(estimate::Field::Tpnauc)->text(), tpnaucFor({1500, 0, 0}));
        QCOMPARE(ui.useCases->counts[0]->text(), QStringLiteral("1500")); // the calculation's commit kept it

        activate(list);
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(countTexts(ui.useCases), QStringList({"0", "0", "0"}));
        // Undoing the paste has to restore the limit and the typing as well as the number.
        QCOMPARE(ui.useCases->counts[0]->maximum(), estimate::maxCount);
        QVERIFY(!ui.useCases->counts[0]->isReadOnly());
    }

    // The likely number, here 6, has to lie between the least and the most wherever these are
    // given. An edit of one of the three that breaks this is refused whole.
    void a_use_cases_least_and_most_are_typed_refused_outside_the_rule_and_undone()
    {
        mainWindow->model()->setDetails(withUseCases({useCase("Pagar", 6)}));
        InventoryWindow *list = openList();
        // Works as typeTransactions does, but for a given column, and an empty text means that the
        // cell is to be emptied.
        const auto typeAt = [&](int column, const QString &text) {
            list->useCases->goTo(0, column);
            press(list->useCases, Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            // Typing an empty text sends no key at all, so the selected number has to be taken out
            // with Delete.
            if (text.isEmpty())
                typeKey(Qt::Key_Delete);
            type(text);
            typeKey(Qt::Key_Enter);
        };
        const auto shown
            = [&](int column) { return list->useCases->view->model()->index(0, column).data().toString(); };
        const int steps = mainWindow->model()->undoStack()->count();
        // Each is accepted on its own, 4 being below the likely 6 and 11 above it, and each is one
        // step to undo.
        typeAt(InventoryModel::LeastColumn, QStringLiteral("4"));
        typeAt(InventoryModel::MostColumn, QStringLiteral("11"));
        UseCase unsure = useCase("Pagar", 6);
        unsure.leastTransactions = 4;
        unsure.mostTransactions = 11;
        QCOMPARE(mainWindow->model()->details().inventory.useCases, std::vector<UseCase>({unsure}));
        QCOMPARE(shown(InventoryModel::LeastColumn), QStringLiteral("4"));
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 2);
        // A least above the likely number, or a likely number past the most: refused, said, kept.
        typeAt(InventoryModel::LeastColumn, QStringLiteral("7"));
        // The message gives the range as the edit would have made it, 7 to 11, while the row keeps
        // its 4.
        QCOMPARE(list->message->text(),
                 QStringLiteral("transações do caso de uso \"Pagar\": o valor provável 6 fica "
                                "fora da faixa de 7 a 11; deve ficar nela."));
        typeTransactions(list->useCases, 0, QStringLiteral("12"));
        // The range is 4 to 11 here, which shows that the 7 refused before was not kept.
        QCOMPARE(list->message->text(),
                 QStringLiteral("transações do caso de uso \"Pagar\": o valor provável 12 fica "
                                "fora da faixa de 4 a 11; deve ficar nela."));
        typeAt(InventoryModel::MostColumn, QStringLiteral("muitas"));
        QCOMPARE(list->message->text(), QString::fromStdString(estimate::readTransactions("muitas").error));
        QCOMPARE(mainWindow->model()->details().inventory.useCases, std::vector<UseCase>({unsure}));
        // None of the three refusals added a step.
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 2);
        // Emptied: not given again; each step undone in turn.
        typeAt(InventoryModel::MostColumn, QString());
        // An emptied cell becomes nullopt, a number not given, and not a zero.
        QCOMPARE(mainWindow->model()->details().inventory.useCases.front().mostTransactions, std::nullopt);
        QCOMPARE(shown(InventoryModel::MostColumn), QString());
        // Three edits were accepted: the least, the most and the emptying of the most. The refused
        // ones need no undo.
        for (int undo = 0; undo < 3; ++undo)
            mainWindow->model()->undoStack()->undo();
        QCOMPARE(mainWindow->model()->details().inventory.useCases, std::vector<UseCase>({useCase("Pagar", 6)}));
        QCOMPARE(shown(InventoryModel::LeastColumn), QString());
        // The actors' list has no such columns: its package follows its note.
        QCOMPARE(list->actors->view->model()->columnCount(), int(InventoryModel::NoteColumn) + 2);
    }

    void each_items_package_stands_last_and_is_typed_sorted_filtered_and_undone()
    {
        // One item of each list has a package and the other has none, so that a value and an empty
        // cell are both at hand.
        estimate::Details details = withUseCases({useCase("Pagar", 6), useCase("Sair", 2)});
        details.inventory.useCases[0].package = "Vendas/Pedidos";
        details.inventory.actors = {actor("Cliente", ActorInterface::Gui), actor("Banco", ActorInterface::Api)};
        details.inventory.actors[1].package = "Sistemas";
        mainWindow->model()->setDetails(details);
        InventoryWindow *list = openList();
        // A table together with the column where its package must stand: just after the note for
        // actors, just after the most for use cases.
        struct Table {
            InventorySection *section;
            int column;
        };
        // Last, so that no column before it moved.
        for (const Table table : {Table {list->actors, int(InventoryModel::NoteColumn) + 1},
                                  Table {list->useCases, int(InventoryModel::MostColumn) + 1}}) {
            QCOMPARE(table.section->model->packageColumn(), table.column);
            // One column more than the package's index means that nothing stands after it.
            QCOMPARE(table.section->model->columnCount(), table.column + 1);
            QCOMPARE(table.section->model->headerData(table.column, Qt::Horizontal, Qt::DisplayRole).toString(),
                     QStringLiteral("Pacote"));
        }
        const int column = list->actors->model->packageColumn();
        QCOMPARE(list->actors->proxy->index(1, column).data().toString(), QStringLiteral("Sistemas"));
        QCOMPARE(list->useCases->proxy->index(0, list->useCases->model->packageColumn()).data().toString(),
                 QStringLiteral("Vendas/Pedidos"));

        // Typed as a note is, one step on the undo stack.
        const int steps = mainWindow->model()->undoStack()->count();
        list->actors->goTo(0, column);
        press(list->actors, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Pessoas/Clientes"));
        typeKey(Qt::Key_Enter);
        QCOMPARE(mainWindow->model()->details().inventory.actors[0].package, "Pessoas/Clientes");
        // Checked beside the package, since an edit sent to a neighbouring field would show here.
        QCOMPARE(mainWindow->model()->details().inventory.actors[0].name, "Cliente");
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps + 1);
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("edição de ator"));

        // Its heading sorts by it; the filter finds it.
        list->actors->view->sortByColumn(column, Qt::DescendingOrder);
        QCOMPARE(list->actors->proxy->index(0, InventoryModel::NameColumn).data().toString(),
                 QStringLiteral("Banco")); // "Sistemas" after "Pessoas/Clientes"
        // One filter serves both tables and looks in the package too, ignoring case: "pedidos" is
        // in "Vendas/Pedidos", while no actor has it and their table is left empty.
        QTest::keyClicks(list->filter, QStringLiteral("pedidos"));
        QCOMPARE(list->useCases->proxy->rowCount(), 1);
        QCOMPARE(list->actors->proxy->rowCount(), 0);
        list->filter->clear();

        mainWindow->model()->undoStack()->undo();
        // The details equal the first ones whole, so sorting and filtering wrote nothing into them
        // and the edit was a single step.
        QCOMPARE(mainWindow->model()->details(), details);
        // Row 0 of the model is still Cliente, whatever order the heading's sort left in the
        // table.
        QCOMPARE(list->actors->model->index(0, column).data().toString(), QString());
    }

    void list_edits_are_undone_and_redone_with_the_counts_in_step()
    {
        InventoryWindow *list = openList();
        // 2, 5 and 9 transactions give one use case of each class. A is then made complex with 12,
        // and B removed, which leaves 0, 0 and 2.
        paste(list->useCases, QStringLiteral("A\t2\nB\t5\nC\t9\n"));
        typeTransactions(list->useCases, 0, QStringLiteral("12"));
        list->useCases->goTo(1, InventoryModel::NameColumn);
        press(list->useCases, Qt::Key_Delete);

        // A state of the list: its names, its counts and the text of the step that Ctrl+Z would
        // undo from there.
        struct Step {
            QString undoText;
            QStringList names;
            QStringList counts;
        };
        // From the newest state to the oldest. One Ctrl+Z leads from each to the next, down to the
        // empty list.
        const std::vector<Step> steps {
            {"exclusão de caso de uso", {"A", "C"}, {"0", "0", "2"}},
            {"edição de caso de uso", {"A", "B", "C"}, {"0", "1", "2"}},
            {"colagem de 3 linhas", {"A", "B", "C"}, {"1", "1", "1"}},
            {"", {}, {"0", "0", "0"}},
        };
        for (const Step &step : steps) {
            QCOMPARE(mainWindow->model()->undoStack()->undoText(), step.undoText);
            QCOMPARE(useCaseNames(*mainWindow), step.names);
            QCOMPARE(countTexts(ui.useCases), step.counts);
            QCOMPARE(list->useCases->proxy->rowCount(), step.names.size());
            // The last state has nothing to undo, so no key is sent and the loop ends on the empty
            // list.
            if (!step.undoText.isEmpty()) {
                QCOMPARE(list->undo->text(), QStringLiteral("Desfazer ") + step.undoText);
                QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
            }
        }
        QVERIFY(!ui.useCases->counts[0]->isReadOnly());
        // Goes back through the same states with redo. It begins at rbegin() + 1 because rbegin()
        // is the empty list, where the undoing stopped.
        for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) {
            QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(useCaseNames(*mainWindow), step->names);
            QCOMPARE(countTexts(ui.useCases), step->counts);
        }
        QVERIFY(ui.useCases->counts[0]->isReadOnly());
    }

    void a_list_is_saved_and_opened_again_with_its_counts()
    {
        QTemporaryDir folder;
        estimate::Details details = withUseCases({});
        // 1 + i % 10 gives the numbers 1 to 10, 120 times each: 1 to 3 make 360 simple, 4 to 7
        // make 480 average and 8 to 10 make 360 complex.
        for (int i = 0; i < 1200; ++i)
            details.inventory.useCases.push_back(useCase("Caso " + std::to_string(i), 1 + i % 10));
        // Row 3 has 4 transactions, average by the rule. Set complex, it moves one over: 479 and
        // 361. Its class by hand and its note must survive the file as well.
        details.inventory.useCases[3].setByHand = Complexity::Complex;
        details.inventory.useCases[3].note = "integra com três sistemas";
        details.inventory.actors = {actor("Cliente", ActorInterface::Gui)};
        mainWindow->model()->setDetails(details);
        const QStringList counts = countTexts(ui.useCases) + countTexts(ui.actors);
        QCOMPARE(counts, QStringList({"360", "479", "361", "0", "0", "1"})); // one average set complex by hand

        const QString path = folder.filePath(QStringLiteral("lista.ucp"));
        // saveAs() asks for a name, so the answer has to be set before the call.
        FileDialog::setNextFileName(path);
        QVERIFY(mainWindow->document()->saveAs());
        // Clears the estimate first, so that what is found after open() can come only from the
        // file.
        mainWindow->document()->newEstimate();
        QVERIFY(mainWindow->model()->details().inventory.empty());
        QCOMPARE(countTexts(ui.useCases), QStringList({"0", "0", "0"}));
        QVERIFY(!ui.useCases->counts[0]->isReadOnly());

        InventoryWindow *list = openList(); // open while the file comes back
        QVERIFY(mainWindow->document()->open(path));
        QCOMPARE(mainWindow->model()->details(), details);
        QCOMPARE(countTexts(ui.useCases) + countTexts(ui.actors), counts);
        QVERIFY(ui.useCases->counts[0]->isReadOnly());
        QCOMPARE(list->useCases->proxy->rowCount(), 1200);
        QCOMPARE(list->useCases->proxy->index(3, InventoryModel::NoteColumn).data().toString(),
                 QStringLiteral("integra com três sistemas"));
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        // Opening is not a step: Ctrl+Z must not lead back into the estimate that was there
        // before.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
    }
    // The list is measured against the file apart from the fields: a key typed
    // beside a changed list must neither hide nor invent a change of the list.
    // Its edits keep the class, so that the counts, which are fields, stay.
    void the_unsaved_mark_weighs_the_list_and_the_fields_together()
    {
        QTemporaryDir folder;
        mainWindow->model()->setDetails(withUseCases({useCase("A", 2), useCase("B", 5)}));
        FileDialog::setNextFileName(folder.filePath(QStringLiteral("lista.ucp")));
        // From here on the file is the measure: A with 2 transactions, B with 5 and the rating as
        // it stands.
        QVERIFY(mainWindow->document()->saveAs());
        SpinEdit *rating = ui.environmental->ratings[0];
        const QString savedRating = rating->text();
        // Only has to differ from the saved rating, whichever that is.
        const QString otherRating = savedRating == QStringLiteral("3") ? QStringLiteral("4") : QStringLiteral("3");
        InventoryWindow *list = openList();

        QWidget *main = mainWindow.get();
        struct Step {
            // Names the step when its check fails, as the checks are all made from one line of the
            // loop.
            const char *what;
            QWidget *in; // the window with the keyboard
            std::function<void()> act;
            // Whether the estimate must differ from the file once the step is done.
            bool unsaved;
        };
        const auto undo = [&] { QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier); };
        // A goes from 2 to 3 transactions and stays simple, so the counts do not move and the list
        // alone differs. The third step is the telling one: the fields are back as saved while the
        // list is not, so the mark must stay.
        const std::vector<Step> steps {
            {"a row edited", list, [&] { typeTransactions(list->useCases, 0, QStringLiteral("3")); }, true},
            {"a rating typed", main, [&] { typeInto(rating, otherRating); }, true},
            {"the rating typed back", main, [&] { typeInto(rating, savedRating); }, true},
            {"the row typed back", list, [&] { typeTransactions(list->useCases, 0, QStringLiteral("2")); }, false},
            {"the rating typed again", main, [&] { typeInto(rating, otherRating); }, true},
            {"and back", main, [&] { typeInto(rating, savedRating); }, false},
            {"the row's edit undone", list, undo, true},
            {"and the one before", list, undo, false},
            {"a row removed", list,
             [&] {
                 list->useCases->goTo(1, InventoryModel::NameColumn);
                 press(list->useCases, Qt::Key_Delete);
             },
             true},
            {"the removal undone", list, undo, false},
        };
        for (const Step &step : steps) {
            // The steps change from one window to the other, and the keys must reach the one each
            // step works in.
            activate(step.in);
            step.act();
            QVERIFY2(mainWindow->document()->hasUnsavedChanges() == step.unsaved, step.what);
            // The mark on the window's title has to agree with what the document says.
            QCOMPARE(mainWindow->isWindowModified(), step.unsaved);
        }
        QCOMPARE(useCaseNames(*mainWindow), QStringList({"A", "B"}));
    }

    void a_list_goes_out_to_csv_and_comes_back_as_one_step_to_undo()
    {
        QTemporaryDir folder;
        // The second name looks like a formula to a spreadsheet, and has to come back letter by
        // letter.
        estimate::Details details = withUseCases({useCase("Emitir nota", 4), useCase("=SOMA(A1)", 9)});
        details.inventory.actors = {actor("Banco", ActorInterface::Api)};
        // 9 transactions would be complex. Average by hand, beside the 4 of the first row, gives
        // the counts 0, 2, 0 checked after the import.
        details.inventory.useCases[1].setByHand = Complexity::Average;
        // A line break in a note goes out and comes back with it.
        details.inventory.useCases[1].note = "só consulta\nnada grava";
        mainWindow->model()->setDetails(details);
        const QString path = folder.filePath(QStringLiteral("lista.csv"));
        FileDialog::setNextFileName(path);
        fileEntry(*mainWindow, QStringLiteral("Exportar lis&ta..."))->trigger();
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only the beginning of the heading line is compared, which leaves room for further
        // columns after the note.
        QVERIFY(written.readLine().startsWith("kind,name,interface,transactions,class,note"));

        // Empties the list, so that the import has nothing to replace and asks no question.
        mainWindow->document()->newEstimate();
        FileDialog::setNextFileName(path);
        fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        QCOMPARE(mainWindow->model()->details().inventory, details.inventory);
        QCOMPARE(openList()->useCases->proxy->index(1, InventoryModel::NoteColumn).data().toString(),
                 QStringLiteral("só consulta\nnada grava"));
        QCOMPARE(countTexts(ui.useCases) + countTexts(ui.actors), QStringList({"0", "2", "0", "1", "0", "0"}));
        // Two use cases and one actor make the 3 items, brought in as a single step that one undo
        // takes back.
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("importação da lista (3 itens)"));
        mainWindow->model()->undoStack()->undo();
        QVERIFY(mainWindow->model()->details().inventory.empty());
        QVERIFY(!ui.useCases->counts[0]->isReadOnly());
    }

    void an_import_over_a_list_asks_naming_what_it_replaces_and_undo_brings_it_back()
    {
        QTemporaryDir folder;
        // Semicolons and Portuguese headings and kinds are taken as well as the exported form. The
        // actor leaves its transactions empty, the use cases their interface.
        const QString path = writeFixture(
            folder.path(), QStringLiteral("nova.csv"),
            "tipo;nome;interface;transações\nator;Cliente;web;\ncaso de uso;Pagar;;4\ncaso de uso;Ver;;2\n");
        // Two actors and one use case against one actor and two use cases in the file: the
        // question then needs the singular and the plural of both words.
        estimate::Details before = withUseCases({useCase("Fica", 2)});
        before.inventory.actors = {actor("Banco", ActorInterface::Api), actor("Caixa", ActorInterface::Gui)};
        mainWindow->model()->setDetails(before);

        // shown() may hold boxes from before, so the test looks at the difference.
        const qsizetype boxes = MessageBox::shown().size();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(MessageBox::Cancel);
        fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        QCOMPARE(MessageBox::shown().size(), boxes + 1);
        const MessageBox::Shown asked = MessageBox::shown().constLast();
        QCOMPARE(asked.text,
                 QStringLiteral("Importar «nova.csv» substitui a lista atual, de 2 atores e 1 caso de uso, "
                                "pela do arquivo, de 1 ator e 2 casos de uso.\n\nCtrl+Z (Editar ▸ "
                                "Desfazer) traz a lista atual de volta."));
        QCOMPARE(asked.buttons, QStringList({"&Substituir", "&Cancelar"}));
        QCOMPARE(mainWindow->model()->details(), before);

        FileDialog::setNextFileName(path);
        // Yes answers the button that reads "&Substituir" here.
        MessageBox::setNextAnswer(MessageBox::Yes);
        fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(2));
        // "web" is a graphical or web interface, so Cliente is the one complex actor.
        QCOMPARE(countTexts(ui.actors), QStringList({"0", "0", "1"}));
        // As the box says: Ctrl+Z in the window brings the old list back.
        QTest::keyClick(mainWindow.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(mainWindow->model()->details().inventory, before.inventory);

        // Over an empty list nothing is lost, and nothing is asked.
        mainWindow->document()->newEstimate();
        const qsizetype quiet = MessageBox::shown().size();
        FileDialog::setNextFileName(path);
        fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        // No answer was set for this import, and no box may have been shown.
        QCOMPARE(MessageBox::shown().size(), quiet);
        QCOMPARE(mainWindow->model()->details().inventory.actors.size(), std::size_t(1));
    }

    // Writing stops partway, as on a full disk: the process's file size limit is set
    // below the list's size for the one export.
    void an_export_that_fails_while_writing_keeps_the_old_csv_and_says_so()
    {
        QTemporaryDir folder;
        mainWindow->model()->setDetails(withUseCases(
            {useCase("Emitir nota", 4), useCase("Consultar saldo", 2), useCase("Transferir entre contas", 9)}));
        const QString path = folder.filePath(QStringLiteral("lista.csv"));
        // Unlike anything the export would write for this list, so a file overwritten even in part
        // is noticed.
        const QByteArray old("kind,name\nuse-case,antigo\n");
        {
            // The block closes the file at its end, so the old text is on the disk before the
            // limit is set.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const qsizetype boxesBefore = MessageBox::shown().size();
        {
            // Kept to a block of its own, because a limit on the whole process would also stop
            // other files from being written. The heading up to "note" takes 43 bytes and the
            // three names 49 more, so 64 is reached before the end.
            const FileSizeLimit full(64);
            // Without the limit the export would succeed and the checks below would mean nothing.
            QVERIFY(full.active());
            FileDialog::setNextFileName(path);
            MessageBox::setNextAnswer(MessageBox::Ok);
            fileEntry(*mainWindow, QStringLiteral("Exportar lis&ta..."))->trigger();
        }
        QCOMPARE(MessageBox::shown().size(), boxesBefore + 1);
        QCOMPARE(MessageBox::shown().constLast().text,
                 QStringLiteral("Não foi possível exportar «lista.csv»: a gravação parou antes do fim."));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Every byte of the old file has to be there, so the export may not cut it short before
        // the new text is complete.
        QCOMPARE(kept.readAll(), old);
        // No half-written or temporary file may be left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(QStringLiteral("lista.csv")));
    }

    // The import is all or nothing: the good line before the bad one must not reach the list.
    void a_csv_with_a_bad_line_is_refused_whole_naming_it()
    {
        QTemporaryDir folder;
        const estimate::Details before = withUseCases({useCase("Fica", 2)});
        mainWindow->model()->setDetails(before);
        const QString path = folder.filePath(QStringLiteral("ruim.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kind;name;transactions\nuse-case;Bom;3\nuse-case;Ruim;2,5\n");
        // Puts the text on the disk before the import opens the same path.
        file.close();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(MessageBox::Ok);
        fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        QCOMPARE(mainWindow->model()->details(), before);
        QVERIFY(!MessageBox::shown().isEmpty());
        const QString said = MessageBox::shown().constLast().text;
        QVERIFY2(said.contains(QStringLiteral("«ruim.csv»")) && said.contains(QStringLiteral("nada foi importado"))
                     && said.contains(QStringLiteral("linha 3, coluna transactions")),
                 qPrintable(said));
    }

    void a_fifo_or_a_device_is_refused_without_being_read_data()
    {
        QTest::addColumn<bool>("fifo"); // else a link to /dev/zero, named .csv as the dialog wants
        QTest::newRow("FIFO") << true;
        QTest::newRow("/dev/zero") << false;
    }
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end, so an import that
    // simply read the path could hang or fill the memory. The kind of file has to be found out
    // first.
    void a_fifo_or_a_device_is_refused_without_being_read()
    {
        QFETCH(bool, fifo);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lista.csv"));
        // Both paths end in .csv, so the name gives no reason for the refusal.
        if (fifo)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        const estimate::Details before = withUseCases({useCase("Fica", 2)});
        mainWindow->model()->setDetails(before);
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(MessageBox::Ok);
        {
            // In a block of its own, so that it watches the import and not the checks after it.
            const Watchdog watchdog("importing " + path.toStdString());
            fileEntry(*mainWindow, QStringLiteral("Importar &lista..."))->trigger();
        }
        QCOMPARE(mainWindow->model()->details(), before);
        QVERIFY(!MessageBox::shown().isEmpty());
        const QString said = MessageBox::shown().constLast().text;
        // The message must give the kind of file as the reason, and not an error in its contents.
        QVERIFY2(said.contains(QStringLiteral("não é um arquivo comum")), qPrintable(said));
    }
};

// Q_OBJECT stands in a source file here, so moc's output is included below, after the class it
// refers to.
USECASEPOINT_TEST_MAIN(InventoryWindowTest)
#include "inventory_window_test.moc"
