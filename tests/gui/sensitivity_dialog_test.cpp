// SPDX-License-Identifier: GPL-3.0-or-later
// Calcular ▸ O que mais move o esforço: the levers of what was typed, each row the
// core's calculation of its changed inputs and the command line's --sensitivity
// alike; the table following the estimate; the chart drawing its ten bars.

#include "estimate/sensitivity.h"
#include "model/EstimateModel.h"
#include "report/Style.h"
#include "report/TornadoChart.h"
#include "tests/gui/PdfText.h"
#include "tests/support/RunCli.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "window/MainWindow.h"
#include "window/SensitivityDialog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compares the whole text, mnemonic ampersand and dots included, and gives the first match or
// null; submenus are not searched.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// What the test types, F1 at 2 and F2 at 2: Schneider and Winters' thresholds nearby.
const QStringList typed {"2", "3", "4", "5", "12", "25", "2", "2", "3", "4", "5", "1", "3", "3",
                         "3", "3", "2", "4", "5",  "0",  "1", "3", "3", "2", "4", "3", "3"};

} // namespace

// Each test types the same 27 numbers into the window's fields and opens the dialog through its
// menu entry, as a user would, before checking what it lists, draws or prints.
class SensitivityDialogTest : public WindowTestCase
{
    Q_OBJECT

    SensitivityDialog *openLevers()
    {
        // If the entry's text changes, this is null and so is the result, and the callers'
        // QVERIFY(dialog) ends the test before anything is dereferenced.
        QAction *action = entry(ui.menus.calculate, QStringLiteral("&O que mais move o esforço..."));
        if (!action)
            return nullptr;
        action->trigger();
        // Looked up straight after trigger(), so the dialog must by then exist as a descendant of
        // the main window under this object name.
        return mainWindow->findChild<SensitivityDialog *>(QStringLiteral("DialogoAlavancas"));
    }

private slots:
    void levers_are_the_cores_and_the_command_lines()
    {
        const auto fields = ui.inputFields();
        // The order of typed has to be that of the fields: 3 actors, 3 use cases, 8 environmental
        // factors, then 13 technical ones.
        typeAll(QList<SpinEdit *>(fields.begin(), fields.end()), typed);
        QVERIFY(!mainWindow->findChild<SensitivityDialog *>()); // built when first asked for
        SensitivityDialog *dialog = openLevers();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());

        estimate::Inputs inputs;
        inputs.actors = {2, 3, 4};
        inputs.useCases = {5, 12, 25};
        inputs.environmental = {2, 2, 3, 4, 5, 1, 3, 3};
        inputs.technical = {3, 3, 2, 4, 5, 0, 1, 3, 3, 2, 4, 3, 3};
        const estimate::Sensitivity core = estimate::sensitivity(inputs, {}, nullptr, U'.');
        const Ran cli = runCli({"--sensitivity", "-f", "json", "-a", "2,3,4", "-u", "5,12,25", "-e", "2,2,3,4,5,1,3,3",
                                "-t", "3,3,2,4,5,0,1,3,3,2,4,3,3"});
        // Checked before the output is read: unreadable JSON would become an empty array, and the
        // failure would show up only as a wrong count.
        QCOMPARE(cli.status, 0);
        const QJsonArray levers
            = QJsonDocument::fromJson(QByteArray::fromStdString(cli.out)).object().value("sensitivity").toArray();

        QTableWidget *table = dialog->table;
        // Both counts are settled before the loop, which uses the table's row as the index into
        // the core's list and the JSON array.
        QCOMPARE(table->rowCount(), int(core.levers.size()));
        QCOMPARE(levers.size(), qsizetype(core.levers.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const estimate::Lever &lever = core.levers[std::size_t(row)];
            const QJsonObject line = levers[row].toObject();
            // The key ties the three together: a given row must be the same lever in the table,
            // the core's list and the JSON, so a different order fails too.
            QCOMPARE(table->item(row, 0)->toolTip(), QString::fromStdString(lever.key));
            QCOMPARE(line.value("change").toString(), QString::fromStdString(lever.key));
            QCOMPARE(table->item(row, 0)->text(), QString::fromStdString(estimate::leverName(lever)));
            // The PTUC as the calculator shows the changed inputs, and as the command line gives it.
            QCOMPARE(table->item(row, 1)->text(),
                     QString::fromStdString(estimate::calculated(lever.inputs, U'.').shown(estimate::Field::Ptuc)));
            QCOMPARE(table->item(row, 1)->text().toDouble(), line.value("ucp").toDouble());
            // The expected text starts from the command line's raw number and goes through the
            // core's formatter, which checks this column against the JSON and not against
            // lever.result.
            QCOMPARE(table->item(row, 2)->text(),
                     QString::fromStdString(estimate::hoursText(line.value("effort-hours").toDouble(), U'.')));
            QCOMPARE(table->item(row, 3)->text(),
                     QString::fromStdString(estimate::signedHoursText(line.value("delta-hours").toDouble(), U'.')));
            // The cell is empty exactly when the JSON says there is no jump; a missing key would
            // read as false too.
            QCOMPARE(table->item(row, 4)->text().isEmpty(), !line.value("schneider-winters-jump").toBool());
        }
        QVERIFY(dialog->summary->text().contains(QString::fromStdString(core.base.ptucText)));
    }

    void the_levers_follow_the_estimate_and_the_chart_draws_ten()
    {
        const auto fields = ui.inputFields();
        typeAll(QList<SpinEdit *>(fields.begin(), fields.end()), typed);
        SensitivityDialog *dialog = openLevers();
        QVERIFY(dialog);
        const QString before = dialog->summary->text();
        // Ten use cases of the complex row more: the levers are those of the new estimate.
        typeInto(fields[5], QStringLiteral("35"));
        // No button is pressed and the dialog is not opened again, so the change has to reach it
        // from the typing alone.
        QVERIFY(dialog->summary->text() != before);
        // Inputs and separator come from the model, so the expected levers are those of what the
        // window now holds, the 35 included.
        const estimate::Sensitivity now
            = estimate::sensitivity(mainWindow->model()->inputs(), {}, nullptr, mainWindow->model()->separator());
        QCOMPARE(dialog->table->item(0, 1)->text(), QString::fromStdString(now.levers.front().result.ptucText));
        QCOMPARE(report::chartedLevers(dialog->shown(), SensitivityDialog::chartedCount).size(), std::size_t(10));

        // Bars both ways: effort up in one colour, down in the other (the method's
        // switch, five times the use cases' weight, leaves the falls short).
        const QImage image = dialog->chart->grab().toImage();
        // Note the crossing: more effort is counted in the negative bar's colour, less effort in
        // the positive one's.
        int up = 0, down = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Only the exact colour counts, so blended edge pixels are left out; the check
                // below asks for more than 20 of each.
                up += pixel == report::negativeBar.rgb() ? 1 : 0;
                down += pixel == report::positiveBar.rgb() ? 1 : 0;
            }
        QVERIFY2(up > 20 && down > 20, qPrintable(QStringLiteral("%1 up, %2 down").arg(up).arg(down)));
    }

    void the_report_prints_a_page_of_the_ten_biggest()
    {
        const auto fields = ui.inputFields();
        typeAll(QList<SpinEdit *>(fields.begin(), fields.end()), typed);
        ui.calculateAll();
        SensitivityDialog *dialog = openLevers();
        QVERIFY(dialog);
        // A fresh folder holds no such file yet, so finding one after the click proves that the
        // click wrote it; the folder and the PDF go when the test ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("alavancas.pdf"));
        // Has to come before the click, since the file is expected at this path as soon as click()
        // returns.
        FileDialog::setNextFileName(pdf);
        dialog->pdfButton->click();
        QVERIFY(QFileInfo::exists(pdf));
        const QStringList page = pdftext::lines(pdf, 2);
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("O que mais move o esforço")));
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Página 2 de 2")));
        const estimate::Sensitivity &levers = dialog->shown();
        for (std::size_t i = 0; i < 10; ++i) {
            const estimate::Lever &lever = levers.levers[i];
            // Name, PTUC, hours and signed difference, joined by single blanks: the page must
            // yield them as one line in this order.
            const QString row = QString::fromStdString(estimate::leverName(lever) + " " + lever.result.ptucText + " "
                                                       + estimate::hoursText(*lever.result.hours, U'.') + " "
                                                       + estimate::signedHoursText(*lever.deltaHours, U'.'));
            QVERIFY2(pdftext::hasLineWith(page, row), qPrintable(row + QLatin1Char('\n') + page.join('\n')));
        }
        // The eleventh is left to the window's table.
        const estimate::Lever &eleventh = levers.levers[10];
        QVERIFY(!pdftext::hasLineWith(
            page, QString::fromStdString(estimate::leverName(eleventh) + " " + eleventh.result.ptucText)));
    }
};

USECASEPOINT_TEST_MAIN(SensitivityDialogTest)
#include "sensitivity_dialog_test.moc"
