// The report as its reader gets it: the PDF read back with poppler-utils (the
// text, the page, the fonts), and the clipboard summary parsed back.

#include "report/Page.h"
#include "report/Summary.h"
#include "tests/PdfText.h"
#include "tests/ReportSample.h"

#include "estimate/productivity.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using estimate::Field;

namespace {

using pdftext::hasLineWith;
using pdftext::run;
using pdftext::wordsAfter;

// The sheet's own text for a field is the reference that the summary's cells are compared with.
QString text(const report::Data &data, Field field)
{
    return QString::fromStdString(data.sheet.text(field));
}

// A failed export is logged and the path returned all the same, so the caller's checks fail with
// the reason already in the output. The file name is fixed, so a second call with the same
// directory writes to the same path.
QString exported(const QTemporaryDir &dir, const report::Data &data)
{
    const QString path = dir.filePath(QStringLiteral("estimativa.pdf"));
    const QString error = report::exportPdf(path, data);
    if (!error.isEmpty())
        qWarning().noquote() << error;
    return path;
}

// Rows shared by tests that must hold for both decimal separators.
void separators()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("point") << QChar(u'.');
}

} // namespace

// No window is opened here. The slots start from sampleReport, produce a PDF or a clipboard
// summary, and read that output back, so they check what leaves the program and not how it was
// drawn.
class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void pdf_is_one_a4_page_of_real_text_with_its_fonts_embedded()
    {
        QTemporaryDir dir;
        const QString pdf = exported(dir, sampleReport(U','));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // The multiline option lets ^ and $ match at each line of the tool's output. Without it
        // they would match only at the ends of the whole text.
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
            qPrintable(info));
        // Accepts A4 in either form: with the height given as 841.89, or rounded to 595 x 842 and
        // named A4.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Page size:\\s+595(\\.\\d+)? x 841\\.89 pts|"
                                                                 "^Page size:\\s+595 x 842 pts \\(A4\\)"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // name type encoding emb sub uni object ID, after two header lines.
        const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With only the two header lines the loop below would run no times and pass without having
        // checked a font.
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
        for (qsizetype i = 2; i < fonts.size(); ++i) {
            const QStringList columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7, qPrintable(fonts[i]));
            // Counted from the end because a type may be two words. "CID TrueType" makes a row of
            // nine pieces, and 9 - 5 = 4 is still the emb column. The last five are emb, sub, uni
            // and the two numbers of the object ID.
            QCOMPARE(columns[columns.size() - 5], QStringLiteral("yes")); // emb
        }
    }

    void pdf_shows_every_field_exactly_as_the_window_does_data() { separators(); }
    void pdf_shows_every_field_exactly_as_the_window_does()
    {
        QFETCH(QChar, separator);
        const report::Data data = sampleReport(separator.unicode());
        QTemporaryDir dir;
        const QStringList lines = pdftext::lines(exported(dir, data));
        pdftext::verifyEveryField(lines, data.sheet, data.separator);
        // A failure inside the helper returns only from the helper, so the test has to stop itself
        // here.
        if (QTest::currentTestFailed())
            return;

        // The suggestion's effort, from the core's rule.
        const auto productivity = estimate::productivity(data.inputs.environmental);
        // The expected effort is worked out from the ratings and the PTUC text, with the same
        // separator as the report, so the row can be matched as written.
        const auto effort = estimate::suggestedEffort(productivity, data.sheet.text(Field::Ptuc), data.separator);
        QVERIFY(effort);
        QVERIFY(hasLineWith(
            lines, QStringLiteral("Esforço com 28 horas por ponto: %1 horas").arg(QString::fromStdString(*effort))));
        // With the full sample computed, the footnote about missing values must not appear.
        QVERIFY(!hasLineWith(lines, QStringLiteral("não calculado")));
    }

    void field_never_computed_shows_a_dash_and_the_footnote()
    {
        report::Data data = sampleReport(U',');
        // The inputs stay filled in while the results start empty, so a dash can only mean a value
        // not computed, not one not entered.
        data.sheet = estimate::Sheet();
        estimate::calculateTpnaa(data.sheet, data.inputs.actors); // only the actors' panel was computed
        QTemporaryDir dir;
        const QStringList lines = pdftext::lines(exported(dir, data));

        // The use cases' total counts as 0 in this sum and is shown so: 13 + 0 = 13. The factors
        // below show a dash for what they lack.
        QVERIFY(hasLineWith(lines, QStringLiteral("PTNA = TPNAA + TPNAUC = 13 + 0 = 13")));
        QVERIFY(hasLineWith(lines, QStringLiteral("FCA = 1,4 + (−0,03 × —) = —")));
        QVERIFY(hasLineWith(lines, QStringLiteral("FCT = 0,6 + (0,01 × —) = —")));
        // The weight 1,5 and the rating 3 are inputs and are still printed. Only their product is
        // a dash.
        QCOMPARE(wordsAfter(lines, QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado")),
                 QStringList({QStringLiteral("1,5"), QStringLiteral("3"), QStringLiteral("—")}));
        QVERIFY(lines.contains(QStringLiteral("— — horas")));
        QVERIFY(hasLineWith(lines, QStringLiteral("Esforço com 28 horas por ponto: — horas")));
        QVERIFY(
            hasLineWith(lines, QStringLiteral("— não calculado: o painel deste valor não foi calculado na janela.")));
    }

    void printer_gets_the_same_page()
    {
        const report::Data data = sampleReport(U',');
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        report::preparePrinter(printer, data);
        // Sends the prepared printer's output to a PDF, so its page can be read back with the same
        // tools as the export.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));
        QVERIFY(report::render(printer, data));
        // Compares the lines of text of the two files, not their bytes.
        QCOMPARE(pdftext::lines(printer.outputFileName()), pdftext::lines(exported(dir, data)));
    }

    void failed_export_names_the_file_and_leaves_nothing()
    {
        QTemporaryDir dir;
        // The directory "sumiu" does not exist inside the temporary one, so the file cannot be
        // created.
        const QString path = dir.filePath(QStringLiteral("sumiu/estimativa.pdf"));
        const QString error = report::exportPdf(path, sampleReport(U','));
        QVERIFY2(error.startsWith(QStringLiteral("Não foi possível exportar «%1»: ").arg(path)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // Hidden entries are listed too, so a temporary file left behind would be noticed, as
        // would the missing directory if the export had created it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void summary_rows_parse_back_into_the_shown_values_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("computed");
        QTest::newRow("comma") << QChar(u',') << true;
        QTest::newRow("point") << QChar(u'.') << true;
        QTest::newRow("nothing computed") << QChar(u',') << false;
    }
    void summary_rows_parse_back_into_the_shown_values()
    {
        QFETCH(QChar, separator);
        QFETCH(bool, computed);
        report::Data data = sampleReport(separator.unicode());
        // The tab would split the row into three cells if written as it stands, and the characters
        // <, & and > would be read as markup in the HTML.
        data.fileName = QStringLiteral("a\tb <&> c.ucp");
        if (!computed)
            data.sheet = estimate::Sheet();

        const QStringList rows = report::summaryTsv(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QHash<QString, QString> values;
        for (const QString &row : rows) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 2);
            // A repeated label would overwrite the earlier value in the hash and go unnoticed, so
            // it is refused before the insert.
            QVERIFY2(!values.contains(cells[0]), qPrintable(cells[0]));
            values.insert(cells[0], cells[1]);
        }
        // In the tab-separated form the tab of the name becomes a space.
        QCOMPARE(values.value(QStringLiteral("Estimativa")), QStringLiteral("a b <&> c.ucp"));
        QCOMPARE(values.value(QStringLiteral("Método")), QStringLiteral("Adaptado"));
        // Fields are numbered from 1 up to and including fieldCount. The expected text comes from
        // the same sheet, so the loop also holds for the row where nothing was computed.
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const Field field = estimate::fieldAt(number);
            QVERIFY2(values.contains(report::summaryLabel(field)), qPrintable(report::summaryLabel(field)));
            QCOMPARE(values.value(report::summaryLabel(field)), text(data, field));
        }
        QCOMPARE(values.value(QStringLiteral("Nota F8 - Dificuldade de Programação na Linguagem")),
                 QStringLiteral("4"));
        // Expected even when nothing was computed, since the suggestion comes from the
        // environmental ratings and not from the sheet.
        QCOMPARE(values.value(QStringLiteral("Horas por ponto sugeridas")), QStringLiteral("28"));

        // The same rows as a table for the spreadsheets that read HTML, and readable lines.
        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data));
        QCOMPARE(QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values"))), report::summaryTsv(data));
        // One table row for each line of the tab-separated form, so neither form has a row the
        // other lacks.
        QCOMPARE(mime->html().count(QStringLiteral("<tr>")), rows.size());
        // Here the tab is kept, since a cell has its own tags to end it, and the markup characters
        // are escaped.
        QVERIFY(mime->html().contains(QStringLiteral("<td>a\tb &lt;&amp;&gt; c.ucp</td>")));
        // The readable text puts a dash for an effort not computed, while the cells above carry
        // the sheet's own text for it.
        QVERIFY(mime->text().contains(QStringLiteral("Esforço = PTUC × 20 horas por ponto = %1 horas")
                                          .arg(computed ? text(data, Field::Effort) : QStringLiteral("—"))));
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
