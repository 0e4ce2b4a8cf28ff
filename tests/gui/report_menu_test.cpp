// SPDX-License-Identifier: GPL-3.0-or-later
// The report from the window: its entries in Arquivo and Editar, reached by the
// keyboard and the mouse; the exported PDF read back against the window's fields;
// the clipboard summary parsed back; a failed export; the print dialogs closed.

#include "estimatefile/estimatefile.h"
#include "tests/gui/PdfText.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReportSample.h"
#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

using estimate::Field;

namespace {

// How the user reaches an entry.
enum class Gesture { Keys, Mouse, Shortcut };

// Writes decimals with a comma; the tests that switch to it check that the report and the summary
// follow the window's separator.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

} // namespace

// Lets both enums travel in a QVariant, which QTest's data columns and QFETCH rely on. The macro
// has to stand at global scope, after the types are complete.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(MessageBox::Result)

class ReportMenuTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> spins() const
    {
        // The order of this list matters: typeSampleEstimate() pairs it with its values by
        // position.
        const auto inputs = ui.inputFields();
        return QList<SpinEdit *>(inputs.begin(), inputs.end());
    }

    // Types the sample estimate's inputs and chooses its method.
    void typeSampleEstimate()
    {
        // Only the inputs are used here, and they are whole numbers, so the separator passed makes
        // no difference to what is typed.
        const estimate::Inputs inputs = sampleReport(U'.').inputs;
        QStringList values;
        // A generic lambda, so that lists of different types and lengths can go through the same
        // loop. The calls below must follow the order of spins(): actors, use cases,
        // environmental, technical.
        const auto add = [&](const auto &list) {
            for (std::int32_t value : list)
                values << QString::number(value);
        };
        add(inputs.actors);
        add(inputs.useCases);
        add(inputs.environmental);
        add(inputs.technical);
        typeAll(spins(), values);
        // The button is picked by a fixed text, so this stops the helper if the sample ever moves
        // to another method, before the wrong one is chosen.
        QCOMPARE(inputs.method, estimate::Method::Adaptado);
        for (QRadioButton *button : ui.useCases->method->findChildren<QRadioButton *>())
            if (button->text() == QLatin1String("Adaptado"))
                click(button);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        // The method's button was clicked last; this puts the focus in an input field, where the
        // tests send their next keys.
        spins().last()->setFocus();
    }

    // Collects the text shown in each result field into a sheet, so that comparing it with an
    // expected sheet compares the exact texts, decimal separator included. Fields are numbered
    // from 1 to fieldCount, not from 0.
    estimate::Sheet windowSheet() const
    {
        estimate::Sheet sheet;
        for (int number = 1; number <= estimate::fieldCount; ++number)
            sheet.setText(estimate::fieldAt(number), ui.resultField(estimate::fieldAt(number))->text().toStdString());
        return sheet;
    }

    // The results the window marks out of date (never calculated ones too).
    QSet<Field> staleFields() const
    {
        QSet<Field> stale;
        for (int number = 1; number <= estimate::fieldCount; ++number)
            if (ui.resultField(estimate::fieldAt(number))->isStale())
                stale << estimate::fieldAt(number);
        return stale;
    }

    // The text has to match in full, with its "&" and its dots; the result is null when no entry
    // has it.
    QAction *entry(QMenu *menu, const QString &text) const
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Picks an entry as the user would: Alt and the menu's letter, then the entry's
    // letter; or two clicks; or the entry's own shortcut, typed where the focus is.
    void pick(Gesture gesture, QMenu *menu, const QString &text)
    {
        // Looked up first, so a missing entry is reported by its text. Dialogs that the entry
        // opens run inside the events sent below, so their answers must be queued before pick() is
        // called.
        QAction *action = entry(menu, text);
        QVERIFY2(action, qPrintable(text));
        switch (gesture) {
        case Gesture::Keys: {
            // mnemonic() turns "&Arquivo" into Alt+A. Only the key is taken from it, as the
            // modifier is given to keyClick separately.
            const QKeySequence menuKey = QKeySequence::mnemonic(menu->title());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(menuKey[0].key()), Qt::AltModifier);
            QCOMPARE(QApplication::activePopupWidget(), menu);
            // Inside an open menu the letter works alone, without Alt.
            QTest::keyClick(menu, Qt::Key(QKeySequence::mnemonic(text)[0].key()));
            break;
        }
        case Gesture::Mouse:
            // The menu's place in the bar is asked of the bar itself, in the bar's own
            // coordinates, so the click does not depend on text widths or style.
            QTest::mouseClick(ui.menuBar, Qt::LeftButton, {}, ui.menuBar->actionGeometry(menu->menuAction()).center());
            QCOMPARE(QApplication::activePopupWidget(), menu);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            break;
        case Gesture::Shortcut:
            // An entry that has lost its shortcut fails here, not later as a dialog that never
            // came.
            QVERIFY(!action->shortcut().isEmpty());
            QTest::keySequence(QApplication::focusWidget(), action->shortcut());
            break;
        }
        // Whichever way the entry was reached, no menu may be left open, or it would take the keys
        // that the test sends next.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Answers the file dialog ahead of time with `chosen`, and the box that
    // follows it with `thenBox` if one should; checks how the dialog was asked.
    void exportThroughTheMenu(Gesture gesture, const QString &chosen, const QString &suggested,
                              MessageBox::Result thenBox = MessageBox::NoResult)
    {
        // Both answers are set before the entry is picked, since the dialog and the box come up
        // while pick() is still running.
        FileDialog::setNextFileName(chosen);
        if (thenBox != MessageBox::NoResult)
            MessageBox::setNextAnswer(thenBox);
        pick(gesture, ui.menus.file, QStringLiteral("&Exportar PDF..."));
        // Exactly one request is expected, so nothing earlier in the same test may have asked for
        // a file.
        QCOMPARE(FileDialog::asked().size(), 1);
        const FileDialog::Request &asked = FileDialog::asked().first();
        QCOMPARE(asked.title, QStringLiteral("Exportar PDF"));
        QCOMPARE(asked.filter, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(asked.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(asked.defaultSuffix, QStringLiteral("pdf"));
        // The full path offered at the start, folder included, and not the one that was chosen.
        QCOMPARE(asked.selected, suggested);
    }

private slots:
    void menus_hold_the_report_entries_and_no_shortcut_twice()
    {
        QStringList titles;
        for (QAction *action : ui.menuBar->actions())
            titles << action->text();
        // Only the first two menus are fixed; others may follow them.
        QCOMPARE(titles.mid(0, 2), (QStringList {QStringLiteral("&Arquivo"), QStringLiteral("&Editar")}));
        QCOMPARE(ui.menus.edit->objectName(), QStringLiteral("MenuEditar"));

        QStringList arquivo;
        for (QAction *action : ui.menus.file->actions())
            arquivo << (action->isSeparator() ? QStringLiteral("-") : action->text());
        const QStringList tail {QStringLiteral("-"),
                                QStringLiteral("&Visualizar impressão..."),
                                QStringLiteral("&Imprimir..."),
                                QStringLiteral("&Exportar PDF..."),
                                QStringLiteral("-"),
                                QStringLiteral("Sai&r")};
        // Compares the end of the menu only, so entries added above the report's do not disturb
        // this test. The edit menu below is compared whole.
        QCOMPARE(arquivo.mid(arquivo.size() - tail.size()), tail);
        QCOMPARE(entry(ui.menus.file, QStringLiteral("&Imprimir..."))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QStringList editar;
        for (QAction *action : ui.menus.edit->actions())
            editar << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(editar,
                 (QStringList {QStringLiteral("&Desfazer"), QStringLiteral("&Refazer"), QStringLiteral("-"),
                               QStringLiteral("&Copiar resumo"), QStringLiteral("&Atores e casos de uso...")}));
        QCOMPARE(entry(ui.menus.edit, QStringLiteral("&Copiar resumo"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

        QStringList shortcuts;
        for (QAction *menu : ui.menuBar->actions())
            for (QAction *action : menu->menu()->actions())
                for (const QKeySequence &shortcut : action->shortcuts())
                    shortcuts << shortcut.toString();
        // Removing duplicates changes the list only if a shortcut occurs twice: with two entries
        // on Ctrl+P, one would be dropped and the lists would differ.
        QStringList unique = shortcuts;
        unique.removeDuplicates();
        QCOMPARE(shortcuts, unique);
    }

    void exported_pdf_shows_every_field_as_the_window_does_data()
    {
        // The name typed and the name written are separate columns: a bare "estimativa" gains
        // ".pdf", while an ending already there in capitals is kept as typed.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("estimateFile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("computeAll");
        // clang-format off
        QTest::newRow("comma, by keys, no file, .pdf added") << true << Gesture::Keys << QString() << "estimativa"
                                                            << "estimativa.pdf" << true;
        QTest::newRow("point, by mouse, named file, .PDF kept") << false << Gesture::Mouse << "loja.ucp"
                                                               << "Relatório.PDF" << "Relatório.PDF" << true;
        QTest::newRow("only the actors computed") << true << Gesture::Keys << QString() << "parcial.pdf"
                                                  << "parcial.pdf" << false;
        // clang-format on
    }
    void exported_pdf_shows_every_field_as_the_window_does()
    {
        QFETCH(bool, comma);
        QFETCH(Gesture, gesture);
        QFETCH(QString, estimateFile);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, computeAll);
        if (comma)
            switchLocale(brazil);
        const char32_t separator = comma ? U',' : U'.';
        // The report is named after the estimate's file, once it has one.
        QTemporaryDir estimateDir;
        // An empty estimate is saved and opened just to give the document a file name.
        if (!estimateFile.isEmpty()) {
            const QString path = estimateDir.filePath(estimateFile);
            QCOMPARE(estimatefile::save(path, estimate::Inputs {}, estimate::Sheet {}), QString());
            QVERIFY(mainWindow->document()->open(path));
        }
        // Comes after the file is opened, because loading replaces what the fields hold.
        typeSampleEstimate();
        // F9 calculates everything; Ctrl+1 calculates the actors alone, which leaves the other
        // results empty for the report to mark.
        QTest::keyClick(QApplication::focusWidget(), computeAll ? Qt::Key_F9 : Qt::Key_1,
                        computeAll ? Qt::NoModifier : Qt::ControlModifier);
        const estimate::Sheet shown = windowSheet();
        if (computeAll) {
            QCOMPARE(shown, sampleReport(separator).sheet);
        } else {
            // The actors' total is there and a later result is not, which shows that the partial
            // case really is partial.
            QCOMPARE(shown.text(Field::Tpnaa), sampleReport(separator).sheet.text(Field::Tpnaa));
            QCOMPARE(shown.text(Field::Fca), std::string());
        }

        QTemporaryDir dir;
        // Without a file the suggestion is a fixed name in the home folder. With one it sits
        // beside the estimate under the same base name, so "loja.ucp" suggests "loja.pdf".
        const QString suggested = estimateFile.isEmpty() ? QDir::home().filePath(QStringLiteral("estimativa.pdf"))
                                                         : estimateDir.filePath(QStringLiteral("loja.pdf"));
        // Results left uncalculated are asked about first; going on as they are, the page marks them.
        if (!computeAll)
            MessageBox::setNextAnswer(MessageBox::AsIs);
        exportThroughTheMenu(gesture, dir.filePath(typed), suggested);
        // Comparing the whole listing checks the final name and also that no second file was
        // written under another one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {written});

        const QStringList lines = pdftext::lines(dir.filePath(written));
        // The page is checked against the texts and the stale marks read from the window, not
        // against the sample, so it also holds for the partly calculated row.
        pdftext::verifyEveryField(lines, shown, separator, staleFields());
        // A check that fails inside a helper returns from the helper only; without this the test
        // would carry on and pile up further failures.
        if (QTest::currentTestFailed())
            return;
        const QString title
            = estimateFile.isEmpty() ? QStringLiteral("Estimativa sem nome") : QStringLiteral("loja.ucp");
        QVERIFY2(pdftext::hasLineWith(lines, title), qPrintable(title));
        // Compares two truths, so the note has to be on the page when results are missing and
        // absent when all are calculated. On failure the last eight lines of the page are printed.
        QVERIFY2(pdftext::hasLineWith(lines, QStringLiteral("— não calculado")) == !computeAll,
                 qPrintable(lines.mid(lines.size() - 8).join(QLatin1Char('\n'))));
    }

    void failed_export_shows_the_box_and_leaves_no_file()
    {
        typeSampleEstimate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QTemporaryDir dir;
        // The folder "sumiu" is never created, so the file cannot be opened for writing at all.
        const QString path = dir.filePath(QStringLiteral("sumiu/estimativa.pdf"));
        exportThroughTheMenu(Gesture::Keys, path, QDir::home().filePath(QStringLiteral("estimativa.pdf")),
                             MessageBox::Ok);

        QCOMPARE(MessageBox::shown().size(), 1);
        const SeenBox &box = MessageBox::shown().first();
        QCOMPARE(box.title, QStringLiteral("Exportar PDF"));
        // Only the beginning is compared; what follows the colon is left open.
        QVERIFY2(box.text.startsWith(QStringLiteral("Não foi possível exportar «%1»: ").arg(path)),
                 qPrintable(box.text));
        QVERIFY(box.hasIcon);
        QCOMPARE(box.buttons, QStringList {QStringLiteral("OK")});
        // Folders and hidden files are listed too, so neither a created "sumiu" nor a leftover
        // temporary file would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Writing stops partway, as on a full disk: the process's file size limit is set
    // below the PDF's size for the one export. The PDF that was there stays.
    void an_export_that_fails_while_writing_keeps_the_old_pdf_and_says_so()
    {
        typeSampleEstimate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entregue.pdf"));
        // Stands for an earlier export; its exact bytes are compared after the failure.
        const QByteArray old("%PDF-1.4 old");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        {
            // The limit, in bytes, lasts as long as this object. The block ends it before the
            // checks below, so they run under normal conditions.
            const FileSizeLimit full(1024);
            QVERIFY(full.active());
            exportThroughTheMenu(Gesture::Keys, path, QDir::home().filePath(QStringLiteral("estimativa.pdf")),
                                 MessageBox::Ok);
        }
        QCOMPARE(MessageBox::shown().size(), 1);
        // The whole text is compared here, because the cause given is the program's own wording.
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("Não foi possível exportar «%1»: a gravação parou antes do fim.").arg(path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        // The old file must be the only one left: the partly written data may not stay beside it,
        // not even as a hidden file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("entregue.pdf")));
    }

    void a_bare_name_over_an_existing_pdf_asks_before_replacing_it()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("entregue.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Typed without its ending, the name does not exist on disk. It meets the old file only
        // once ".pdf" is added, and the question has to be about that final name.
        const QString typed = dir.filePath(QStringLiteral("entregue"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); // nothing to ask about first
        // The real dialog, whose own question guards the old file.
        RealDialogs dialogs;
        QStringList filters;
        bool stayedOpen = false;
        // The first of two handlers, used in the order they are queued: this one takes the file
        // dialog, the next one the question it raises. They write to locals of this test, which
        // outlive pick().
        dialogs.answer([typed, &filters, &stayedOpen](QDialog *dialog) {
            filters = qobject_cast<QFileDialog *>(dialog) ? qobject_cast<QFileDialog *>(dialog)->nameFilters()
                                                          : QStringList();
            // The object name that Qt's own file dialog gives its name field. If it is not found,
            // the dialog is rejected so that pick() can return.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                dialog->reject();
                return;
            }
            name->setText(typed);
            // accept() rather than Return, which a popped-up completer could take;
            // it returns once the question it raises is answered.
            dialog->accept();
            // Read after the question was answered: refusing to replace the file should lead back
            // to the dialog and not close it. It is then rejected, or pick() would go on waiting.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->reject();
        });
        QStringList asked;
        // Runs while accept() above is still waiting. The button texts are kept only to show that
        // a question was asked.
        dialogs.answer([&asked](QDialog *box) {
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                asked << button->text();
            QTest::keyClick(box, Qt::Key_Escape); // keep the old file
        });
        pick(Gesture::Keys, ui.menus.file, QStringLiteral("&Exportar PDF..."));
        // Zero pending means that both the dialog and its question came up; the next check, that
        // nothing else did.
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.unexpected(), QStringList());
        QCOMPARE(filters, QStringList {QStringLiteral("PDF (*.pdf)")});
        QVERIFY2(!asked.isEmpty(), "no question before replacing the file");
        QVERIFY2(stayedOpen, "the dialog closed though the old file was kept");
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    void copied_summary_parses_back_into_the_window_texts_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<bool>("comma");
        QTest::newRow("shortcut, comma") << Gesture::Shortcut << true;
        QTest::newRow("keys, point") << Gesture::Keys << false;
        QTest::newRow("mouse, comma") << Gesture::Mouse << true;
    }
    void copied_summary_parses_back_into_the_window_texts()
    {
        QFETCH(Gesture, gesture);
        QFETCH(bool, comma);
        if (comma)
            switchLocale(brazil);
        typeSampleEstimate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        // Emptied first, so that a summary left by an earlier row cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        pick(gesture, ui.menus.edit, QStringLiteral("&Copiar resumo"));

        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QHash<QString, QString> values;
        // The summary is on the clipboard in two forms, as a table of tab-separated cells and as
        // plain text; the table is parsed, and the text is searched at the end.
        const QString tsv = QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values")));
        for (const QString &row : tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            // A label and a value, nothing more: everything was just calculated, and a third cell
            // appears only on results that are out of date.
            QCOMPARE(cells.size(), 2);
            values.insert(cells[0], cells[1]);
        }
        QCOMPARE(values.value(QStringLiteral("Estimativa")), QStringLiteral("Estimativa sem nome"));
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const Field field = estimate::fieldAt(number);
            // Checked before the value, since value() gives an empty string for an unknown label,
            // which could match an empty result field.
            QVERIFY2(values.contains(report::summaryLabel(field)), qPrintable(report::summaryLabel(field)));
            QCOMPARE(values.value(report::summaryLabel(field)), ui.resultField(field)->text());
        }
        // Makes sure the number has a decimal part; with a whole number the comparisons would say
        // nothing about the separator.
        QVERIFY(ui.ptuc->effort->text().contains(comma ? u',' : u'.'));
        QVERIFY(mime->text().contains(
            QStringLiteral("Esforço = PTUC × 20 horas por ponto = %1 horas").arg(ui.ptuc->effort->text())));
    }

    void results_out_of_date_are_asked_about_before_they_leave_the_window_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<MessageBox::Result>("answer");
        const char *const entries[]
            = {"&Visualizar impressão...", "&Imprimir...", "&Exportar PDF...", "&Copiar resumo"};
        const std::pair<const char *, MessageBox::Result> answers[] = {
            {"calculate all", MessageBox::CalculateAll},
            {"as it is", MessageBox::AsIs},
            {"cancel", MessageBox::Cancel},
        };
        // Four entries by three answers give twelve rows. Adding 1 to the entry skips its "&" in
        // the row's name.
        for (const char *entry : entries)
            for (const auto &[name, answer] : answers)
                QTest::addRow("%s, %s", entry + 1, name) << QString::fromUtf8(entry) << answer;
    }
    void results_out_of_date_are_asked_about_before_they_leave_the_window()
    {
        QFETCH(QString, entry);
        QFETCH(MessageBox::Result, answer);
        typeSampleEstimate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        // The sample's F1 was calculated as 3 × 1.5 = 4.5. The new rating would give 5 × 1.5 =
        // 7.5, so the text still shown tells later whether a calculation ran.
        typeInto(ui.environmental->ratings[0], QStringLiteral("5")); // F1 from 3 to 5, not calculated
        QCOMPARE(ui.environmental->values[0]->text(), QStringLiteral("4.5"));
        QVERIFY(ui.environmental->values[0]->isStale());
        // A known text that must still be there when the copy is cancelled.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

        // The two print entries open real dialogs and are answered through RealDialogs; exporting
        // and copying use answers queued ahead.
        const bool printing
            = !entry.startsWith(QLatin1String("&Exportar")) && !entry.startsWith(QLatin1String("&Copiar"));
        // The box is titled after the entry, so "&Exportar PDF..." becomes "Exportar PDF". A copy
        // is edited because the entry's text is still needed to find it in the menu.
        const QString title = QString(entry).remove(u'&').remove(QStringLiteral("..."));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
        QMenu *menu = entry == QLatin1String("&Copiar resumo") ? ui.menus.edit : ui.menus.file;
        QList<SeenBox> asked;
        QString opened;
        if (printing) {
            // The real box: Return takes its default, the others are pressed.
            RealDialogs dialogs;
            // Pressing Return, not the button, also proves that calculating everything is the
            // box's default.
            if (answer == MessageBox::CalculateAll)
                dialogs.answerKey(Qt::Key_Return);
            else
                dialogs.answerPress(answer == MessageBox::AsIs ? QStringLiteral("Continuar assim")
                                                               : QStringLiteral("Cancelar"));
            // Nothing may open after a cancel, so no second handler is queued then, and `opened`
            // stays empty for the check below.
            if (answer != MessageBox::Cancel)
                dialogs.answer([&opened](QDialog *dialog) {
                    opened = QString::fromLatin1(dialog->metaObject()->className());
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
            pick(Gesture::Keys, menu, entry);
            QCOMPARE(dialogs.pending(), 0);
            QCOMPARE(dialogs.unexpected(), QStringList());
            asked = dialogs.seen();
        } else {
            MessageBox::setNextAnswer(answer);
            if (answer != MessageBox::Cancel && entry.startsWith(QLatin1String("&Exportar")))
                FileDialog::setNextFileName(pdf);
            pick(Gesture::Keys, menu, entry);
            asked = MessageBox::shown();
            // A file is asked for in one case only, exporting without a cancel; for copying or a
            // cancel the list of requests must be empty.
            QCOMPARE(FileDialog::asked().isEmpty(),
                     answer == MessageBox::Cancel || !entry.startsWith(QLatin1String("&Exportar")));
        }
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, title);
        QCOMPARE(asked.first().buttons,
                 (QStringList {QStringLiteral("Calcular tudo e continuar"), QStringLiteral("Continuar assim"),
                               QStringLiteral("Cancelar")}));

        // "Calcular tudo" ran, or nothing did.
        QCOMPARE(ui.environmental->values[0]->text(),
                 answer == MessageBox::CalculateAll ? QStringLiteral("7.5") : QStringLiteral("4.5"));
        // Going on as it is must not clear the marks in the window, nor may cancelling; only the
        // calculation does.
        QCOMPARE(staleFields().isEmpty(), answer == MessageBox::CalculateAll);
        // The class names tell the preview from the print dialog; an empty string means that
        // neither opened.
        if (printing)
            QCOMPARE(opened,
                     answer == MessageBox::Cancel                         ? QString()
                         : entry.startsWith(QLatin1String("&Visualizar")) ? QStringLiteral("QPrintPreviewDialog")
                                                                          : QStringLiteral("QPrintDialog"));

        const QString f1Label = QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado");
        if (entry.startsWith(QLatin1String("&Exportar"))) {
            // Cancelling the question must leave no file behind, not even an empty one.
            QCOMPARE(QFile::exists(pdf), answer != MessageBox::Cancel);
            if (answer != MessageBox::Cancel) {
                const QStringList lines = pdftext::lines(pdf);
                // The third word after the label is the factor's value, and a result out of date
                // carries a star right after it. value(2) gives an empty string if the line is
                // shorter, so the comparison fails without a crash.
                QCOMPARE(pdftext::wordsAfter(lines, f1Label).value(2),
                         answer == MessageBox::AsIs ? QStringLiteral("4.5*") : QStringLiteral("7.5"));
                // The star's explanation is printed only when something on the page is starred.
                QCOMPARE(pdftext::hasLineWith(lines, QStringLiteral("* desatualizado")), answer == MessageBox::AsIs);
            }
        }
        if (entry.startsWith(QLatin1String("&Copiar"))) {
            const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
            QVERIFY(mime);
            const QString tsv = QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values")));
            // The tab is part of the search, so the value has to stand in the cell right after
            // this label.
            const QString f1Row = report::summaryLabel(Field::EnvironmentalF1) + QLatin1Char('\t');
            switch (answer) {
            case MessageBox::Cancel:
                QCOMPARE(mime->text(), QStringLiteral("antes"));
                QVERIFY(tsv.isEmpty());
                break;
            case MessageBox::AsIs:
                // The mark takes a third cell, which leaves the number itself clean for a
                // spreadsheet, while the plain text puts a star after it.
                QVERIFY2(tsv.contains(f1Row + QStringLiteral("4.5\tdesatualizado\n")), qPrintable(tsv));
                QVERIFY(mime->text().contains(f1Label + QStringLiteral(": nota 5 × 1.5 = 4.5*")));
                break;
            default:
                QVERIFY2(tsv.contains(f1Row + QStringLiteral("7.5\n")), qPrintable(tsv));
                QVERIFY(!mime->text().contains(QStringLiteral("desatualizado")));
            }
        }
    }

    void print_dialogs_open_and_close_without_printing_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("preview, by keys") << Gesture::Keys << "&Visualizar impressão..."
                                          << "QPrintPreviewDialog";
        QTest::newRow("preview, by mouse") << Gesture::Mouse << "&Visualizar impressão..."
                                           << "QPrintPreviewDialog";
        QTest::newRow("print, by Ctrl+P") << Gesture::Shortcut << "&Imprimir..."
                                          << "QPrintDialog";
    }
    void print_dialogs_open_and_close_without_printing()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, text);
        QFETCH(QString, dialogClass);
        // With everything calculated, the question about results out of date does not come before
        // the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QString opened;
        // Starting values that the preview's checks would refuse, so a dialog without a preview
        // widget cannot pass for one.
        int pages = -1;
        QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
        QSize size;
        RealDialogs dialogs;
        dialogs.answer([&](QDialog *box) {
            opened = QString::fromLatin1(box->metaObject()->className());
            // Measured while the dialog is open; it has closed by the time the checks run.
            size = box->size();
            if (auto *preview = box->findChild<QPrintPreviewWidget *>()) {
                pages = preview->pageCount();
                zoom = preview->zoomMode();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        pick(gesture, ui.menus.file, text);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.unexpected(), QStringList());
        QCOMPARE(opened, dialogClass);
        if (dialogClass == QLatin1String("QPrintPreviewDialog")) {
            QCOMPARE(pages, 1);
            // Readable as it opens: most of the screen's height, the page fitted to the width.
            QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
            // Multiplying before dividing keeps the whole-number result exact enough: a height of
            // 1080 asks for at least 864. The failure message gives the size that was found.
            QVERIFY2(size.height() >= mainWindow->screen()->availableGeometry().height() * 8 / 10,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
        // Escape must have closed everything, or a modal dialog left behind would block the
        // window.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// The .moc include comes last because it needs the full Q_OBJECT class above it.
USECASEPOINT_TEST_MAIN(ReportMenuTest)
#include "report_menu_test.moc"
