// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate's properties (Arquivo ▸ Propriedades): asked in a dialog, one step
// of the history, the project naming the window, kept in the file.

#include "tests/support/TestSupport.h"
#include "window/EditHistory.h"
#include "window/PropertiesDialog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Puts answers into the properties dialog and follows them out again: into the model's details,
// onto the undo stack, into the window title and the unsaved mark, and through a save and a
// reopening. Some tests queue an answer with setNextAnswer and then trigger the menu entry, so the
// answer has to be queued first. Others drive the dialog the entry opens through RealDialogs, or
// build a PropertiesDialog themselves and read answer(). The empty optional means a cancelled or
// refused dialog, while an empty text or empty hours inside an answer is a value like another.
const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");

// Filled by position: project, estimator, date, notes, and a last field left empty. The date is
// deliberately not in ISO form, so a dialog opened on this value keeps it as written text rather
// than as a picked date.
const estimate::Properties shop {
    "Loja virtual", "Ana Souza", "15/12/2026", "Sem o módulo fiscal.\nRever em março.", {}};

} // namespace

// The slots count on starting from a blank estimate: they compare the undo count with plain 0 or 1
// and the properties with a default-built value. mainWindow and ui come from the base class.
class PropertiesTest : public WindowTestCase
{
    Q_OBJECT

    void askProperties()
    {
        // The entry is found by its exact text, mnemonic ampersand and three dots included, so a
        // changed label ends in the QFAIL below.
        for (QAction *action : ui.menus.file->actions())
            if (action->text() == QStringLiteral("&Propriedades...")) {
                // Callers compare the model right after this helper, so the answer must have been
                // dealt with by the time trigger() returns.
                action->trigger();
                return;
            }
        // QFAIL records the failure and returns from this helper alone; the calling test runs on
        // to its own checks.
        QFAIL("no Propriedades entry");
    }

private slots:
    // One accepted answer changes several fields, yet a single Ctrl+Z must take them back together
    // and a single Ctrl+Y must restore them.
    void properties_accepted_name_the_window_and_are_undone_as_one_step()
    {
        PropertiesDialog::setNextAnswer(shop);
        askProperties();
        // Nothing left in the queue shows that the menu entry really asked the dialog.
        QCOMPARE(PropertiesDialog::pendingAnswers(), 0);
        QCOMPARE(mainWindow->model()->details().properties, shop);
        // windowTitle() gives the text with Qt's "[*]" placeholder still in it; the asterisk is
        // put there for display while the window is modified.
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Loja virtual[*] - ") + programTitle);
        QVERIFY(mainWindow->isWindowModified());
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("alteração das propriedades"));

        // The key goes to whichever widget has the focus, so the undo is reached through the
        // window's shortcuts and not by calling the stack.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(mainWindow->model()->details().properties, estimate::Properties {});
        // With neither a project nor a file to name, the title is the program's alone, without the
        // "[*]" placeholder.
        QCOMPARE(mainWindow->windowTitle(), programTitle);
        // Undone back to where it started, the estimate counts as unsaved no longer.
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(mainWindow->model()->details().properties, shop);
    }

    // Two ways to change nothing: a cancelled dialog, and an accepted one whose answer equals what
    // the model already holds.
    void cancelled_or_unchanged_properties_are_no_step()
    {
        PropertiesDialog::setNextAnswer(std::nullopt);
        askProperties();
        // A default-built value is what a blank estimate has, so this answer is accepted but
        // brings no difference.
        PropertiesDialog::setNextAnswer(estimate::Properties {});
        askProperties();
        // Both answers were taken, so the empty undo stack below is not due to a dialog that was
        // skipped.
        QCOMPARE(PropertiesDialog::pendingAnswers(), 0);
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
    }

    // The title falls back in order: the project's name, then the file's, then the program's title
    // alone. The test walks through the three and checks that a reopened file brings the project
    // back.
    void the_project_names_the_window_before_the_file_and_travels_in_it()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pedidos.ucp"));
        // The name is queued before saveAs() asks for one; the temporary folder and the file in it
        // go when dir leaves scope.
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());
        // A saved estimate without a project shows its file's name, here without the folder.
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("pedidos.ucp[*] - ") + programTitle);

        // "[*]" in a name is shown as written, not taken for the mark.
        estimate::Properties marked = shop;
        marked.project = "Loja [*] virtual";
        PropertiesDialog::setNextAnswer(marked);
        askProperties();
        // Qt reads a doubled "[*][*]" as a literal "[*]", so the name's mark is doubled and the
        // single one after "virtual" remains the placeholder for unsaved changes.
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Loja [*][*] virtual[*] - ") + programTitle);
        // No file name is queued this time: the estimate has had one since saveAs().
        QVERIFY(mainWindow->document()->save());
        QVERIFY(!mainWindow->isWindowModified());

        // Empties the model first, so that what is compared after open() can have come from the
        // file alone.
        mainWindow->document()->newEstimate();
        QCOMPARE(mainWindow->model()->details().properties, estimate::Properties {});
        QCOMPARE(mainWindow->windowTitle(), programTitle);
        QVERIFY(mainWindow->document()->open(file));
        // The whole value is compared, which takes in the line break in the notes and the accented
        // letters.
        QCOMPARE(mainWindow->model()->details().properties, marked);
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Loja [*][*] virtual[*] - ") + programTitle);
        // Opening a file is not an edit: there must be nothing to undo afterwards.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
    }

    // The hours live in the effort part of the details, apart from the properties, though the
    // dialog answers both together. The test takes them through one undo step, a change of name, a
    // file, an emptying and an undo.
    void actual_effort_is_one_step_and_travels_in_the_file()
    {
        // 1250.5 has an exact binary form, so the comparisons here can ask for equality, even
        // after the trip through the file.
        PropertiesDialog::setNextAnswer(PropertiesDialog::Answer {shop, 1250.5L});
        askProperties();
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::optional<long double>(1250.5L));
        QCOMPARE(mainWindow->model()->details().properties, shop);
        // Properties and hours both changed, and they still count as one step.
        QCOMPARE(mainWindow->model()->undoStack()->count(), 1);
        QVERIFY(mainWindow->isWindowModified());

        // Properties alone leave the hours as they are.
        estimate::Properties renamed = shop;
        renamed.project = "Loja nova";
        // A bare Properties is queued here, without the hours an Answer carries.
        PropertiesDialog::setNextAnswer(renamed);
        askProperties();
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::optional<long double>(1250.5L));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("concluido.ucp"));
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());
        mainWindow->document()->newEstimate();
        // A new estimate starts without hours, so the value seen after open() is the file's.
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::nullopt);
        QVERIFY(mainWindow->document()->open(file));
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::optional<long double>(1250.5L));

        // Emptied: the project is not finished after all; undone, finished again.
        PropertiesDialog::setNextAnswer(PropertiesDialog::Answer {renamed, std::nullopt});
        askProperties();
        // Empty hours inside an Answer clear the value, unlike the bare Properties above, which
        // left it alone.
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::nullopt);
        // The properties in this answer are the ones the file held, so the hours alone account for
        // the change.
        QVERIFY(mainWindow->isWindowModified());
        ui.undo();
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::optional<long double>(1250.5L));
        // The undo leads back to the state just opened, which is the saved one.
        QVERIFY(!mainWindow->isWindowModified());
    }

    // Qt Test runs the test of the same name once for each row added here. The accepted column is
    // needed beside the hours because 0 stands both for a refused text and for an accepted empty
    // field.
    void actual_effort_reads_with_the_separator_and_refuses_what_is_no_positive_number_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("hours"); // 0: none
        QTest::newRow("point") << false << "1250.5" << true << 1250.5;
        QTest::newRow("comma") << true << "1250,5" << true << 1250.5;
        QTest::newRow("blanks around") << false << " 800 " << true << 800.0;
        // Leaving the field empty is a valid answer, that of a project without actual hours,
        // whereas a typed zero is refused.
        QTest::newRow("empty: not finished") << false << "" << true << 0.0;
        QTest::newRow("zero") << false << "0" << false << 0.0;
        QTest::newRow("negative") << false << "-3" << false << 0.0;
        QTest::newRow("a word") << false << "doze" << false << 0.0;
        // The same text is accepted in the "comma" row: what counts is the separator in force, and
        // this row keeps the point.
        QTest::newRow("the other separator") << false << "1250,5" << false << 0.0;
        // Beyond the range of even an 80-bit long double, whose largest value is near 1.19e4932.
        QTest::newRow("too large to hold") << false << "1e99999" << false << 0.0;
    }
    // The dialog is built directly and its OK button clicked without being shown. An accepted text
    // must close it with the hours in the answer; a refused one must leave it unaccepted, show the
    // problem and give no answer.
    void actual_effort_reads_with_the_separator_and_refuses_what_is_no_positive_number()
    {
        QFETCH(bool, comma);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, hours);
        // The switch comes before the dialog is built, so that the dialog starts out under the
        // separator being tested.
        if (comma)
            switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The window is the parent, but the dialog is a local: it is destroyed first and takes
        // itself off the parent's list of children.
        PropertiesDialog dialog({shop, std::nullopt}, mainWindow.get());
        dialog.actualHours->setText(typed);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        // A dialog that was not finished keeps the result 0, which is Rejected, so a refusal
        // compares as false here.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // isHidden() and not isVisible(): in a dialog that is not shown every child is invisible,
        // while isHidden() tells whether the label itself is hidden.
        QCOMPARE(dialog.problem->isHidden(), accepted);
        if (!accepted) {
            QVERIFY(dialog.problem->text().startsWith(QStringLiteral("O esforço real deve")));
            // A refused text must not be taken for empty hours: there is no answer at all, not
            // even the properties.
            QCOMPARE(dialog.answer(), std::nullopt);
            return;
        }
        // The hours of the accepted rows, 1250.5 and 800, are exact as double, so widening them
        // loses nothing.
        const PropertiesDialog::Answer expected {
            shop, hours > 0 ? std::optional<long double>(static_cast<long double>(hours)) : std::nullopt};
        QCOMPARE(dialog.answer(), std::optional(expected));
    }

    // The counterpart of reading: a number held as 1250.5 must be written with the comma in
    // Brazil, or accepting the dialog untouched would refuse its own text.
    void actual_effort_is_shown_with_the_separator_of_the_moment()
    {
        switchLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        PropertiesDialog dialog({shop, 1250.5L}, mainWindow.get());
        QCOMPARE(dialog.actualHours->text(), QStringLiteral("1250,5"));
        QCOMPARE(dialog.actualHours->accessibleName(), QStringLiteral("Esforço real em horas"));
    }

    // Goes through the dialog the menu entry opens. The user types 0, is refused, corrects it to
    // 640 and is accepted, without the dialog closing in between.
    void the_real_dialog_keeps_a_refused_effort_open_until_it_is_corrected()
    {
        RealDialogs real;
        QString refusal;
        bool stayedOpen = false;
        // The handler only notes what it sees. The comparisons wait until it is over, since a
        // failed QVERIFY inside the lambda would merely leave the lambda.
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<PropertiesDialog *>(shown);
            // Any other dialog is rejected so that the run can go on; stayedOpen then remains
            // false and fails the test below.
            if (!dialog) {
                shown->reject();
                return;
            }
            QTest::keyClicks(dialog->actualHours, QStringLiteral("0"));
            // Return in the field stands for the default button, so the refused text takes the
            // same route as a click on OK.
            QTest::keyClick(dialog->actualHours, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            refusal = dialog->problem->text();
            dialog->actualHours->clear();
            QTest::keyClicks(dialog->actualHours, QStringLiteral("640"));
            QTest::keyClick(dialog->actualHours, Qt::Key_Return);
        });
        askProperties();
        // The handler has been used up, which shows that a dialog did open.
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QVERIFY(stayedOpen);
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(mainWindow->model()->details().effort.actualHours, std::optional<long double>(640));
    }

    // A stored text is a picked date only if it is a full ISO date the picker can show; any other
    // text is kept as written, with the picker at "sem data". The rows cover both sides and the
    // texts that nearly qualify.
    void the_date_is_kept_in_iso_form_and_a_written_one_as_it_was_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown"); // what the picker shows
        QTest::addColumn<bool>("written"); // whether the written date's field is there
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        const QLocale states(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("picked, in Brazil") << brazil << "2026-12-15"
                                           << "15/12/2026" << false;
        // The day and month follow the locale's order, and the year has four digits although the
        // short form in the States has two.
        QTest::newRow("picked, in the States, the year in full") << states << "2026-03-05"
                                                                 << "3/5/2026" << false;
        QTest::newRow("none") << brazil << ""
                              << "sem data" << false;
        // The locale would allow this reading, yet the text is not turned into a date: one that
        // could mean two days elsewhere stays as it was written.
        QTest::newRow("typed as a Brazilian writes it") << brazil << "15/12/2026"
                                                        << "sem data" << true;
        QTest::newRow("a word") << brazil << "dezembro"
                                << "sem data" << true;
        QTest::newRow("blanks around, kept") << brazil << " dezembro "
                                             << "sem data" << true;
        // It has the ISO shape but names no day of the calendar, so it is not corrected to a
        // neighbouring one.
        QTest::newRow("no such day") << brazil << "2026-02-30"
                                     << "sem data" << true;
        QTest::newRow("a time after it") << brazil << "2026-12-15T10:00"
                                         << "sem data" << true;
        // The picker's minimum is the value that shows as "sem data", so a stored date equal to it
        // could not be told from none; it is kept as written text.
        QTest::newRow("the picker's own minimum") << brazil << "0100-01-01"
                                                  << "sem data" << true;
    }
    // Each stored text is opened under its locale and accepted untouched, and the answer must
    // equal what went in.
    void the_date_is_kept_in_iso_form_and_a_written_one_as_it_was()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, written);
        switchLocale(locale);
        estimate::Properties properties = shop;
        properties.date = stored.toStdString();
        PropertiesDialog dialog({properties, std::nullopt}, mainWindow.get());
        QVERIFY(dialog.date->calendarPopup());
        QCOMPARE(dialog.date->text(), shown);
        // The field for a written date exists only when there is such a text; otherwise the
        // pointer is null, and the checks inside the branch below must be skipped.
        QCOMPARE(dialog.writtenDate != nullptr, written);
        if (written) {
            QCOMPARE(dialog.writtenDate->text(), stored);
            QVERIFY(dialog.writtenDate->isEnabled());
        }
        // Accepted untouched, the date is what the file held, byte for byte.
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.answer(), std::optional(PropertiesDialog::Answer {properties, std::nullopt}));
    }

    // Two sources compete for the date: the picker and the written text. A picked date wins and
    // disables the written field; back at "sem data" the written text counts again.
    void a_picked_date_takes_the_written_ones_place_and_sem_data_gives_it_back()
    {
        estimate::Properties properties = shop;
        properties.date = "dezembro";
        PropertiesDialog dialog({properties, std::nullopt}, mainWindow.get());
        QVERIFY(dialog.writtenDate);
        dialog.date->setDate(QDate(2026, 12, 15)); // as the calendar does
        QVERIFY(!dialog.writtenDate->isEnabled());
        // answer() can be read before the dialog is accepted, and gives the picked date in ISO
        // form.
        QCOMPARE(dialog.answer()->properties.date, std::string("2026-12-15"));

        dialog.noDate->click();
        QCOMPARE(dialog.date->text(), QStringLiteral("sem data"));
        QVERIFY(dialog.writtenDate->isEnabled());
        // The written text survived being set aside: "dezembro" comes back unchanged.
        QCOMPARE(dialog.answer()->properties.date, std::string("dezembro"));
        // Emptied by hand, the date is none.
        dialog.writtenDate->clear();
        QCOMPARE(dialog.answer()->properties.date, std::string());

        properties.date = "2026-12-15";
        // Opened on an ISO date there is no written text to fall back on, so taking the date away
        // leaves the empty string.
        PropertiesDialog picked({properties, std::nullopt}, mainWindow.get());
        picked.noDate->click();
        QCOMPARE(picked.answer()->properties.date, std::string());
    }

    // While there is no date the picker internally stands at its minimum, centuries back. The test
    // checks that this does not show: the calendar opens on today, and the first step with the
    // arrow key lands on today.
    void from_no_date_the_picker_starts_at_today()
    {
        const QDate today = QDate::currentDate();
        PropertiesDialog dialog({{"Loja virtual", "", "", "", {}}, std::nullopt}, mainWindow.get());
        // Unlike the dialogs of the other tests this one has to be on screen, because the calendar
        // is a popup and takes real clicks and keys.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The calendar opens on this month rather than on the minimum's.
        QCalendarWidget *calendar = dialog.date->calendarWidget();
        // Four pixels in from the right edge, at half height, is the arrow that drops the calendar
        // down.
        QTest::mouseClick(dialog.date, Qt::LeftButton, {}, QPoint(dialog.date->width() - 4, dialog.date->height() / 2));
        // The popup may come up only after some events are handled, so the check is repeated until
        // it holds or times out.
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->yearShown(), today.year());
        QCOMPARE(calendar->monthShown(), today.month());
        QCOMPARE(calendar->selectedDate(), today);
        // Offered, not picked: closed with Escape, there is still no date; Enter picks it.
        QTest::keyClick(calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        // Today was selected in the calendar, but the selection alone must not become the
        // estimate's date.
        QCOMPARE(dialog.answer()->properties.date, std::string());
        QTest::mouseClick(dialog.date, Qt::LeftButton, {}, QPoint(dialog.date->width() - 4, dialog.date->height() / 2));
        QTRY_VERIFY(calendar->isVisible());
        auto *days = calendar->findChild<QTableView *>(); // the calendar's grid takes its keys
        QVERIFY(days);
        // Starts from today, so one step to the right and Return pick tomorrow, as compared below.
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(dialog.answer()->properties.date, today.addDays(1).toString(Qt::ISODate).toStdString());
        dialog.noDate->click();
        // A step from no date lands on today, not on the day after the minimum.
        QCOMPARE(dialog.date->text(), QStringLiteral("sem data"));
        // The focus is moved away first; otherwise Alt+D could seem to work by finding the date
        // field already focused.
        dialog.project->setFocus();
        QTest::keyClick(dialog.project, Qt::Key_D, Qt::AltModifier); // "&Data:"
        QVERIFY(dialog.date->hasFocus());
        QTest::keyClick(dialog.date, Qt::Key_Up);
        QCOMPARE(dialog.date->date(), today);
        // Now that there is a date, the same key steps by one day, from today to tomorrow.
        QTest::keyClick(dialog.date, Qt::Key_Up);
        QCOMPARE(dialog.answer()->properties.date, today.addDays(1).toString(Qt::ISODate).toStdString());
    }

    // A date outside the ISO form must not be rewritten by merely opening the dialog and accepting
    // it, for that would count as an edit.
    void a_written_date_left_alone_is_no_step()
    {
        RealDialogs real;
        estimate::Properties old = shop;
        old.date = "15/12/2026";
        PropertiesDialog::setNextAnswer(old);
        askProperties();
        // Forgets the step that put the properties in place, so that a count of 0 afterwards means
        // the second visit added none.
        mainWindow->model()->undoStack()->clear();
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<PropertiesDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            // Return in the project's field accepts the dialog with nothing touched.
            QTest::keyClick(dialog->project, Qt::Key_Return);
        });
        askProperties();
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QCOMPARE(mainWindow->model()->details().properties, old);
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
    }

    // Types into the dialog as a user would and compares the whole result. The start of the dialog
    // is noted too: which field has the focus and what date is proposed.
    void the_real_dialog_takes_what_the_user_writes()
    {
        RealDialogs real;
        QString proposedDate;
        QString focusedAtStart; // by name: the dialog is gone when it is compared
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<PropertiesDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            proposedDate = dialog->date->text();
            focusedAtStart = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("(none)");
            QTest::keyClicks(dialog->project, QStringLiteral("Loja virtual"));
            QTest::keyClicks(dialog->estimator, QStringLiteral("Ana Souza"));
            dialog->date->setFocus();
            QTest::keyClick(dialog->date, Qt::Key_Up); // from no date, today
            QTest::keyClicks(dialog->notes, QStringLiteral("Sem o modulo fiscal."));
            // In the notes Return breaks the line and does not accept the dialog, which is why the
            // closing Return goes to the project's field.
            QTest::keyClick(dialog->notes, Qt::Key_Return);
            QTest::keyClicks(dialog->notes, QStringLiteral("Rever em abril."));
            QTest::keyClick(dialog->project, Qt::Key_Return); // the default button, OK
        });
        askProperties();
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QCOMPARE(proposedDate, QStringLiteral("sem data")); // an estimate without a date is not given one
        QCOMPARE(focusedAtStart, QStringLiteral("Projeto"));
        estimate::Properties typed = shop;
        // Today is what the one Up key gave; the project and the estimator were typed just as shop
        // has them.
        typed.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
        typed.notes = "Sem o modulo fiscal.\nRever em abril."; // the test's keys are ASCII
        QCOMPARE(mainWindow->model()->details().properties, typed);
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the moc output has to be included
// here, after the declaration.
USECASEPOINT_TEST_MAIN(PropertiesTest)
#include "properties_test.moc"
