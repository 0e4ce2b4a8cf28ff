// SPDX-License-Identifier: GPL-3.0-or-later
// A reason for each factor's rating: given from the rating's field (Shift+F2 or
// its context menu), told in its help, one step of the history, kept in the file.

#include "tests/support/TestSupport.h"
#include "widgets/Help.h"
#include "window/ReasonDialog.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

namespace {

// Shared by the tests below. It has spaces inside but none at its ends, so a reason typed with
// padding can be compared with it after trimming.
const QString newTeam = QStringLiteral("equipe nova em Qt");

// What a screen reader would be told about the widget, read through Qt's accessibility layer and
// not from the widget's own properties.
QString description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

class ReasonsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void a_reason_given_by_its_key_is_in_the_help_and_one_step()
    {
        // Indexes start at zero while the factors count from one, so F2 is ratings[1] and its
        // reason is reasons[1].
        SpinEdit *f2 = ui.environmental->ratings[1];
        // Taken before the reason exists: the checks then show that exactly one line is added to
        // the help, and that undoing takes exactly that line away.
        const QString help = helpOf(f2);
        typeInto(f2, QStringLiteral("4")); // still being typed
        // Queued before the key press, because the dialog is asked for and answered inside that
        // call. A pending count of zero afterwards shows the answer was used.
        ReasonDialog::setNextAnswer(newTeam);
        QTest::keyClick(f2, Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(ReasonDialog::pendingAnswers(), 0);
        QCOMPARE(mainWindow->model()->details().reasons[1], newTeam.toStdString());
        QCOMPARE(helpOf(f2), help + QStringLiteral("\nMotivo: ") + newTeam);
        QVERIFY(description(f2).endsWith(QStringLiteral("Motivo: ") + newTeam));
        QVERIFY(!helpOf(ui.environmental->ratings[0]).contains(QStringLiteral("Motivo")));
        QVERIFY(mainWindow->document()->hasUnsavedChanges());

        // The rating was settled before the reason: two steps, in that order.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 2);
        // The newest step is the reason, so the first Ctrl+Z removes it and leaves the 4, and the
        // second brings the rating back to 0. With both undone the document counts as unchanged
        // again.
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("alteração do motivo da nota de F2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(mainWindow->model()->details().reasons[1], std::string());
        QCOMPARE(helpOf(f2), help);
        QCOMPARE(f2->text(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f2->text(), QStringLiteral("0"));
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
    }

    void the_rating_field_context_menu_offers_the_reason()
    {
        // T13 is ratings[12] here but reasons[20] below: the reasons form one list, the eight
        // environmental factors first, then the technical ones, so 8 + 12 = 20.
        SpinEdit *t13 = ui.technical->ratings[12];
        t13->setFocus(Qt::TabFocusReason);
        ReasonDialog::setNextAnswer(QStringLiteral("sem acesso de terceiros"));
        QStringList entries;
        // The menu runs its own loop: read it and choose from inside, once it shows.
        QTimer::singleShot(0, t13, [&entries] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                entries << action->text();
            for (QAction *action : menu->actions())
                if (action->text() == QStringLiteral("&Motivo da nota..."))
                    action->trigger();
            // Ends the menu's own loop; sendEvent() below does not return until the menu has
            // closed.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, t13->rect().center(),
                                t13->mapToGlobal(t13->rect().center()));
        QApplication::sendEvent(t13, &event);
        // Checked out here, once the menu is gone; on failure the message lists the entries that
        // were found.
        QVERIFY2(entries.contains(QStringLiteral("&Motivo da nota...")), qPrintable(entries.join(u'|')));
        QVERIFY(entries.size() > 3); // the editing entries stay
        QCOMPARE(mainWindow->model()->details().reasons[20], std::string("sem acesso de terceiros"));
        QVERIFY(helpOf(t13).endsWith(QStringLiteral("\nMotivo: sem acesso de terceiros")));
    }

    void reasons_are_kept_in_the_file()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("motivos.ucp"));
        SpinEdit *t1 = ui.technical->ratings[0];
        ReasonDialog::setNextAnswer(newTeam);
        t1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t1, Qt::Key_F2, Qt::ShiftModifier);
        // Queued ahead of save(), which takes it as the answer to its file dialog.
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->save());

        // Empties the window, so the reason found after open() can only have come from the file.
        mainWindow->document()->newEstimate();
        QVERIFY(!helpOf(t1).contains(QStringLiteral("Motivo")));
        QVERIFY(mainWindow->document()->open(file));
        // T1 follows the eight environmental factors in the shared list, hence index 8.
        QCOMPARE(mainWindow->model()->details().reasons[8], newTeam.toStdString());
        QVERIFY(helpOf(t1).endsWith(QStringLiteral("\nMotivo: ") + newTeam));
        // Loading a file is not a step the user can undo.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
    }

    void the_real_dialog_names_the_factor_and_takes_the_reason()
    {
        SpinEdit *f8 = ui.environmental->ratings[7];
        // Gives the rating a value the dialog has to repeat, checked below as "Nota 3".
        typeInto(f8, QStringLiteral("3"));
        RealDialogs real;
        QString about;
        QString focusedAtStart; // by name: the dialog is gone when it is compared
        // Runs while the key press below is still waiting for the dialog to close. A dialog of
        // another kind is rejected, so that the test goes on to fail in its checks and does not
        // hang.
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<ReasonDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            for (QLabel *label : dialog->findChildren<QLabel *>())
                about += label->text() + u'|';
            focusedAtStart = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("(none)");
            // Padded with two spaces before and one after; the stored reason must come out without
            // them.
            QTest::keyClicks(dialog->reason, QStringLiteral("  ") + newTeam + QStringLiteral(" "));
            QTest::keyClick(dialog->reason, Qt::Key_Return);
        });
        QTest::keyClick(f8, Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QCOMPARE(focusedAtStart, QStringLiteral("Motivo"));
        QVERIFY2(about.contains(QString::fromUtf8(estimate::environmentalFactors[7].label)), qPrintable(about));
        QVERIFY2(about.contains(QStringLiteral("Nota 3")), qPrintable(about));
        QCOMPARE(mainWindow->model()->details().reasons[7], newTeam.toStdString());

        // Cleared in the dialog, the reason goes.
        QString shownReason;
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<ReasonDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            shownReason = dialog->reason->text();
            dialog->reason->selectAll();
            QTest::keyClick(dialog->reason, Qt::Key_Delete);
            QTest::keyClick(dialog->reason, Qt::Key_Return);
        });
        // The key press needs an active window and a focused field again after the first dialog
        // has closed.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        f8->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f8, Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(real.pending(), 0);
        // The dialog opens with the stored reason already in its field; accepting it emptied
        // stores an empty string.
        QCOMPARE(shownReason, newTeam);
        QCOMPARE(mainWindow->model()->details().reasons[7], std::string());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
USECASEPOINT_TEST_MAIN(ReasonsTest)
#include "reasons_test.moc"
