// The estimate's properties (Arquivo ▸ Propriedades): asked in a dialog, one step
// of the history, the project naming the window, kept in the file.

#include "tests/support/TestSupport.h"
#include "window/PropertiesDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// The title with neither a project nor a file. With one of them, its name and "[*] - " go in
// front.
const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");

// The line break and accents in the notes make the comparisons cover more than one line of plain
// ASCII.
const estimate::Properties shop {"Loja virtual", "Ana Souza", "15/12/2026", "Sem o módulo fiscal.\nRever em março."};

} // namespace

// Apart from the last slot, the answers are queued with setNextAnswer before the menu entry is
// triggered, and no dialog is filled in by hand. The window is then checked through its details,
// its title and its undo stack.
class PropertiesTest : public WindowTestCase
{
    Q_OBJECT

    void askProperties()
    {
        for (QAction *action : form->menus.file->actions())
            if (action->text() == QStringLiteral("&Propriedades...")) {
                // Triggers the entry itself, so the tests go the way of the menu and not straight
                // to the dialog. The return keeps a found entry from reaching the failure below.
                action->trigger();
                return;
            }
        // QFAIL marks the test as failed but returns only from this helper, so the calling slot
        // goes on to its own checks.
        QFAIL("no Propriedades entry");
    }

private slots:
    void properties_accepted_name_the_window_and_are_undone_as_one_step()
    {
        PropertiesDialog::setNextAnswer(shop);
        askProperties();
        // An answer still pending would mean that the dialog was never asked for.
        QCOMPARE(PropertiesDialog::pendingAnswers(), 0);
        QCOMPARE(form->details().properties, shop);
        // windowTitle() returns the text with Qt's "[*]" placeholder still in it. The mark itself
        // is checked through isWindowModified().
        QCOMPARE(form->windowTitle(), QStringLiteral("Loja virtual[*] - ") + programTitle);
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->undoStack->undoText(), QStringLiteral("alteração das propriedades"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // A single Ctrl+Z clears the project, estimator, date and notes together.
        QCOMPARE(form->details().properties, estimate::Properties {});
        QCOMPARE(form->windowTitle(), programTitle);
        QVERIFY(!form->document()->hasUnsavedChanges());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->details().properties, shop);
    }

    void cancelled_or_unchanged_properties_are_no_step()
    {
        PropertiesDialog::setNextAnswer(std::nullopt);
        askProperties();
        // Accepts the same empty properties the estimate already has. Like the cancelled answer
        // before it, this must push nothing, or the user would get an undo that changes nothing.
        PropertiesDialog::setNextAnswer(estimate::Properties {});
        askProperties();
        QCOMPARE(PropertiesDialog::pendingAnswers(), 0);
        QCOMPARE(form->undoStack->count(), 0);
        QVERIFY(!form->document()->hasUnsavedChanges());
    }

    void the_project_names_the_window_before_the_file_and_travels_in_it()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pedidos.ucp"));
        FileDialog::setNextFileName(file);
        QVERIFY(form->document()->saveAs());
        // Without a project the file's name stands in the title. Once a project is given below, it
        // takes that place.
        QCOMPARE(form->windowTitle(), QStringLiteral("pedidos.ucp[*] - ") + programTitle);

        // "[*]" in a name is shown as written, not taken for the mark.
        estimate::Properties marked = shop;
        marked.project = "Loja [*] virtual";
        PropertiesDialog::setNextAnswer(marked);
        askProperties();
        // Qt shows a doubled "[*]" as a literal one, so the project's own is written twice, and
        // the single one at the end remains the place of the mark.
        QCOMPARE(form->windowTitle(), QStringLiteral("Loja [*][*] virtual[*] - ") + programTitle);
        QVERIFY(form->document()->save());
        QVERIFY(!form->isWindowModified());

        // Clears the properties first, so that what is compared after opening can only have come
        // from the file.
        form->document()->newEstimate();
        QCOMPARE(form->details().properties, estimate::Properties {});
        QCOMPARE(form->windowTitle(), programTitle);
        QVERIFY(form->document()->open(file));
        QCOMPARE(form->details().properties, marked);
        QCOMPARE(form->windowTitle(), QStringLiteral("Loja [*][*] virtual[*] - ") + programTitle);
        QCOMPARE(form->undoStack->count(), 0);
    }

    void the_real_dialog_takes_what_the_user_writes()
    {
        RealDialogs real;
        QString proposedDate;
        QString focusedAtStart; // by name: the dialog is gone when it is compared
        // The handler has to be set before the entry is triggered. It captures the two strings by
        // reference, so they must outlive the dialog.
        real.answer([&](QDialog *shown) {
            auto *dialog = qobject_cast<PropertiesDialog *>(shown);
            if (!dialog) {
                // A dialog of another kind is closed, so it does not stay open waiting for input,
                // and the comparisons below then fail.
                shown->reject();
                return;
            }
            proposedDate = dialog->date->text();
            focusedAtStart = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("(none)");
            QTest::keyClicks(dialog->project, QStringLiteral("Loja virtual"));
            QTest::keyClicks(dialog->estimator, QStringLiteral("Ana Souza"));
            // The field already holds a proposed date. Selecting it makes the typed one replace it
            // and not join it.
            dialog->date->selectAll(); // as Tab leaves it
            QTest::keyClicks(dialog->date, QStringLiteral("15/12/2026"));
            QTest::keyClicks(dialog->notes, QStringLiteral("Sem o modulo fiscal."));
            // In the notes Return starts a new line, while in the single-line project field it
            // accepts the dialog, so the last key goes there.
            QTest::keyClick(dialog->notes, Qt::Key_Return);
            QTest::keyClicks(dialog->notes, QStringLiteral("Rever em abril."));
            QTest::keyClick(dialog->project, Qt::Key_Return); // the default button, OK
        });
        askProperties();
        QCOMPARE(real.pending(), 0);
        QCOMPARE(real.unexpected(), QStringList());
        QCOMPARE(proposedDate, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(focusedAtStart, QStringLiteral("Projeto"));
        // Project, estimator and date are typed just as in shop, so only the notes need changing
        // for the comparison.
        estimate::Properties typed = shop;
        typed.notes = "Sem o modulo fiscal.\nRever em abril."; // the test's keys are ASCII
        QCOMPARE(form->details().properties, typed);
    }
};

USECASEPOINT_TEST_MAIN(PropertiesTest)
#include "properties_test.moc"
