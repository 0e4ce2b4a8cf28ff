// SPDX-License-Identifier: GPL-3.0-or-later
// Arquivo ▸ Importar lista with a use case document and a tracker's export: told
// by content, a tracker's columns mapped and remembered for its header, the
// preview showing each row's origin and every guess, replace or merge by name,
// one step to undo; and the preview itself, driven by its widgets.
#include "imports/usecasedoc.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "window/ImportPreview.h"
#include "window/MainWindow.h"
#include "window/TrackerMappingDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// Matches the exact text, mnemonic mark included, so a new wording of the entry breaks its
// callers. A miss ends the whole run through qFatal instead of giving null, which is why callers
// trigger the result unchecked.
QAction *importEntry(const MainWindow &mainWindow)
{
    for (QAction *action : parts(mainWindow).menus.file->actions())
        if (action->text() == QStringLiteral("Importar &lista..."))
            return action;
    qFatal("no import entry in Arquivo");
}

// Named .txt: the content, not the name, says it is a document.
const QByteArray document = "# Loja\n"
                            "## UC-01: Fazer pedido\n"
                            "Atores: Cliente (web), Banco\n"
                            "### Fluxo principal\n"
                            "1. Escolhe.\n"
                            "2. Confirma.\n"
                            "3. Paga.\n"
                            "4. Recebe.\n"
                            "## UC-02: Consultar\n"
                            "Sem passos.\n";

// Builds an expected row to compare whole. The fields it does not set keep the defaults of
// estimate::UseCase.
estimate::UseCase useCase(std::string name, std::int64_t transactions, std::string note = {})
{
    estimate::UseCase made;
    made.name = std::move(name);
    made.transactions = transactions;
    made.note = std::move(note);
    return made;
}

} // namespace

// The import tests set the answers of the dialogs first and then trigger the menu entry: trigger()
// returns after the import has run, so an answer set later would come too late. The last two tests
// build the dialogs themselves and work their widgets, found by object name.
class ImportPreviewTest : public WindowTestCase
{
    Q_OBJECT
    QTemporaryDir settingsFolder;

private slots:
    // QTest runs this once, before the tests. What they store with QSettings goes to a temporary
    // folder and leaves with it.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path()); }

    void a_document_is_previewed_with_its_guesses_then_merged_by_name_as_one_step()
    {
        QTemporaryDir folder;
        const QString path = writeFixture(folder.path(), QStringLiteral("casos.txt"), document);
        estimate::Details before;
        // One name the document also has, with another number of transactions and a note, and one
        // it lacks: the merge has to keep both rows.
        before.inventory.useCases = {useCase("Consultar", 2, "fica"), useCase("Cancelar", 3)};
        mainWindow->model()->setDetails(before);

        // Cancelled at the preview: nothing changes.
        const qsizetype previews = ImportPreview::shown().size();
        FileDialog::setNextFileName(path);
        // nullopt is the preview cancelled; an ImportMode, as further down, is the preview
        // accepted in that mode.
        ImportPreview::setNextAnswer(std::nullopt);
        importEntry(*mainWindow)->trigger();
        // Measured against the size taken before, since shown() may hold previews from other
        // tests.
        QCOMPARE(ImportPreview::shown().size(), previews + 1);
        QCOMPARE(mainWindow->model()->details(), before);
        // A row is one string, its cells joined by bars. Lines count from 1, so "Atores:" on the
        // third line gives casos.txt:3 to both actors.
        const QStringList rows = ImportPreview::shown().constLast();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringLiteral("casos.txt:3 | ator | Cliente |  | interface gráfica ou web | complexo | "));
        // Banco has no word in parentheses as "Cliente (web)" has, so its interface is a guess,
        // and both the cell and the remark must say so.
        QVERIFY2(rows[1].startsWith(QStringLiteral("casos.txt:3 | ator | Banco |  | interface gráfica ou web "
                                                   "(suposição) | complexo | Suposição: interface")),
                 qPrintable(rows[1]));
        QVERIFY2(rows[2].startsWith(QStringLiteral("casos.txt:2 (UC-01) | caso de uso | Fazer pedido |  | 4 | médio | "
                                                   "Fluxo principal: 4 passos, linhas 5–8.")),
                 qPrintable(rows[2]));
        // With no numbered flow there is nothing to count: the number is left to be given, and 1
        // counts meanwhile, hence simples.
        QVERIFY2(rows[3].startsWith(QStringLiteral("casos.txt:9 (UC-02) | caso de uso | Consultar |  | a informar "
                                                   "(conta 1) | simples | Sem fluxo principal")),
                 qPrintable(rows[3]));

        FileDialog::setNextFileName(path);
        ImportPreview::setNextAnswer(imports::ImportMode::Merge);
        importEntry(*mainWindow)->trigger();
        const estimate::Inventory &merged = mainWindow->model()->details().inventory;
        QCOMPARE(merged.actors.size(), std::size_t(2));
        // "Consultar" was there: its transactions stay, as the file leaves them to be given.
        QCOMPARE(merged.useCases,
                 (std::vector<estimate::UseCase> {useCase("Consultar", 2, "fica"), useCase("Cancelar", 3),
                                                  useCase("Fazer pedido", 4)}));
        // The text counts the file's items, 2 actors and 2 use cases, although one of them matched
        // a row already there.
        QCOMPARE(mainWindow->model()->undoStack()->undoText(), QStringLiteral("importação de «casos.txt» (4 itens)"));
        mainWindow->model()->undoStack()->undo();
        // The whole details are compared after a single undo, so the merge may not be split into
        // several commands.
        QCOMPARE(mainWindow->model()->details(), before);
    }

    // The same file is imported twice. The first time the mapping dialog gets an answer; the
    // second time it gets none, and the result is the same only if the mapping was kept.
    void a_tracker_export_is_mapped_once_and_its_mapping_kept_for_its_header()
    {
        QTemporaryDir folder;
        const QString path = writeFixture(folder.path(), QStringLiteral("jira-export.csv"),
                                          "Key,Title,Kind,Size\nL-1,Pagar,Story,5\nL-2,Cliente,Persona,\n");
        const std::vector<std::string> header {"Key", "Title", "Kind", "Size"};
        // Checked first, so that the mapping found later can come only from this import.
        QVERIFY(!TrackerMappingDialog::remembered(header));
        // Rows whose Kind is among actorValues become actors and the others use cases: L-2 is a
        // Persona, L-1 a Story of size 5. Key stays unmapped, and the empty Size of L-2 does no
        // harm to an actor.
        imports::TrackerMapping mapping;
        mapping.name = "Title";
        mapping.kind = "Kind";
        mapping.actorValues = {"Persona"};
        mapping.transactions = "Size";
        FileDialog::setNextFileName(path);
        TrackerMappingDialog::setNextAnswer(mapping);
        ImportPreview::setNextAnswer(imports::ImportMode::Replace);
        importEntry(*mainWindow)->trigger();
        const estimate::Inventory &list = mainWindow->model()->details().inventory;
        QCOMPARE(list.actors.size(), std::size_t(1));
        QCOMPARE(list.useCases, (std::vector<estimate::UseCase> {useCase("Pagar", 5)}));
        QCOMPARE(TrackerMappingDialog::remembered(header), std::optional(mapping));

        // The next time, the dialog opens on the kept mapping (scripted: taken as it opens).
        mainWindow->document()->newEstimate();
        // The list was emptied just before, so the rows counted below come from this second
        // import.
        FileDialog::setNextFileName(path);
        ImportPreview::setNextAnswer(imports::ImportMode::Replace);
        importEntry(*mainWindow)->trigger();
        QCOMPARE(mainWindow->model()->details().inventory.useCases.size(), std::size_t(1));
        QCOMPARE(mainWindow->model()->details().inventory.actors.size(), std::size_t(1));
    }

    void a_bad_document_is_refused_naming_the_file_and_the_line()
    {
        QTemporaryDir folder;
        const QString path
            = writeFixture(folder.path(), QStringLiteral("casos.md"), "UC-01: A\n1. a.\nUC-01: B\n1. b.\n");
        const estimate::Details before = mainWindow->model()->details();
        FileDialog::setNextFileName(path);
        // The box that tells the refusal is answered in advance and read back afterwards through
        // shown().
        MessageBox::setNextAnswer(MessageBox::Ok);
        importEntry(*mainWindow)->trigger();
        QCOMPARE(mainWindow->model()->details(), before);
        const QString said = MessageBox::shown().constLast().text;
        QVERIFY2(said.contains(QStringLiteral("nada foi importado"))
                     && said.contains(QStringLiteral("casos.md, linha 3: o identificador «UC-01»")),
                 qPrintable(said));
    }

    // The real mapping dialog, by its widgets: it opens on the mapping given, refuses kinds'
    // values without the kind's column, and gives back what was picked.
    void the_mapping_dialog_gives_back_the_columns_picked()
    {
        const std::vector<std::string> header {"Key", "Summary", "Issue Type", "Story Points"};
        TrackerMappingDialog dialog(mainWindow.get(), header, imports::guessedMapping(header));
        // findChild gives null when a name has changed, hence the check of all six pointers before
        // their use.
        auto *name = dialog.findChild<QComboBox *>(QStringLiteral("nameColumn"));
        auto *kind = dialog.findChild<QComboBox *>(QStringLiteral("kindColumn"));
        auto *transactions = dialog.findChild<QComboBox *>(QStringLiteral("transactionsColumn"));
        auto *actors = dialog.findChild<QLineEdit *>(QStringLiteral("actorValues"));
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("mappingProblem"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(name && kind && transactions && actors && problem && buttons);
        QCOMPARE(name->currentText(), QStringLiteral("Summary"));
        QCOMPARE(kind->currentText(), QStringLiteral("Issue Type"));
        QCOMPARE(transactions->currentText(), QStringLiteral("Story Points"));
        QCOMPARE(actors->text(), QStringLiteral("actor | ator"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        kind->setCurrentIndex(0); // none: every row a use case
        // The actor values still read "actor | ator" with no column to look them up in, so OK is
        // held back until one of the two changes.
        QVERIFY(!problem->isHidden());
        QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
        actors->clear();
        QVERIFY(problem->isHidden());
        QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // Found by text, as entry 0 stands for none and shifts the headings.
        kind->setCurrentIndex(kind->findText(QStringLiteral("Issue Type")));
        // The spaces around the bar are gone from the mapping expected below; case and order stay.
        QTest::keyClicks(actors, QStringLiteral("Persona | Ator"));
        imports::TrackerMapping expected;
        expected.name = "Summary";
        expected.kind = "Issue Type";
        expected.actorValues = {"Persona", "Ator"};
        expected.transactions = "Story Points";
        QCOMPARE(dialog.mapping(), expected);
    }

    // The real dialog, by its widgets: the merge counts, the totals, the guesses in words.
    void the_preview_says_the_totals_and_returns_the_mode_chosen()
    {
        const imports::Imported read = imports::readUseCaseDocument(document.toStdString(), "casos.md");
        QVERIFY(read.ok());
        estimate::Inventory current;
        // One name in common with the document: of its four items, one updates a row and three are
        // added, as the merge button must say.
        current.useCases = {useCase("Fazer pedido", 2)};
        const QString rule = QString::fromStdString(estimate::translated(imports::transactionCountingRule));
        ImportPreview preview(mainWindow.get(), read, current, QStringLiteral("casos.md"),
                              QStringLiteral("um documento"), rule);
        auto *ruleLine = preview.findChild<QLabel *>(QStringLiteral("importRule"));
        QVERIFY(ruleLine);
        QVERIFY(ruleLine->text().startsWith(QStringLiteral("Transações de um caso de uso: os passos numerados")));
        QCOMPARE(preview.table()->rowCount(), 4);
        auto *totals = preview.findChild<QLabel *>(QStringLiteral("importTotals"));
        QVERIFY(totals);
        // Both actors have a graphical or web interface, so complexo is 2. Fazer pedido has 4
        // transactions, médio; Consultar counts as 1, simples. The guess is Banco's interface, and
        // the number to be given is Consultar's.
        QCOMPARE(totals->text(),
                 QStringLiteral("Atores (2): simples 0, médio 0, complexo 2.\nCasos de uso (2): simples "
                                "1, médio 1, complexo 0.\nSuposições: 1; transações a informar: 1."));
        auto *merge = preview.findChild<QRadioButton *>(QStringLiteral("mergeList"));
        QVERIFY(merge);
        QCOMPARE(merge->text(),
                 QStringLiteral("&Mesclar por nome, atualizando transações e notas: 1 atualizados, 3 acrescentados"));
        // Replace is the mode until the user picks the other.
        QCOMPARE(preview.mode(), imports::ImportMode::Replace);
        preview.show();
        // The click below is placed by the button's height, so the layout has to be settled first.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // On its round mark: the button is as wide as the dialog, its text is not.
        QTest::mouseClick(merge, Qt::LeftButton, {}, QPoint(8, merge->height() / 2));
        QCOMPARE(preview.mode(), imports::ImportMode::Merge);
        auto *importButton = preview.findChild<QPushButton *>(QStringLiteral("importButton"));
        QVERIFY(importButton);
        click(importButton);
        // The dialog was shown and not run with exec(), so the outcome is read from result() after
        // the click.
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        // A guess is marked in bold beside its words, not by colour alone.
        QVERIFY(preview.table()->item(1, 4)->font().bold());
        // Row 1 is Banco with its guess; row 0 is Cliente, whose interface the document states.
        QVERIFY(!preview.table()->item(0, 4)->font().bold());
    }
};

// The .moc follows because the class with Q_OBJECT is declared in this source file and not in a
// header.
USECASEPOINT_TEST_MAIN(ImportPreviewTest)
#include "import_preview_test.moc"
