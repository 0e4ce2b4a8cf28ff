// SPDX-License-Identifier: GPL-3.0-or-later
// The scenarios on paper and on the clipboard: their page read back from the PDF
// with poppler-utils, and the summary's scenarios table parsed back, each figure
// the calculator's for the scenario's inputs.

#include "estimate/productivity.h"
#include "estimate/scenarios.h"
#include "numbers/numbers.h"
#include "range/estimaterange.h"
#include "range/words.h"
#include "report/Printout.h"
#include "report/Summary.h"
#include "tests/gui/PdfText.h"
#include "tests/support/PortugueseAcronyms.h"
#include "tests/support/ReportSample.h"
#include "translations/Catalogues.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using estimate::Field;

namespace {

// The sample, and two scenarios of it: a team rated better, and fewer use cases.
estimate::Details sampleScenarios(const report::Data &data)
{
    // Nothing is added to these details until both scenarios have been taken from them, so both
    // start from the same empty details and the same inputs.
    estimate::Details details;
    estimate::Scenario experienced = estimate::scenarioOf("equipe experiente", data.inputs, details);
    experienced.inputs.environmental = {5, 5, 5, 5, 5, 5, 0, 0};
    estimate::Scenario smaller = estimate::scenarioOf("sem relatórios", data.inputs, details);
    // The first scenario changes just the ratings and this one just the use cases. Its 3 simple
    // ones are the last figure of the row "5 5 3" that the page test expects.
    smaller.inputs.useCases = {3, 6, 1};
    details.scenarios = {experienced, smaller};
    return details;
}

QString ptucOf(const estimate::Inputs &inputs, char32_t separator)
{
    // The expected figure is the calculator's own text for these inputs, with the given decimal
    // separator. Comparing texts also catches a report that rounds or punctuates differently.
    return QString::fromStdString(estimate::calculated(inputs, separator).shown(Field::Ptuc));
}

int pagesOf(const QString &pdf)
{
    // The count follows the label after some spaces: mid(6) drops the six characters of "Pages:",
    // and trimmed() drops the spaces. Output without such a line gives 0, which is no valid count.
    for (const QString &line : pdftext::run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

} // namespace

// The tests write real PDFs into a temporary directory that is deleted when each returns, then
// read them back with command-line tools, among them pdfinfo, which must be installed. The
// expected values are worked out by the estimate and range functions from the same inputs, so a
// change to the formula needs no change here, while a change to a label does.
class ScenariosReportTest : public QObject
{
    Q_OBJECT

private slots:
    void the_scenarios_page_follows_the_estimates_pages_each_column_the_calculators()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const report::Data data = sampleReport(U',');
        const QString alone = dir.filePath(QStringLiteral("sem-cenarios.pdf"));
        // exportPdf returns the error as text, so an empty string means that the file was written.
        QCOMPARE(report::exportPdf(alone, data), QString());
        // The report without scenarios is the yardstick: the scenarios must add exactly one page
        // to this count, whatever the sample's length.
        const int pages = pagesOf(alone);
        QVERIFY(pages > 0);
        QVERIFY(!pdftext::hasLineWith(pdftext::lines(alone), QStringLiteral("Cenários")));

        const estimate::Details details = sampleScenarios(data);
        const QString pdf = dir.filePath(QStringLiteral("cenarios.pdf"));
        QCOMPARE(report::exportPdf(pdf, data, details), QString());
        QCOMPARE(pagesOf(pdf), pages + 1);
        // Reading just the added page keeps a match on an earlier page, which has a PTUC of its
        // own, from passing for one in the table.
        const QStringList page = pdftext::lines(pdf, pages + 1);
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Cenários")));
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Base equipe experiente sem relatórios")));
        // arg() replaces both occurrences of %1, so a report that grew from one page to two must
        // read "Página 2 de 2".
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Página %1 de %1").arg(pages + 1)));
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("PTUC ")),
                 (QStringList {ptucOf(data.inputs, U','), ptucOf(details.scenarios[0].inputs, U','),
                               ptucOf(details.scenarios[1].inputs, U',')}));
        // The inputs that differ, and only they.
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("Casos de uso simples ")), (QStringList {"5", "5", "3"}));
        // Neither scenario touches the actors, so they have no row.
        QVERIFY(!pdftext::hasLineWith(page, QStringLiteral("Atores simples")));
        const QStringList change = pdftext::wordsAfter(page, QStringLiteral("Variação do PTUC (%) "));
        // The size is checked first because the lines below index into the list.
        QCOMPARE(change.size(), 3);
        // The base has no change against itself and shows a dash. The last column has fewer use
        // cases, so its PTUC falls and the change carries a minus sign.
        QCOMPARE(change[0], QStringLiteral("—"));
        QVERIFY(change[2].startsWith(u'-'));
    }

    void six_scenarios_fit_the_page_each_figure_whole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const report::Data data = sampleReport(U',');
        estimate::Details details;
        // The base comes first, as in the table, and the loop appends the scenarios in column
        // order, which makes seven figures to compare.
        QStringList ptucs {ptucOf(data.inputs, U',')};
        for (int i = 1; i <= 6; ++i) {
            // Odd ratings give a PTUC of many decimals, the longest a figure gets.
            estimate::Scenario scenario = estimate::scenarioOf(
                QStringLiteral("cenário de nome longo %1").arg(i).toStdString(), data.inputs, details);
            // The ratings stay within 0 to 5 and vary from one scenario to the next: i = 1 gives
            // 1, 4, 1, 3, 1, 2, 5, 1, and i = 6 gives 0, 5, 1, 3, 2, 2, 5, 1.
            scenario.inputs.environmental = {i % 6, 5 - i % 6, 1, 3, i % 4, 2, 5, 1};
            scenario.inputs.technical = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, i % 6};
            // Counts near a thousand lengthen the whole part as well, so seven columns are tried
            // with wide figures.
            scenario.inputs.actors = {997, 998, 999};
            scenario.inputs.useCases = {999, 999, 999};
            ptucs << ptucOf(scenario.inputs, U',');
            // addScenario returns the reason for a refusal, so an empty string means that the
            // scenario was added.
            QVERIFY(estimate::addScenario(details, scenario).empty());
        }
        const QString pdf = dir.filePath(QStringLiteral("seis.pdf"));
        QCOMPARE(report::exportPdf(pdf, data, details), QString());
        const QStringList page = pdftext::lines(pdf, 2);
        // A figure cut short or broken over two lines would come back as different words and fail
        // this comparison.
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("PTUC ")), ptucs);
        // The names shortened in the header are written whole under the table.
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("cenário de nome longo 1; cenário de nome longo 2")));
    }

    void in_english_the_page_and_the_table_name_the_quantities_in_english()
    {
        // The language holds for the whole process, not for this test alone.
        language::useInWindow(language::Language::English);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const report::Data data = sampleReport(U'.');
        const estimate::Details details = sampleScenarios(data);
        const QString pdf = dir.filePath(QStringLiteral("scenarios.pdf"));
        const QString error = report::exportPdf(pdf, data, details);
        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data, details));
        // Portuguese is restored once both outputs exist and before they are checked, because a
        // failed check returns from the function at once. That is also why the export's error is
        // kept in a variable and compared afterwards.
        language::useInWindow(language::Language::Portuguese);
        QCOMPARE(error, QString());
        const QStringList page = pdftext::lines(pdf, pagesOf(pdf));
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Scenarios")));
        QVERIFY(pdftext::hasLineWith(page, QStringLiteral("Change in planned effort (h)")));
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("UCP ")).size(), 3);
        // The scenarios' names are the user's and stay in Portuguese, so the search is for
        // acronyms and not for Portuguese words.
        QCOMPARE(portugueseAcronymsIn(page.join(u'\n')), QStringList());
        QVERIFY(mime->text().contains(QStringLiteral("Scenarios: Base | equipe experiente | sem relatórios")));
        // Just the part from the scenarios' heading on is searched. The check above has made sure
        // that the heading is there for indexOf to find.
        QCOMPARE(portugueseAcronymsIn(mime->text().mid(mime->text().indexOf(QStringLiteral("Scenarios:")))),
                 QStringList());
    }

    void at_a_stage_the_page_and_the_clipboard_give_each_columns_p50_and_p80()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        report::Data data = sampleReport(U',');
        const estimate::Details details = sampleScenarios(data);
        const QString before = dir.filePath(QStringLiteral("sem-estagio.pdf"));
        // Without a stage there is nothing to build a range on, so the row must be missing
        // altogether.
        QCOMPARE(report::exportPdf(before, data, details), QString());
        QVERIFY(!pdftext::hasLineWith(pdftext::lines(before, pagesOf(before)), QStringLiteral("P50 (h)")));

        data.properties.stage = estimate::Stage::RequirementsComplete;
        // Each column's hours at the cone of its own PTUC, at 20 h a point.
        QStringList p50 {QStringLiteral("P50 (h)")};
        QStringList p80 {QStringLiteral("P80 (h)")};
        // The pointers avoid copies and refer to objects that outlive the loop. Their order is
        // that of the columns: the base, then each scenario.
        for (const estimate::Inputs *inputs : std::vector<const estimate::Inputs *> {
                 &data.inputs, &details.scenarios[0].inputs, &details.scenarios[1].inputs}) {
            // The PTUC is parsed back from its shown text, so the range starts from the figure a
            // reader sees.
            const auto ptuc = numbers::shownValue(ptucOf(*inputs, U',').toStdString(), U',');
            QVERIFY(ptuc);
            // The hours per point come from the column's own environmental ratings, so a better
            // rated team could bring its own rate.
            const auto range = range::planRange(*ptuc, {}, data.properties.stage,
                                                estimate::productivity(inputs->environmental).hoursPerPoint);
            QVERIFY(range);
            p50 << QString::fromStdString(estimate::hoursText(range::hoursAtPercent(*range, 50), U','));
            p80 << QString::fromStdString(estimate::hoursText(range::hoursAtPercent(*range, 80), U','));
        }
        QVERIFY(p50 != p80);
        const QString pdf = dir.filePath(QStringLiteral("estagio.pdf"));
        QCOMPARE(report::exportPdf(pdf, data, details), QString());
        const QStringList page = pdftext::lines(pdf, pagesOf(pdf));
        // wordsAfter gives the figures without the label, so mid(1) drops the label here. The
        // clipboard rows below are compared with it, joined by tabs.
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("P50 (h) ")), p50.mid(1));
        QCOMPARE(pdftext::wordsAfter(page, QStringLiteral("P80 (h) ")), p80.mid(1));

        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data, details));
        const QStringList rows
            = QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values"))).split(u'\n');
        QVERIFY(rows.contains(p50.join(u'\t')));
        QVERIFY(rows.contains(p80.join(u'\t')));
    }

    void the_clipboard_adds_the_scenarios_table_and_without_scenarios_stays_as_it_was()
    {
        const report::Data data = sampleReport(U',');
        // Details without scenarios must give the same text and the same table as the plain
        // summary, character for character.
        const std::unique_ptr<QMimeData> plain(report::summaryMimeData(data, estimate::Details {}));
        QCOMPARE(plain->text(), report::summaryText(data));
        QCOMPARE(QString::fromUtf8(plain->data(QStringLiteral("text/tab-separated-values"))), report::summaryTsv(data));

        estimate::Details details = sampleScenarios(data);
        details.scenarios[1].name = "=SOMA(A1)"; // a name a spreadsheet would run
        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data, details));
        const QString tsv = QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values")));
        QVERIFY(tsv.startsWith(report::summaryTsv(data) + u'\n'));
        // The extra 1 steps over the newline that parts the summary from the table. Empty parts
        // are skipped, so a newline at the end adds no row.
        const QStringList rows = tsv.mid(report::summaryTsv(data).size() + 1).split(u'\n', Qt::SkipEmptyParts);
        // The leading apostrophe makes a spreadsheet take the cell as text instead of running it
        // as a formula. The plain text below carries it too.
        QCOMPARE(rows.first(), QStringLiteral("Cenários\tBase\tequipe experiente\t'=SOMA(A1)"));
        const QString ptuc = QStringLiteral("PTUC\t%1\t%2\t%3")
                                 .arg(ptucOf(data.inputs, U','), ptucOf(details.scenarios[0].inputs, U','),
                                      ptucOf(details.scenarios[1].inputs, U','));
        QVERIFY(rows.contains(ptuc));

        QVERIFY(mime->text().startsWith(report::summaryText(data)));
        QVERIFY(mime->text().contains(QStringLiteral("Cenários: Base | equipe experiente | '=SOMA(A1)\n")));
        QVERIFY(mime->text().contains(QStringLiteral("\n  PTUC: %1 | %2 | %3\n")
                                          .arg(ptucOf(data.inputs, U','), ptucOf(details.scenarios[0].inputs, U','),
                                               ptucOf(details.scenarios[1].inputs, U','))));
        // One table is the summary's and the other the scenarios'.
        QCOMPARE(mime->html().count(QStringLiteral("<table>")), 2);
        QVERIFY(mime->html().contains(QStringLiteral("<td>equipe experiente</td>")));
    }
};

QTEST_MAIN(ScenariosReportTest)
#include "scenarios_report_test.moc"
