// SPDX-License-Identifier: GPL-3.0-or-later
// Arquivo ▸ Comparar com: the estimate at hand beside a file picked in the file
// dialog, every result as the command line's --compare gives it for the same two;
// a file compared with itself; a broken file said in a box, nothing changed.

#include "estimate/sensitivity.h"
#include "estimatefile/estimatefile.h"
#include "model/EstimateModel.h"
#include "tests/gui/PdfText.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "window/ComparisonDialog.h"
#include "window/MainWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

// Drives the comparison dialog through the File menu and holds what it shows against three
// independent readings: the JSON of the command line's comparison, the lines of the printed PDF,
// and an estimate compared with itself. The window's estimate is side A and the picked file is
// side B. Answers for file dialogs and message boxes are queued before the action that asks for
// them, so that order must be kept. The last case takes the model's state before a broken file is
// picked and expects it unchanged after.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Ratings shared by both sides, so a difference between them comes from what a test changes on
// purpose. The use case counts are zero here; the first test replaces them with totals from a
// list.
estimate::Inputs sample()
{
    estimate::Inputs inputs;
    inputs.useCases = {0, 0, 0};
    inputs.environmental = {3, 4, 2, 3, 5, 1, 4, 3};
    inputs.technical = {3, 3, 2, 4, 5, 0, 1, 3, 3, 2, 4, 3, 3};
    return inputs;
}

} // namespace

class ComparisonDialogTest : public WindowTestCase
{
    Q_OBJECT

    ComparisonDialog *compareWith(const QString &path)
    {
        // The file name must be waiting before the entry is triggered, as the trigger is what asks
        // for it. The dialog is then looked up by object name, so null means either a missing menu
        // entry or a dialog that was not built.
        FileDialog::setNextFileName(path);
        QAction *action = entry(ui.menus.file, QStringLiteral("Co&mparar com..."));
        if (!action)
            return nullptr;
        action->trigger();
        return mainWindow->findChild<ComparisonDialog *>(QStringLiteral("DialogoComparacao"));
    }

private slots:
    void every_result_is_the_command_lines()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        EstimateModel *model = mainWindow->model();
        estimate::Details mine;
        mine.inventory.useCases = {{"Comprar", 5, {}, {}}, {"Pagar", 2, {}, {}}};
        mine.inventory.actors = {{"Cliente", estimate::ActorInterface::Gui, {}, {}}};
        mine.properties.project = "Loja";
        model->setInputs(sample());
        model->setDetails(mine); // the list's totals become the counts
        // Calculated before saving so the sheet written to the file holds results for the command
        // line to compare.
        model->calculateAll();
        const QString a = folder.filePath(QStringLiteral("dezembro.ucp"));
        QCOMPARE(estimatefile::save(a, model->inputs(), model->sheet(), model->details()), QString());

        estimate::Details theirs = mine;
        // One case of each kind against A's list: "Comprar" is in both with 5 and then 9
        // transactions (changed), "Entrar" is in B alone (added), and "Pagar" is in A alone
        // (removed).
        theirs.inventory.useCases = {{"Comprar", 9, {}, {}}, {"Entrar", 3, {}, {}}};
        theirs.properties.estimator = "Ana";
        estimate::Inputs other = sample();
        // B never passes through a model, so its counts are derived here from its own lists; left
        // out, the use case counts would stay at the zeros of sample() and disagree with the
        // inventory.
        other.actors = estimate::countsOf(estimate::totals(theirs.inventory.actors));
        other.useCases = estimate::countsOf(estimate::totals(theirs.inventory.useCases));
        other.environmental[0] = 1;
        const QString b = folder.filePath(QStringLiteral("novembro.ucp"));
        QCOMPARE(estimatefile::save(b, other, estimate::calculated(other, U'.'), theirs), QString());

        QVERIFY(!mainWindow->findChild<ComparisonDialog *>()); // built when first asked for
        ComparisonDialog *dialog = compareWith(b);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->verdict->text().contains(QStringLiteral("diferem")));
        QStringList sections;
        for (int i = 0; i < dialog->tree->topLevelItemCount(); ++i)
            sections << dialog->tree->topLevelItem(i)->text(0);
        // Checking the section order first is what lets the code below take the list as item 1 and
        // the results as item 3.
        QCOMPARE(sections, QStringList({"Entradas", "Lista de atores e casos de uso", "Propriedades", "Resultados"}));
        QTreeWidgetItem *list = dialog->tree->topLevelItem(1);
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(list->child(0)->text(0), QStringLiteral("acrescentado: caso de uso «Entrar»"));
        QCOMPARE(list->child(1)->text(0), QStringLiteral("tirado: caso de uso «Pagar»"));
        QCOMPARE(list->child(2)->text(0), QStringLiteral("mudado: caso de uso «Comprar»"));

        // The window's estimate goes first, as A, to match the dialog's columns; swapped, every
        // delta would change sign.
        const Ran cli = runCli({"--compare", a.toStdString(), b.toStdString(), "-f", "json"});
        QCOMPARE(cli.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(cli.out)).object();
        QCOMPARE(json.value("inputs").toArray().size(), qsizetype(dialog->shown().inputs.size()));
        QTreeWidgetItem *results = dialog->tree->topLevelItem(3);
        int checked = 0;
        for (const QJsonValue &value : json.value("results").toArray()) {
            const QJsonObject result = value.toObject();
            for (int i = 0; i < results->childCount(); ++i) {
                QTreeWidgetItem *row = results->child(i);
                // Rows are paired by the key kept in their user data, not by position, so the two
                // outputs may list results in different orders.
                if (row->data(0, Qt::UserRole).toString() != result.value("key").toString())
                    continue;
                // Counted before the planned hours are skipped, so that row must exist even though
                // its rounded value is not compared.
                ++checked;
                if (result.value("key") == "planned-hours")
                    continue; // whole hours on screen
                QCOMPARE(row->text(1).toDouble(), result.value("a").toDouble());
                QCOMPARE(row->text(2).toDouble(), result.value("b").toDouble());
                QCOMPARE(row->text(3).toDouble(), result.value("delta").toDouble());
            }
        }
        // Without this total the loop would pass even if no key had matched.
        QCOMPARE(checked, estimate::fieldCount + 1 - 2); // but the PTNA panel's two copies

        // Printed: the same rows, and the results with B - A.
        const QString pdf = folder.filePath(QStringLiteral("comparacao.pdf"));
        FileDialog::setNextFileName(pdf);
        dialog->pdfButton->click();
        const QStringList lines = pdftext::lines(pdf);
        QVERIFY2(!lines.join(QString()).isEmpty(), qPrintable(pdf));
        const estimate::Comparison &shown = dialog->shown();
        // Field numbers start at 1 and the results at 0, hence the subtraction. The delta is
        // dereferenced below, so PTUC must have a value on both sides.
        const estimate::ResultDifference &ptuc
            = shown.results[std::size_t(estimate::numberOf(estimate::Field::Ptuc) - 1)];
        // Each expected line joins a row's cells with single spaces, for example "Transações 5 9"
        // for the count in A and then in B.
        for (const QString &line :
             {QStringLiteral("Comparação de estimativas"), QStringLiteral("B: ") + b,
              QStringLiteral("acrescentado: caso de uso «Entrar» 3 transações, simples"),
              QStringLiteral("tirado: caso de uso «Pagar» 2 transações, simples"),
              QStringLiteral("mudado: caso de uso «Comprar», Transações 5 9"), QStringLiteral("Estimador Ana"),
              QString::fromStdString("PTUC " + ptuc.shownA + " " + ptuc.shownB + " "
                                     + estimate::signedPointsText(*ptuc.delta, U'.')),
              QStringLiteral("Página 1 de 2"), QStringLiteral("Página 2 de 2")})
            QVERIFY2(pdftext::hasLineWith(lines, line),
                     qPrintable(line + QLatin1Char('\n') + lines.mid(40).join(u'\n')));
    }

    void a_file_against_itself_and_a_broken_one()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        EstimateModel *model = mainWindow->model();
        model->setInputs(sample());
        const QString same = folder.filePath(QStringLiteral("mesma.ucp"));
        // Saved straight from the model's inputs, sheet and details, so the file and the open
        // estimate agree in all that is compared.
        QCOMPARE(estimatefile::save(same, model->inputs(), model->sheet(), model->details()), QString());
        ComparisonDialog *dialog = compareWith(same);
        QVERIFY(dialog);
        QVERIFY(dialog->verdict->text().startsWith(QStringLiteral("Nenhuma diferença")));
        QVERIFY(dialog->shown().same());
        // Closed here so that the visibility check at the end can tell whether the broken file
        // brought it back. The pointer is used again, so the dialog has to outlive its closing.
        dialog->close();

        // The JSON object is never closed, so parsing fails although the format name is there.
        const QString broken
            = writeFixture(folder.path(), QStringLiteral("quebrada.ucp"), "{\"format\": \"usecasepoint-estimate\"");
        // Inputs, details revision and undo count are taken together: a change to the estimate
        // that was then reverted could leave the inputs equal yet still show in the other two.
        const estimate::Inputs before = model->inputs();
        const std::uint64_t details = model->detailsRevision();
        const int steps = model->undoStack()->count();
        // The answer is queued first because the box opens while the trigger is still running.
        MessageBox::setNextAnswer(MessageBox::Ok);
        FileDialog::setNextFileName(broken);
        entry(ui.menus.file, QStringLiteral("Co&mparar com..."))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().text.contains(QStringLiteral("quebrada.ucp")),
                 qPrintable(MessageBox::shown().first().text));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(model->inputs(), before);
        QCOMPARE(model->detailsRevision(), details);
        QCOMPARE(model->undoStack()->count(), steps);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class, as on
// the next line.
USECASEPOINT_TEST_MAIN(ComparisonDialogTest)
#include "comparison_dialog_test.moc"
