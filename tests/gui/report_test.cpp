// SPDX-License-Identifier: GPL-3.0-or-later
// The report as its reader gets it: the PDF read back with poppler-utils (the
// text, the page, the fonts), and the clipboard summary parsed back.

#include "report/CalibrationPlot.h"
#include "report/PageGeometry.h"
#include "report/Printout.h"
#include "report/Summary.h"
#include "tests/gui/PdfText.h"
#include "tests/support/PortugueseAcronyms.h"
#include "tests/support/ReportSample.h"

#include "calibration/calibration.h"
#include "calibration/figures.h"
#include "estimate/productivity.h"
#include "translations/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <memory>

using estimate::Field;

namespace {

using pdftext::hasLineWith;
using pdftext::run;
using pdftext::wordsAfter;

// Expected values are the sheet's own strings, not numbers formatted here, so a comparison fails
// when the report loses or rounds a decimal place.
QString text(const report::Data &data, Field field)
{
    return QString::fromStdString(data.sheet.text(field));
}

// Returns the path whether or not the export worked, so a caller learns of a failure from its own
// checks on the PDF. The default name is fixed: a second export into the same directory replaces
// the first. Tests that compare two PDFs therefore pass another name for the second, and a test
// that exports again after a change can reread the same path.
QString exported(const QTemporaryDir &dir, const report::Data &data, const estimate::Details &details = {},
                 const QString &name = QStringLiteral("estimativa.pdf"))
{
    const QString path = dir.filePath(name);
    const QString error = report::exportPdf(path, data, details);
    // QVERIFY leaves the function with a plain return, which a function returning a string cannot
    // hold. A warning puts the reason in the test's log instead.
    if (!error.isEmpty())
        qWarning().noquote() << error;
    return path;
}

// The sample with F1 rated 5 after it was calculated with 3, not calculated again:
// what the window marks, each result that "Calcular tudo" would change.
report::Data withF1Changed(char32_t separator)
{
    // The sheet is not touched after the rating changes, so inputs and results disagree on
    // purpose. F1 weighs 1,5: the sheet still holds 3 × 1,5 = 4,5, while the new rating would give
    // 5 × 1,5 = 7,5.
    report::Data data = sampleReport(separator);
    data.inputs.environmental[0] = 5;
    // A second sheet calculated from the changed inputs serves for comparison only and is then
    // dropped. A field is stale when the two texts differ, so what F1 feeds (its own value, PTUC)
    // is marked, while TPNAA, which comes from the actors, is not. Fields are numbered from 1 up
    // to and including fieldCount.
    const estimate::Sheet now = estimate::calculated(data.inputs, separator);
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (data.sheet.text(estimate::fieldAt(number)) != now.text(estimate::fieldAt(number)))
            data.stale.insert(estimate::fieldAt(number));
    return data;
}

// The stale fields are kept in a std::set, and the check that reads every field from the PDF is
// handed a QSet.
QSet<Field> asSet(const std::set<Field> &fields)
{
    return {fields.begin(), fields.end()};
}

// Every word within the margins, and none over another on its page: a note grown
// longer pushes nothing under it.
void verifyInsideMarginsAndApart(const QList<pdftext::Word> &words, qsizetype atLeast)
{
    // Without a minimum, a PDF whose text could not be read would give no words, and both loops
    // below would pass on nothing. A QVERIFY that fails here only leaves this helper, so each
    // caller asks QTest::currentTestFailed() afterwards before going on.
    QVERIFY(words.size() > atLeast);
    // Half a unit of tolerance on each side keeps a word that sits exactly on the margin from
    // failing by rounding.
    const QRectF area = report::contentArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList outside;
    // The words outside are collected first and reported together with their page and box, so one
    // run shows how far a layout has slipped instead of just its first word.
    for (const pdftext::Word &word : words)
        if (!area.contains(word.box))
            outside << QStringLiteral("%1 on page %6 at %2,%3-%4,%5")
                           .arg(word.text)
                           .arg(word.box.left())
                           .arg(word.box.top())
                           .arg(word.box.right())
                           .arg(word.box.bottom())
                           .arg(word.page);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    QStringList overlapping;
    // Compares each pair of words on the same page. The inner loop stops at the first word of
    // another page, so it relies on the words coming in page order. Each box is shrunk by 0.5 on
    // every side first: boxes spanning 10 to 20 and 19.5 to 30 become 10.5 to 19.5 and 20 to 29.5
    // and do not count as overlapping, though they share half a unit.
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size() && words[j].page == words[i].page; ++j)
            if (words[i].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(words[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
                overlapping << words[i].text + QStringLiteral(" / ") + words[j].text;
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1Char('\n'))));
}

// Shared by the _data slots of tests that differ in the decimal separator alone. The column's name
// and type must match the QFETCH(QChar, separator) in those tests.
void separators()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("point") << QChar(u'.');
}

// The list behind the sample's counts, with a class set by hand and a use case on a boundary.
estimate::Details sampleDetails()
{
    estimate::Details details;
    // An empty class lets the interface decide: Cliente comes out complex (weight 3) and Banco
    // average (2). Correios has its class set by hand to average (2) with a note, so the list's
    // total for actors is 3 + 2 + 2 = 7.
    details.inventory.actors = {
        {"Cliente", estimate::ActorInterface::Gui, std::nullopt, ""},
        {"Banco", estimate::ActorInterface::Protocol, std::nullopt, ""},
        {"Correios", estimate::ActorInterface::Api, estimate::Complexity::Average, "API instável"},
    };
    // Each use case covers one case of the list. Comprar, with 9 transactions, is complex by the
    // rule. Pagar has its class set by hand and no note. Consultar pedido, with 3, is simple, but
    // a fourth transaction would make it average, so it gets the boundary remark.
    details.inventory.useCases = {
        {"Comprar", 9, std::nullopt, ""},
        {"Pagar", 4, estimate::Complexity::Complex, ""},
        {"Consultar pedido", 3, std::nullopt, ""},
    };
    return details;
}

// Four finished projects at 20, 25, 30 and 20 hours a point: a median of 22,5,
// quartiles of 20 and 26,25, and the fixed 20 hours closer than the median.
estimate::Calibration smallHistory()
{
    // Each project gives its PTUC and then its actual hours: 200/10 = 20, 500/20 = 25, 1200/40 =
    // 30 and 1000/50 = 20. Sorted, that is 20, 20, 25, 30. The median lies halfway between 20 and
    // 25, and the upper quartile a quarter of the way from 25 to 30, which is 26,25. Several tests
    // below spell out results of these numbers, so changing a project means changing those too.
    const std::vector<calibration::Project> projects {{"Loja A", 10, 200, std::nullopt},
                                                      {"Loja B", 20, 500, std::nullopt},
                                                      {"Portal C", 40, 1200, std::nullopt},
                                                      {"Portal D", 50, 1000, std::nullopt}};
    // calibrate returns an optional. It is dereferenced without a check because these four
    // projects are fixed here and are enough to calibrate with.
    estimate::Calibration history = *calibration::calibrate(projects);
    // The points that the plot draws are set apart from the rate and must come from the same
    // projects, or the dots and the lines would tell of different histories.
    history.points = calibration::keptPoints(projects);
    return history;
}

// The sample with a PTUC of 100, easy to multiply.
report::Data withPtuc100(char32_t separator)
{
    // Only PTUC's text is replaced. The other fields keep the sample's results, the calculator's
    // own effort among them, so the factors on the page no longer multiply to the PTUC shown. The
    // plan's figures follow the new value: 100 points at 22,50 hours are 2250 hours.
    report::Data data = sampleReport(separator);
    data.sheet.setText(Field::Ptuc, "100");
    return data;
}

// When pdfinfo prints no such line, captured(1) is empty and toInt gives 0, a count that no caller
// expects, so an unreadable PDF fails the comparison.
int pageCount(const QString &pdf)
{
    return QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
        .match(run(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1)
        .toInt();
}

// The plot's points where they were drawn: each one ringed in turn, its centre is
// the middle of the pixels the ring changed.
QImage drawnPlot(const QRectF &area, const estimate::Calibration &calibration, std::optional<std::size_t> ringed,
                 std::optional<report::CurrentEstimate> current = std::nullopt)
{
    // The image starts at the plot's own origin, so a pixel's x and y are plot coordinates with no
    // shift. It runs 10 pixels past the area: for an area at (12, 8) of 480 by 300 it is 502 by
    // 318.
    QImage image(int(area.right()) + 10, int(area.bottom()) + 10, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Unless it is filled first, two drawings of the same
    // plot could differ anywhere, and the pixel comparison in drawnCentres would mean nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    report::drawCalibrationPlot(painter, area, calibration, U',', ringed, current);
    return image;
}

// Measures where the points are from the pixels, without asking the plot's code for its
// coordinates, so tests can check calibrationPointAt against what was really painted. The result
// has one centre per point, in the order of calibration.points. It draws the plot once plain and
// once more for each point, so it suits short histories.
std::vector<QPointF> drawnCentres(const QRectF &area, const estimate::Calibration &calibration,
                                  std::optional<report::CurrentEstimate> current = std::nullopt)
{
    const auto drawn = [&](std::optional<std::size_t> ringed) { return drawnPlot(area, calibration, ringed, current); };
    const QImage plain = drawn(std::nullopt);
    std::vector<QPointF> centres;
    for (std::size_t i = 0; i < calibration.points.size(); ++i) {
        const QImage ringed = drawn(i);
        QPointF sum;
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != ringed.pixel(x, y)) {
                    // The half moves from a pixel's corner to its middle. A ring that changes
                    // columns 100 to 104 evenly averages to 102.5, the true centre, where the bare
                    // indices would give 102.
                    sum += QPointF(x + 0.5, y + 0.5);
                    ++changed;
                }
        // A ring that changed nothing leaves no pixels to average and would divide by zero. The
        // far-off position stands for "not drawn", and it fails a check that the centre lies
        // inside the plot's area.
        centres.push_back(changed ? sum / changed : QPointF(-1000, -1000));
    }
    return centres;
}

// Gives the plot exact points to draw. The rate and its quartiles are fixed at 20, 18 and 24
// whatever the points are, so they need not agree with them. No out-of-sample ratios are set, and
// that keeps the range's page out of a report made with such a calibration.
estimate::Calibration pointsAt(const std::vector<std::pair<long double, long double>> &points)
{
    estimate::Calibration calibration;
    calibration.projects = points.size();
    calibration.rate = 20;
    calibration.p25 = 18;
    calibration.p75 = 24;
    for (std::size_t i = 0; i < points.size(); ++i)
        calibration.points.push_back({"P" + std::to_string(i), points[i].first, points[i].second});
    return calibration;
}

// The Portuguese sources of the report's catalogue whose English differs, cut at
// their %1..%9: a piece of one left on an English page is a text never translated.
QStringList translatedSourcePieces()
{
    // A catalogue that cannot be opened gives an empty list. portugueseIn turns that into a
    // finding, so a wrong path fails the tests instead of making them pass without looking for
    // anything.
    QFile file(QStringLiteral(REPORT_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList pieces;
    QString source;
    // Cutting at the placeholders is needed because a page shows their values instead. "Não foi
    // possível exportar «%1»: " leaves the piece "Não foi possível exportar «", which can be
    // searched for, while "Página %1 de %2" leaves only "Página", "de" and an empty piece, each
    // too short to be kept.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Within a message the source comes before its translation, so the last source read is the
        // one the next translation belongs to. A translation equal to its source is skipped: the
        // same words are right in both languages, and finding them on an English page proves
        // nothing.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            if (const QString english = xml.readElementText(); english != source)
                for (const QString &piece : source.split(placeholder))
                    // A whole text ("Atores") or two words at least: "(", " · " or
                    // "dos" alone say nothing of the language.
                    if (piece == source || piece.trimmed().count(u' ') > 0)
                        pieces << piece.trimmed();
    }
    // Different messages can share a piece. Each is then searched for and reported once.
    pieces.removeDuplicates();
    return pieces;
}

// The core's own texts on the report's pages, as the core writes them before its
// catalogue translates them: a piece of ours found in one of these ("Atores" in
// "Atores simples: ...") proves nothing about ours.
// The pieces of our Portuguese found in `text` as whole words; the core's texts
// follow the language too, so none is spared.
QStringList portugueseIn(const QString &text)
{
    // Too few pieces means that the catalogue was missing or was not parsed. The explanation is
    // returned as if it were a finding, since callers expect an empty list and print what they
    // get.
    const QStringList pieces = translatedSourcePieces();
    if (pieces.size() < 50)
        return {QStringLiteral("the catalogue %1 was not read").arg(QStringLiteral(REPORT_CATALOGUE))};
    // The piece is escaped because it may hold brackets or full stops that a pattern would read as
    // syntax. It must have a non-word character or an end of the text on each side. The Unicode
    // option makes accented letters count as word characters; without it "ã" would pass for a
    // boundary, and a piece could be found inside a longer word.
    const auto holds = [](const QString &haystack, const QString &piece) {
        return haystack.contains(QRegularExpression(QStringLiteral("(^|\\W)") + QRegularExpression::escape(piece)
                                                        + QStringLiteral("($|\\W)"),
                                                    QRegularExpression::UseUnicodePropertiesOption));
    };
    QStringList found;
    for (const QString &piece : pieces)
        if (holds(text, piece))
            found << piece;
    return found;
}

// The window in English for a scope; Portuguese again after it.
struct InEnglish {
    // The destructor also runs when a failing QVERIFY returns early, so the tests that follow
    // still read Portuguese. It sets Portuguese outright instead of restoring what was there
    // before, so two of these must not be nested: the inner one would end English for the outer
    // one too.
    InEnglish() { language::useInWindow(language::Language::English); }
    ~InEnglish() { language::useInWindow(language::Language::Portuguese); }
    // A copy's destructor would switch back to Portuguese while the first object is still in
    // scope. Tests that need English in some rows only build it in place with
    // std::optional::emplace, which copies nothing.
    InEnglish(const InEnglish &) = delete;
    InEnglish &operator=(const InEnglish &) = delete;
};

} // namespace

// Qt Test runs each private slot as a test and fills its rows from the slot of the same name
// ending in _data. Most tests build a report::Data, change what they are about, export it into a
// temporary directory and compare the text read back. Expected texts are Portuguese unless
// InEnglish is in scope, and they quote numbers of the shared samples, so a change to a sample
// reaches many tests.
class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void pdf_is_one_a4_page_of_real_text_with_its_fonts_embedded()
    {
        QTemporaryDir dir;
        const QString pdf = exported(dir, sampleReport(U','));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // The whole output of pdfinfo is the failure message, so a failing run shows what was
        // found instead of one page.
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
            qPrintable(info));
        // Two spellings are accepted for the same paper: the exact size in points, with or without
        // decimals in the width, and the rounded one that carries the A4 label.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Page size:\\s+595(\\.\\d+)? x 841\\.89 pts|"
                                                                 "^Page size:\\s+595 x 842 pts \\(A4\\)"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // name type encoding emb sub uni object ID, after two header lines.
        const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two lines are headers, so more than two means at least one font. A page drawn as
        // pictures or outlines would list none, and the loop below would have nothing to check.
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
        for (qsizetype i = 2; i < fonts.size(); ++i) {
            // A font's type can be several words, such as "CID TrueType", so columns are counted
            // from the end. The last five pieces are emb, sub, uni and the two numbers of the
            // object ID, which puts emb at size - 5.
            const QStringList columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7, qPrintable(fonts[i]));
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
        // The helper makes its own checks, and a failure in there does not stop this test by
        // itself, hence the question to QTest right after.
        pdftext::verifyEveryField(lines, data.sheet, data.separator);
        if (QTest::currentTestFailed())
            return;

        // The suggestion's effort, from the core's rule.
        const auto productivity = estimate::productivity(data.inputs.environmental);
        // The core returns an optional effort, empty when it has none to suggest, so it is checked
        // before it is read. The 28 hours in the expected line follow from the sample's ratings.
        const auto effort = estimate::suggestedEffort(productivity, data.sheet.text(Field::Ptuc), data.separator);
        QVERIFY(effort);
        QVERIFY(hasLineWith(
            lines, QStringLiteral("Esforço com 28 horas por ponto: %1 horas").arg(QString::fromStdString(*effort))));
        // In this sample every field was calculated, so neither a formula nor the footnote may
        // speak of a missing one.
        QVERIFY(!hasLineWith(lines, QStringLiteral("não calculado")));
    }

    void field_never_computed_shows_a_dash_and_the_footnote()
    {
        report::Data data = sampleReport(U',');
        // The inputs stay and only the results go. That is why the page can still show ratings and
        // weights beside dashes.
        data.sheet = estimate::Sheet();
        estimate::calculateTpnaa(data.sheet, data.inputs.actors); // only the actors' panel was computed
        QTemporaryDir dir;
        const QStringList lines = pdftext::lines(exported(dir, data));

        // No formula adds up a value shown as "—" (the PTNA panel's "0" for TPNAUC among them).
        QVERIFY(hasLineWith(lines, QStringLiteral("PTNA = TPNAA + TPNAUC = 13 (TPNAUC não calculado)")));
        // An intermediate total that was never calculated is named in the formula by its label,
        // and the result becomes a dash. The constants 1,4 and 0,03 are still shown.
        QVERIFY(
            hasLineWith(lines, QStringLiteral("FCA = 1,4 + (−0,03 × Total EFator) = — (Total EFator não calculado)")));
        QVERIFY(
            hasLineWith(lines, QStringLiteral("FCT = 0,6 + (0,01 × Total TFator) = — (Total TFator não calculado)")));
        // With both factors missing the remark names them together and in the plural, unlike the
        // single names in the lines above.
        QVERIFY(hasLineWith(lines, QStringLiteral("= PTNA × FCA × FCT (FCA e FCT não calculados)")));
        // The words after the label are weight, rating and value. Weight and rating are inputs and
        // remain, and only the value is a dash.
        QCOMPARE(wordsAfter(lines, QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado")),
                 QStringList({QStringLiteral("1,5"), QStringLiteral("3"), QStringLiteral("—")}));
        // The headline shows PTUC and the effort side by side. Neither was calculated, so both are
        // dashes, and the unit remains after the second.
        QVERIFY(lines.contains(QStringLiteral("— — horas")));
        // The suggested rate depends on the ratings alone, so 28 is still known. The effort at
        // that rate needs PTUC and is a dash.
        QVERIFY(hasLineWith(lines, QStringLiteral("Esforço com 28 horas por ponto: — horas")));
        QVERIFY(hasLineWith(lines, QStringLiteral("— não calculado: este valor não foi calculado nesta estimativa.")));
    }

    void formulas_never_add_up_a_value_shown_as_a_dash_data()
    {
        // One letter per panel: A for the actors, U for the use cases, E for the environmental
        // factors and F for the technical ones. The test looks for each letter in the string and
        // calculates those panels only.
        QTest::addColumn<QString>("computed"); // the panels calculated, in the window's order
        QTest::addColumn<QString>("ptna");
        QTest::addColumn<QString>("fca");
        QTest::addColumn<QString>("ptuc");
        // clang-format off
        QTest::newRow("nothing") << ""
            << "PTNA = TPNAA + TPNAUC = 0 (TPNAA e TPNAUC não calculados)"
            << "FCA = 1,4 + (−0,03 × Total EFator) = — (Total EFator não calculado)"
            << "PTNA × FCA × FCT (FCA e FCT não calculados)";
        // The sum shows 150, the use cases' part alone, and the remark says that the actors' part
        // is missing instead of showing "0 + 150" as if the zero were a result.
        QTest::newRow("use cases only") << "U"
            << "PTNA = TPNAA + TPNAUC = 150 (TPNAA não calculado)"
            << "FCA = 1,4 + (−0,03 × Total EFator) = — (Total EFator não calculado)"
            << "PTNA × FCA × FCT (FCA e FCT não calculados)";
        // With all its parts known, each formula is written out: 13 + 150 = 163 and 1,4 − 0,03 ×
        // 16 = 0,92. The product 163 × 0,92 × 0,87 is the sample's 130,4652, but PTUC itself was
        // not calculated here, so the formula stops at its factors.
        QTest::newRow("all but PTUC") << "AUEF"
            << "PTNA = TPNAA + TPNAUC = 13 + 150 = 163"
            << "FCA = 1,4 + (−0,03 × 16) = 0,92"
            << "PTNA × FCA × FCT = 163 × 0,92 × 0,87";
        // clang-format on
    }
    void formulas_never_add_up_a_value_shown_as_a_dash()
    {
        QFETCH(QString, computed);
        QFETCH(QString, ptna);
        QFETCH(QString, fca);
        QFETCH(QString, ptuc);
        report::Data data = sampleReport(U',');
        data.sheet = estimate::Sheet();
        // The panels are calculated one by one into an empty sheet, in the window's order, just as
        // a user who presses only some of the buttons would leave it. Nothing calculates PTUC in
        // any row.
        if (computed.contains(u'A'))
            estimate::calculateTpnaa(data.sheet, data.inputs.actors);
        if (computed.contains(u'U'))
            estimate::calculateTpnauc(data.sheet, data.inputs.useCases, report::method(data).weights);
        if (computed.contains(u'E'))
            estimate::calculateFca(data.sheet, data.inputs.environmental, U',');
        if (computed.contains(u'F'))
            estimate::calculateFct(data.sheet, data.inputs.technical, U',');
        // The formulas are asked for directly, without a PDF, so a failure here points at the
        // wording and not at the layout.
        QCOMPARE(report::ptnaFormula(data), ptna);
        QCOMPARE(report::factorFormula(data, estimate::fcaLine), fca);
        QCOMPARE(report::ptucProduct(data), ptuc);
    }

    void values_out_of_date_are_marked_and_explained_data() { separators(); }
    void values_out_of_date_are_marked_and_explained()
    {
        QFETCH(QChar, separator);
        const report::Data data = withF1Changed(separator.unicode());
        const QString sep(separator);
        // Checks the sample itself before the report: a changed value, something that depends on
        // it and something that does not. If withF1Changed marked nothing or everything, the
        // checks on the marks below would prove little.
        QVERIFY(data.stale.contains(Field::EnvironmentalF1));
        QVERIFY(data.stale.contains(Field::Ptuc));
        QVERIFY(!data.stale.contains(Field::Tpnaa));

        QTemporaryDir dir;
        const QStringList lines = pdftext::lines(exported(dir, data));
        // The stale fields are passed along so that the check expects a "*" after those values and
        // none after the others.
        pdftext::verifyEveryField(lines, data.sheet, data.separator, asSet(data.stale));
        if (QTest::currentTestFailed())
            return;
        // The rating is the new one; its value, the old one, marked.
        QCOMPARE(wordsAfter(lines, QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado")),
                 QStringList({QStringLiteral("1") + sep + QStringLiteral("5"), QStringLiteral("5"),
                              QStringLiteral("4") + sep + QStringLiteral("5*")}));
        // The star's footnote must be there and the dash's must not, since every field has a
        // result, though some are old.
        QVERIFY(hasLineWith(lines, QStringLiteral("* desatualizado: calculado antes da última mudança nas entradas")));
        QVERIFY(!hasLineWith(lines, QStringLiteral("— não calculado")));

        // The summary: the same marks in its lines, and a column naming each value out of date.
        const QString summary = report::summaryText(data);
        // The line reads "nota 5 × 1,5 = 4,5*". The product does not match on purpose: the rating
        // is the current input and the value is the old result, and the star says so.
        const QString f1 = QStringLiteral("F1 - Familiaridade com o Processo Iterativo Unificado: nota 5 × 1") + sep
            + QStringLiteral("5 = 4") + sep + QStringLiteral("5*");
        QVERIFY2(summary.contains(f1), qPrintable(summary));
        QVERIFY(summary.contains(report::staleNote));
        QHash<QString, QStringList> rows;
        // With stale values the table has three columns, label, value and mark, and each row has
        // all three even when the mark is empty. Without stale values it has two, as
        // summary_rows_parse_back_into_the_shown_values expects.
        for (const QString &row : report::summaryTsv(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 3);
            rows.insert(cells[0], cells.mid(1));
        }
        // Goes over every field, so a mark that is missing and a mark too many both fail.
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const Field field = estimate::fieldAt(number);
            QCOMPARE(rows.value(report::summaryLabel(field)),
                     QStringList({text(data, field),
                                  data.stale.contains(field) ? QStringLiteral("desatualizado") : QString()}));
        }
        // A rating is an input and cannot be out of date, so its row has an empty mark even though
        // this very rating caused the stale values.
        QCOMPARE(rows.value(QStringLiteral("Nota F1 - Familiaridade com o Processo Iterativo Unificado")),
                 QStringList({QStringLiteral("5"), QString()}));
    }

    void every_word_stays_inside_the_margins_data()
    {
        // Left empty in some rows, the file name gives a report without a name to shorten, and the
        // checks on the title are then skipped.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("state"); // "computed", "nothing", "actors only" or "F1 changed"
        QTest::addColumn<int>("against"); // environmental factors rated against the team
        QTest::addColumn<bool>("longReasons"); // every rating with a reason too long for its lines
        // This name has no blanks, so it cannot be wrapped at a space, while the next one can. The
        // two names cover both ways a long title may break.
        const QString longName = QStringLiteral("estimativa-do-sistema-de-gestao-de-pedidos-da-loja-virtual-com-"
                                                "integracao-ao-estoque-e-ao-faturamento-versao-final-revisada.ucp");
        const QString spaced = QStringLiteral("Estimativa do sistema de gestão de pedidos da loja virtual com "
                                              "integração ao estoque e ao faturamento, versão final revisada.ucp");
        QTest::newRow("long name") << longName << "computed" << 3 << false;
        QTest::newRow("long name with spaces") << spaced << "computed" << 3 << false;
        QTest::newRow("nothing calculated") << longName << "nothing" << 0 << false;
        QTest::newRow("some calculated") << QString() << "actors only" << 1 << false;
        QTest::newRow("out of date") << spaced << "F1 changed" << 3 << false;
        // Stale values together with a factor never calculated bring both footnotes onto the page
        // at once, beside the warning that goes with four factors against the team. It is the case
        // with the most text to fit.
        QTest::newRow("every note, the longest suggestion") << longName << "F1 changed, partly" << 4 << false;
        QTest::newRow("every factor against") << longName << "computed" << 8 << false;
        QTest::newRow("five against") << QString() << "computed" << 5 << false;
        // Long reasons move to pages of their own, so this row checks the margins there and not
        // just on the first page.
        QTest::newRow("long reasons") << longName << "F1 changed" << 3 << true;
    }
    void every_word_stays_inside_the_margins()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, state);
        QFETCH(int, against);
        QFETCH(bool, longReasons);
        // The prefix covers both "F1 changed" and "F1 changed, partly". The second is told apart
        // further down by comparing the whole string.
        report::Data data = state.startsWith(QLatin1String("F1 changed")) ? withF1Changed(U',') : sampleReport(U',');
        // The loop after this replaces all eight environmental ratings, while the sheet and the
        // stale marks stay as they were. With `against` at 3 the ratings become 0, 0, 0, 4, 4, 4,
        // 1, 1: three against the team and five in its favour. With 8 they are six zeros and two
        // fives.
        data.fileName = fileName;
        // F1..F6 below 3 and F7, F8 above 3 weigh against the team.
        for (int i = 0; i < 8; ++i)
            data.inputs.environmental[std::size_t(i)] = i < against ? (i < 6 ? 0 : 5) : (i < 6 ? 4 : 1);
        if (state == QLatin1String("nothing"))
            data.sheet = estimate::Sheet();
        if (state == QLatin1String("actors only")) {
            data.sheet = estimate::Sheet();
            estimate::calculateTpnaa(data.sheet, data.inputs.actors);
        }
        // Emptying one result makes it "never calculated" while others stay out of date, which
        // calls for both notes.
        if (state == QLatin1String("F1 changed, partly"))
            data.sheet.setText(Field::Fct, {});
        // Confirms that the ratings written above count with the core as intended. If the core's
        // rule changed, the rows would no longer show the suggestion they are named for, and the
        // test would say so here.
        QCOMPARE(report::suggestion(data).productivity.count, against);
        // Each reason holds ordinary words, which wrap, and one long hyphenated piece without
        // blanks, which may not fit a line whole. The index in the text makes each reason
        // different.
        if (longReasons)
            for (std::size_t i = 0; i < data.reasons.size(); ++i)
                data.reasons[i] = QStringLiteral("A equipe %1 nunca trabalhou com este tipo de sistema antes, e a "
                                                 "documentação disponível descreve apenas parte das regras; "
                                                 "convém rever esta nota depois da primeira entrega, quando houver "
                                                 "medidas do ritmo real da equipe. Sem-espaços-por-muito-tempo-"
                                                 "aqui-para-ver-a-quebra-de-uma-palavra-longa-demais.")
                                      .arg(i)
                                      .toStdString();

        QTemporaryDir dir;
        const QString pdf = exported(dir, data);
        verifyInsideMarginsAndApart(pdftext::words(pdf), 300);
        if (QTest::currentTestFailed())
            return;

        // Every note there is, whole: its last words are on the page.
        const QStringList lines = pdftext::lines(pdf);
        // The ends of the notes are looked for because a note that is cut short would still begin
        // correctly and stay inside the margins.
        QVERIFY(hasLineWith(lines, QStringLiteral("à esquerda do eixo.")));
        QVERIFY(hasLineWith(lines, QStringLiteral("estimar.")));
        // The state decides which extra note ends the page: rows with F1 changed must explain the
        // star, and rows with missing results the dash. Fully calculated rows need neither.
        if (state != QLatin1String("computed"))
            QVERIFY(hasLineWith(lines,
                                state.startsWith(QLatin1String("F1")) ? QStringLiteral("calculado de novo.")
                                                                      : QStringLiteral("nesta estimativa.")));
        // A long name keeps its start and its end around the "…".
        if (!fileName.isEmpty()) {
            QVERIFY(hasLineWith(lines, QStringLiteral("Estimativa por Pontos de Caso de Uso")));
            // Finds the report's heading and steps to the line after it, past blank ones, because
            // the extracted text may have empty lines between the two.
            qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("Estimativa por .*"))) + 1;
            while (at < lines.size() && lines[at].isEmpty())
                ++at;
            // value() gives an empty string past the end of the list, so a missing title fails the
            // check below instead of reading out of range.
            const QString titleLine = lines.value(at);
            // The name is shortened in the middle. Its first ten characters and "revisada.ucp"
            // must survive around the "…", since the beginning says which project it is and the
            // end which version.
            QVERIFY2(titleLine.startsWith(fileName.left(10)), qPrintable(titleLine));
            QVERIFY2(titleLine.contains(QStringLiteral("…")), qPrintable(titleLine));
            QVERIFY2(titleLine.contains(QStringLiteral("revisada.ucp")), qPrintable(titleLine));
        }
    }

    void the_project_names_the_report_before_the_file()
    {
        report::Data data = sampleReport(U',');
        data.fileName = QStringLiteral("pedidos.ucp");
        data.properties.project = "Loja virtual";
        QCOMPARE(report::title(data), QStringLiteral("Loja virtual"));
        QTemporaryDir dir;
        const QString pdf = exported(dir, data);
        const QStringList lines = pdftext::lines(pdf);
        // With a project name set, the file name must be gone from the page, not merely moved
        // elsewhere on it.
        QVERIFY(hasLineWith(lines, QStringLiteral("Loja virtual")));
        QVERIFY(!hasLineWith(lines, QStringLiteral("pedidos.ucp")));
        // The same title goes into the PDF's metadata, where a viewer can show it in place of the
        // file's name.
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Title:\\s+Loja virtual"))));
        // Clearing the project falls back to the file name. With neither, the title is a fixed
        // text for an untitled estimate, which english_summary_labels_rows_and_notes_in_english
        // checks.
        data.properties.project.clear();
        QCOMPARE(report::title(data), QStringLiteral("pedidos.ucp"));
    }

    void first_page_leads_with_the_plan_data()
    {
        // Enumerators travel through the table as int and are cast back in the test, which spares
        // registering the enum types with Qt's meta-type system.
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("currency"); // the plan's; empty: the locale's
        // −1 leaves the calibration's method unset and 2 sets its mixed flag. Other values are
        // cast to estimate::Method.
        QTest::addColumn<int>("projectsMethod"); // the calibration's projects': -1 unknown, 2 both
        QTest::addColumn<QStringList>("expected"); // on the first page, a line each or part of one
        QTest::addColumn<QStringList>("absent");
        // PTUC 100 at the small history's 22,50 hours a point, 95,50 an hour.
        const QStringList calibrated {"PONTOS DE CASO DE USO (PTUC) ESFORÇO PLANEJADO", "100 2250 h",
                                      "calibrada com 4 projetos concluídos, 22,50 h por ponto",
                                      "375,0 pessoas-dia (6 h por dia) · 14,1 pessoas-mês (160 h por mês) · custo R$ "
                                      "214.875,00 (R$ 95,50 por hora)",
                                      "Faixa de 2000 a 2625 h, pela metade central dos projetos concluídos · método "
                                      "Adaptado (casos de uso 5, 10, 15)"};
        // The expected figures follow from 2250 hours: 2250 / 6 = 375,0 person-days, 2250 / 160 =
        // 14,06, shown as 14,1 person-months, and 2250 × 95,50 = 214.875,00. The range is PTUC at
        // the quartiles, 100 × 20 = 2000 and 100 × 26,25 = 2625. The projects were counted with
        // the same method as the estimate, so no warning appears.
        QTest::newRow("calibrated, typed currency")
            << int(estimate::RateSource::Calibrated) << "R$" << int(estimate::Method::Adaptado) << calibrated
            << QStringList {"Atenção", "Método Adaptado: casos de uso simples", "ESFORÇO ESTIMADO"};
        // The same texts are expected with no currency typed, because the test sets Brazil's
        // locale, whose symbol is also R$. The projects' method is unknown here, and that alone
        // raises no warning.
        QTest::newRow("calibrated, the locale's currency")
            << int(estimate::RateSource::Calibrated) << "" << -1 << calibrated << QStringList {"Atenção"};
        // A rate learned from projects counted with one method does not fit points counted with
        // the other, so the page must warn and name both methods with their weights.
        QTest::newRow("Karner projects, an Adaptado estimate")
            << int(estimate::RateSource::Calibrated) << "R$" << int(estimate::Method::Karner)
            << QStringList {"100 2250 h",
                            "Atenção: a calibração vem de projetos contados com Karner (casos de uso 1, 2, "
                            "3) e esta estimativa usa Adaptado (casos de uso 5, 10, 15)"}
            << QStringList {};
        QTest::newRow("mixed projects") << int(estimate::RateSource::Calibrated) << "R$" << 2
                                        << QStringList {"Atenção: a calibração mistura projetos contados com os dois "
                                                        "métodos"}
                                        << QStringList {};
        // At the typed rate 100 points make 2575 hours: 2575 / 6 = 429,2 person-days and 2575 /
        // 160 = 16,1 person-months. There is no cost per hour, so no cost may appear, nor a
        // warning, since the rate does not come from projects.
        QTest::newRow("typed rate, no cost") << int(estimate::RateSource::Typed) << "" << -1
                                             << QStringList {"100 2575 h", "informada, 25,75 h por ponto",
                                                             "429,2 pessoas-dia (6 h por dia) · 16,1 pessoas-mês (160 "
                                                             "h por mês)"}
                                             << QStringList {"custo", "Atenção"};
        // With all eight factors against the team the suggestion gives no rate. The page says so
        // and shows no person-days, which would have no hours to come from.
        QTest::newRow("no rate for this project")
            << int(estimate::RateSource::SchneiderWinters) << "" << -1
            << QStringList {"sem horas por ponto para este projeto", "sugestão de Schneider e Winters"}
            << QStringList {"pessoas-dia"};
    }
    void first_page_leads_with_the_plan()
    {
        QFETCH(int, source);
        QFETCH(QString, currency);
        QFETCH(int, projectsMethod);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        report::Data data = withPtuc100(U',');
        estimate::Details details;
        // The typed rate is set in every row though just one row chooses it, so the others also
        // show that a rate not chosen stays off the page.
        details.effort.rate = estimate::RateSource(source);
        details.effort.typedRate = 25.75L;
        details.effort.workload = {6, 160, 95.5L, currency.toStdString()};
        if (source == int(estimate::RateSource::Typed))
            details.effort.workload.costPerHour.reset();
        if (source == int(estimate::RateSource::SchneiderWinters))
            data.inputs.environmental = {0, 0, 0, 0, 0, 0, 5, 5}; // all against the team: no rate
        // A calibration is attached only when the plan uses it. A method of −1 falls through both
        // branches and leaves the one that smallHistory has.
        if (source == int(estimate::RateSource::Calibrated)) {
            details.effort.calibration = smallHistory();
            if (projectsMethod == 2)
                details.effort.calibration->mixedMethods = true;
            else if (projectsMethod >= 0)
                details.effort.calibration->method = estimate::Method(projectsMethod);
        }
        // A cost typed without a currency is shown in the locale's.
        const QLocale before;
        // The default locale belongs to the whole process. It is changed just around the export
        // and put back before the first check, because a failing check returns at once and would
        // otherwise leave Brazil's locale to the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        QLocale::setDefault(before);
        QList<pdftext::Word> words = pdftext::words(pdf);
        // Later pages are checked by the tests about them. Keeping page 1 alone makes the minimum
        // of 300 words speak of that page.
        words.removeIf([](const pdftext::Word &word) { return word.page != 1; });
        verifyInsideMarginsAndApart(words, 300);
        if (QTest::currentTestFailed())
            return;
        const QStringList page = pdftext::lines(pdf, 1);
        // Joining the lines and collapsing blanks lets an expected sentence be found wherever the
        // page wraps it.
        const QString joined = page.join(u' ').simplified();
        for (const QString &part : expected)
            QVERIFY2(joined.contains(part), qPrintable(part + QStringLiteral("\n\n") + page.join(u'\n')));
        for (const QString &part : absent)
            QVERIFY2(!joined.contains(part), qPrintable(part));
        // The calculator's own figure stays, exact and named as the 20 hours a point.
        QVERIFY(hasLineWith(page,
                            QStringLiteral("Esforço (h) da calculadora (PTUC × 20 horas por ponto): %1 horas")
                                .arg(text(data, Field::Effort))));
        // The productivity factor's rate goes to the effort's page, beside the plan's.
        QVERIFY(!hasLineWith(page, QStringLiteral("Fator de produtividade")));
        // The factor's line is looked for on page 2 as well as ruled out on page 1, so losing it
        // altogether would fail too.
        QVERIFY(hasLineWith(pdftext::lines(pdf, 2), QStringLiteral("Fator de produtividade (Schneider e Winters)")));
    }

    void first_page_with_a_plan_and_everything_else_stays_inside_the_margins_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Portuguese") << false;
        QTest::newRow("English") << true;
    }
    void first_page_with_a_plan_and_everything_else_stays_inside_the_margins()
    {
        QFETCH(bool, english);
        // Out of date and partly never calculated, a warning, a long name, who and when, two lines of notes.
        report::Data data = withF1Changed(U',');
        // One result is removed from a sheet that is already out of date, so the page needs both
        // footnotes at once.
        data.sheet.setText(Field::Fct, {});
        // In order: the project, who estimated, the date and the notes. The repeats make each text
        // far longer than real ones would be, to press the heading and the notes against their
        // limits.
        data.properties = {QStringLiteral("Sistema de gestão de pedidos ").repeated(6).toStdString(),
                           QStringLiteral("Ana ").repeated(40).toStdString(),
                           "2026-12-15",
                           QStringLiteral("Sem frete. ").repeated(12).toStdString(),
                           {}};
        estimate::Details details = sampleEffort();
        // A cost per hour in the millions makes the widest money figures, and Karner projects
        // against an Adaptado estimate add the warning's lines.
        details.effort.workload.costPerHour = 1234567.89L;
        details.effort.calibration->method = estimate::Method::Karner;
        // The language must last until the end of the test but change in one row only. An optional
        // holds the guard and leaves it unbuilt for the Portuguese row.
        std::optional<InEnglish> inEnglish;
        if (english)
            inEnglish.emplace();
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        QList<pdftext::Word> words = pdftext::words(pdf);
        words.removeIf([](const pdftext::Word &word) { return word.page != 1; });
        verifyInsideMarginsAndApart(words, 300);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pageCount(pdf), 3); // two lines of notes fit the first page; the range's page follows the effort's
        // The English row is there for the layout, whose texts have other lengths. The sentences
        // below are Portuguese and would not be found.
        if (english)
            return;
        const QString page = pdftext::lines(pdf, 1).join(u' ').simplified();
        for (const char *part : {"Atenção: a calibração vem de projetos contados com Karner", "Notas: Sem frete.",
                                 "calculado de novo.", "à esquerda do eixo.", "Página 1 de 3"})
            QVERIFY2(page.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + u'\n' + page));
    }

    void with_a_plan_no_rate_or_hours_on_the_first_page_has_more_than_two_decimals()
    {
        // The sample's PTUC, 130,4652, at a calibrated rate: every product has many places.
        const report::Data data = sampleReport(U',');
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, sampleEffort());
        const QString page = pdftext::lines(pdf, 1).join(u' ');
        // The calculator's results may show all their decimals, so their exact texts form the list
        // of exceptions. Any other long number on the page must come from the plan.
        QSet<QString> calculator;
        for (int number = 1; number <= estimate::fieldCount; ++number)
            calculator << text(data, estimate::fieldAt(number));
        // Matches a decimal comma followed by three or more digits. "214.875,00" does not match,
        // since the point is the thousands separator and only two digits follow the comma.
        static const QRegularExpression longNumber(QStringLiteral("\\d+,\\d{3,}"));
        QStringList found;
        for (auto match = longNumber.globalMatch(page); match.hasNext();)
            if (const QString number = match.next().captured(0); !calculator.contains(number))
                found << number;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u' ') + QStringLiteral("\n\n") + page));
        // The calculator's results are there all the same, PTUC and its 20 hours a point.
        QVERIFY(page.contains(text(data, Field::Ptuc)));
        // The effort, 130,4652 × 20 = 2609,304, has three decimals. The check after this one
        // confirms that it does, so the list of exceptions is really put to use and the search
        // above is able to find a long number.
        QVERIFY(page.contains(text(data, Field::Effort)));
        QVERIFY(text(data, Field::Effort).contains(QRegularExpression(QStringLiteral(",\\d{3}"))));
    }

    void first_page_names_who_estimated_when_and_the_notes_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("date"); // as stored
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("expected"); // on the first page
        QTest::addColumn<int>("pages");
        // A stored date in ISO form is written out with its weekday, in the words of the report's
        // language. The time of printing stands apart in the footer.
        QTest::newRow("ISO date") << false << "2026-12-15"
                                  << "Sem o módulo de frete."
                                  << QStringList {"Livraria online terça-feira, 15 de dezembro de 2026",
                                                  "Responsável: Ana Souza", "Notas: Sem o módulo de frete.",
                                                  "Impresso em 15/12/2026 às 14:30 Página 1 de 1"}
                                  << 1;
        // Labels and dates change with the language, but the notes, the project and the name were
        // typed by the user and stay as they are.
        QTest::newRow("ISO date, in English")
            << true << "2026-12-15"
            << "Sem o módulo de frete."
            << QStringList {"Livraria online Tuesday, 15 December 2026", "Estimator: Ana Souza",
                            "Notes: Sem o módulo de frete.", "Printed on 15 December 2026 at 14:30 Page 1 of 1"}
            << 1;
        // A date that is not in ISO form cannot be reformatted and is shown as it was typed.
        QTest::newRow("typed date") << false << "dezembro de 2026"
                                    << "" << QStringList {"Livraria online dezembro de 2026"} << 1;
        // Sixty sentences do not fit the first page, which shows the beginning and points to page
        // 2. The last word, "Fim.", is there to tell whether the notes were cut or given in full.
        QTest::newRow("long notes") << false << "" << QStringLiteral("Proposta para o cliente. ").repeated(60) + "Fim."
                                    << QStringList {"Notas: Proposta para o cliente.", "… (na íntegra na página 2)",
                                                    "Página 1 de 2"}
                                    << 2;
    }
    void first_page_names_who_estimated_when_and_the_notes()
    {
        QFETCH(bool, english);
        QFETCH(QString, date);
        QFETCH(QString, notes);
        QFETCH(QStringList, expected);
        QFETCH(int, pages);
        report::Data data = sampleReport(U',');
        data.properties = {"Livraria online", "Ana Souza", date.toStdString(), notes.toStdString(), {}};
        std::optional<InEnglish> inEnglish;
        if (english)
            inEnglish.emplace();
        QTemporaryDir dir;
        const QString pdf = exported(dir, data);
        QCOMPARE(pageCount(pdf), pages);
        verifyInsideMarginsAndApart(pdftext::words(pdf), 300);
        if (QTest::currentTestFailed())
            return;
        const QStringList page = pdftext::lines(pdf, 1);
        for (const QString &line : expected)
            QVERIFY2(hasLineWith(page, line), qPrintable(line + QStringLiteral("\n\n") + page.join(u'\n')));
        // The time of printing is not the estimate's date: it is only said to be the printing's.
        QCOMPARE(page.filter(QStringLiteral("14:30")).size(), 1);
        // The two halves belong together: "Fim." must be on page 2 and must not be on page 1.
        // Notes shown in full on both pages, or cut on both, would fail one of them.
        if (pages == 2) { // the notes in full, to their last word, on the second page
            const QString second = pdftext::lines(pdf, 2).join(u' ').simplified();
            QVERIFY(second.contains(english ? QStringLiteral("Notes") : QStringLiteral("Notas")));
            QVERIFY2(second.contains(QStringLiteral("para o cliente. Fim.")), qPrintable(second));
            QVERIFY(second.contains(QStringLiteral("Página 2 de 2")));
            QVERIFY(!page.join(u' ').contains(QStringLiteral("Fim.")));
        }
    }

    void summary_leads_with_the_plan()
    {
        report::Data data = withPtuc100(U',');
        data.properties.estimator = "Ana Souza";
        estimate::EffortPlan plan;
        plan.rate = estimate::RateSource::Calibrated;
        plan.workload = {6, 160, 95.5L, "R$"};
        plan.calibration = smallHistory();
        // The estimate uses Adaptado, so Karner projects bring the warning into the summary as
        // well.
        plan.calibration->method = estimate::Method::Karner;

        const QStringList rows = report::summaryTsv(data, plan).split(u'\n');
        const QStringList leading {
            "Estimativa\tloja-virtual.ucp",
            "Responsável\tAna Souza",
            "Esforço planejado\t2250 h",
            "Horas por ponto do plano\tcalibrada com 4 projetos concluídos, 22,50 h por ponto",
            "Pessoas-dia\t375,0 pessoas-dia (6 h por dia)",
            "Pessoas-mês\t14,1 pessoas-mês (160 h por mês)",
            "Custo\tR$ 214.875,00 (R$ 95,50 por hora)",
            "Faixa pela calibração\tde 2000 a 2625 h, pela metade central dos projetos concluídos",
        };
        // Compares the first rows in order, not merely their presence: someone pasting the summary
        // should see the plan before the calculator's fields.
        QCOMPARE(rows.mid(0, leading.size()), leading);
        QVERIFY(rows.contains(QStringLiteral("Método\tAdaptado (casos de uso 5, 10, 15)")));
        // Exactly one row may carry the warning. Its label and its text begin with the same word,
        // which is why the pattern holds it twice around the tab.
        QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^Atenção\tAtenção: a calibração vem de projetos "
                                                              "contados com Karner")))
                    .size()
                == 1);
        const QString html = report::summaryHtml(data, plan);
        QVERIFY(html.contains(QStringLiteral("<td>Esforço planejado</td><td>2250 h</td>")));
        // indexOf gives −1 for a text that is missing and would satisfy this comparison, but the
        // check above has already found the plan's row in the HTML.
        QVERIFY(html.indexOf(QStringLiteral("Esforço planejado")) < html.indexOf(QStringLiteral("TPNAA")));

        const QStringList lines = report::summaryText(data, plan).split(u'\n');
        // The first line names the estimate. With an estimator given, that person comes next and
        // the plan follows, so these positions shift if either is left out.
        QCOMPARE(lines.value(1), QStringLiteral("Responsável: Ana Souza"));
        QCOMPARE(lines.value(2),
                 QStringLiteral("Esforço planejado: 2250 h (calibrada com 4 projetos concluídos, 22,50 h por ponto)"));
        // Only the start is compared, since the cost follows on the same line.
        QVERIFY(lines.value(3).startsWith(QStringLiteral("375,0 pessoas-dia (6 h por dia) · 14,1 pessoas-mês")));
        QVERIFY(lines.contains(QStringLiteral("Esforço (h) da calculadora (PTUC × 20 horas por ponto): %1 horas")
                                   .arg(text(data, Field::Effort))));
        QVERIFY(lines.filter(QStringLiteral("Atenção: a calibração vem de projetos contados com Karner")).size() == 1);

        // Without a plan the summary has none of it.
        for (const QString &summary : {report::summaryTsv(data), report::summaryText(data), report::summaryHtml(data)})
            QVERIFY(!summary.contains(QStringLiteral("Esforço planejado")));
        // The same rows the clipboard gets.
        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data, plan));
        // The returned object would normally pass to the clipboard. Here the unique_ptr owns it
        // and deletes it at the end of the test.
        QCOMPARE(mime->text(), report::summaryText(data, plan));
        QCOMPARE(mime->html(), html);
    }

    void reasons_stand_beside_their_ratings_on_a_second_page()
    {
        report::Data data = sampleReport(U',');
        QTemporaryDir dir;
        // Each call exports again with the reasons as they stand at that moment and overwrites the
        // same file. Reading "estimativa.pdf" later gives the result of the last call, so pages()
        // must be called after a change and before rereading.
        const auto pages = [&] {
            const QString info = run(QStringLiteral("pdfinfo"), {exported(dir, data)});
            return QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                .match(info)
                .captured(1);
        };
        QCOMPARE(pages(), QStringLiteral("1"));

        // Reasons share one array: indices 0 to 7 belong to F1 to F8 and the technical factors
        // follow from 8. Index 1 is therefore F2, and index 20 is the thirteenth technical factor,
        // 20 − 8 = 12 counting from zero.
        data.reasons[1] = "equipe nova em Qt";
        // Three hundred letters without a blank cannot be wrapped between words, and the " fim"
        // after them shows whether the end was cut.
        data.reasons[20] = std::string(300, 'x') + " fim";
        QCOMPARE(pages(), QStringLiteral("2"));
        const QString pdf = dir.filePath(QStringLiteral("estimativa.pdf"));
        // The -layout option keeps each row of the table on one line, label, rating and reason
        // together, and -f 2 starts at the second page.
        QStringList lines
            = run(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")})
                  .split(u'\n');
        // The columns are padded with runs of blanks, which are collapsed so that the texts can be
        // compared.
        for (QString &line : lines)
            line = line.simplified();
        const estimate::Factor &f2 = estimate::environmentalFactors[1];
        // After F2's label come its rating and then the reason, in that order, as one row.
        QCOMPARE(wordsAfter(lines, QString::fromUtf8(f2.label)).join(u' '),
                 QStringLiteral("%1 equipe nova em Qt").arg(data.inputs.environmental[1]));
        // Too long for its lines, a reason ends in "…" rather than run over.
        QVERIFY(hasLineWith(lines, QStringLiteral("x…")));
        QVERIFY(!hasLineWith(lines, QStringLiteral(" fim")));
        // The first page says where they are, over each table that has one.
        QCOMPARE(pdftext::lines(pdf).filter(QStringLiteral("motivos das notas na página 2")).size(), 2);

        // The thirteenth technical factor held the technical table's only reason. Without it the
        // second page remains for F2, but the pointer to it must now stand over one table instead
        // of two.
        data.reasons[20].clear();
        QCOMPARE(pages(), QStringLiteral("2"));
        QCOMPARE(pdftext::lines(dir.filePath(QStringLiteral("estimativa.pdf")))
                     .filter(QStringLiteral("motivos das notas na página 2"))
                     .size(),
                 1);
    }

    void effort_page_states_the_plan_in_the_teams_units_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QStringList>("expected"); // lines, or parts of one, on the effort's page
        QTest::addColumn<QStringList>("absent");
        // The errors come from predicting each project with the median rate of the other three.
        // Loja A at 25 gives 250 against 200, off by 50; the others are off by 100, 400 and 250, a
        // mean of 200. At a fixed 20 hours the misses are 0, 100, 400 and 0, a mean of 125. That
        // is why the page says that the fixed rate erred less.
        const QStringList calibrationLines {
            "Calibração com projetos concluídos",
            "Histórico historico.csv (4 projetos)",
            "Taxa calibrada 22,50 horas por ponto, metade dos 4 projetos entre 20,00 e 26,25",
            "Esforço calibrado 2250 h (de 2000 a 2625 h)",
            "Medida Calibrada 20 h fixas Schneider e Winters",
            "Projetos previstos 4 4 —",
            "MAE (h) 200 125 —",
            "SA 0,66 0,79 —",
            "A taxa fixa de 20 horas por ponto errou menos que a taxa calibrada",
            "MAE (h): Erro absoluto médio",
            "Esforço real (h)",
            "PTUC",
            "20 h fixas",
            "Metade dos projetos (P25 a P75)",
        };
        // 100 points at 25 hours are 2500 hours: 2500 / 8 = 312,5 person-days, 2500 / 160 = 15,6
        // person-months, and 125.000,00 at R$ 50,00 an hour. Against 2000 actual hours the
        // estimate is 500 over, which is 25% of the actual figure, not of the estimate.
        QTest::newRow("typed, with cost and actual effort")
            << QChar(u',') << int(estimate::RateSource::Typed) << false
            << QStringList {"Esforço",
                            "Taxa (horas por ponto) 25 escolhida: informada",
                            "Esforço 2500 horas = PTUC × taxa, PTUC = 100",
                            "Pessoa-dias 312,5 8 horas por dia",
                            "Pessoa-meses 15,6 160 horas por mês",
                            "Custo R$ 125.000,00 R$ 50,00 por hora",
                            "Esforço real 2000 horas a estimativa ficou 25% acima do real (500 horas a mais)",
                            "Página 2 de 2"}
            << QStringList {"Calibração", "Esforço real (h)"};
        // Choosing the point for decimals also turns the thousands separator into a comma, so
        // 125.000,00 becomes 125,000.00 and no number can be read two ways.
        QTest::newRow("typed, point") << QChar(u'.') << int(estimate::RateSource::Typed) << false
                                      << QStringList {"Pessoa-dias 312.5 8 horas por dia",
                                                      "Pessoa-meses 15.6 160 horas por mês",
                                                      "Custo R$ 125,000.00 R$ 50.00 por hora",
                                                      "a estimativa ficou 25% acima do real (500 horas a mais)"}
                                      << QStringList {};
        // The suggested rate is 28, so the effort is 2800 hours, 800 over the actual 2000, or 40%.
        QTest::newRow("Schneider and Winters")
            << QChar(u',') << int(estimate::RateSource::SchneiderWinters) << false
            << QStringList {"Taxa (horas por ponto) 28 escolhida: sugestão de Schneider e Winters.",
                            "Esforço 2800 horas", "Esforço real 2000 horas a estimativa ficou 40% acima do real"}
            << QStringList {};
        // SA compares a model's mean error with the mean gap between the actual hours of two
        // projects. The six gaps of this history add up to 3500, a mean of 583,3, so the
        // calibrated rate gets 1 − 200 / 583,3 = 0,66 and the fixed one 1 − 125 / 583,3 = 0,79.
        QTest::newRow("calibrated") << QChar(u',') << int(estimate::RateSource::Calibrated) << true
                                    << QStringList {"Taxa (horas por ponto) 22,50 escolhida: calibrada com projetos "
                                                    "concluídos",
                                                    "Esforço 2250 horas", "Pessoa-dias 375,0 6 horas por dia"}
                + calibrationLines << QStringList {};
    }
    void effort_page_states_the_plan_in_the_teams_units()
    {
        QFETCH(QChar, separator);
        QFETCH(int, source);
        QFETCH(bool, calibrated);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        const report::Data data = withPtuc100(separator.unicode());
        estimate::Details details;
        details.effort.rate = estimate::RateSource(source);
        details.effort.typedRate = 25;
        details.effort.workload = {8, 160, 50, "R$"};
        details.effort.actualHours = 2000;
        // Replaces the whole workload, so this row has 6 hours a day and no cost. The actual hours
        // set above remain.
        if (calibrated) {
            details.effort.workload = {6, 160, std::nullopt, ""};
            details.effort.calibration = smallHistory();
            details.effort.calibrationSource = "historico.csv";
        }
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        // A calibration's ratios give the range, on a page after the effort's.
        QCOMPARE(pageCount(pdf), calibrated ? 3 : 2);
        const QStringList page = pdftext::lines(pdf, 2);
        for (const QString &line : expected)
            QVERIFY2(hasLineWith(page, line), qPrintable(line + QStringLiteral("\n\n") + page.join(u'\n')));
        for (const QString &line : absent)
            QVERIFY2(!hasLineWith(page, line), qPrintable(line));
        // The first page leads with the plan, not with the calculator's 20 hours a point.
        const QStringList first = pdftext::lines(pdf, 1);
        QVERIFY(hasLineWith(first, QStringLiteral("ESFORÇO PLANEJADO")));
        QVERIFY(!hasLineWith(first, QStringLiteral("ESFORÇO ESTIMADO")));
        // The same estimate without a plan must not show the plan's heading. It goes into a file
        // of its own name, leaving the first PDF in place.
        QVERIFY(!hasLineWith(pdftext::lines(exported(dir, data, {}, QStringLiteral("sem-plano.pdf"))),
                             QStringLiteral("ESFORÇO PLANEJADO")));
    }

    void effort_page_takes_its_place_in_the_page_numbers_data()
    {
        QTest::addColumn<QString>("reasons"); // "none", "one" or "all", each too long for its lines
        QTest::addColumn<QString>("effort"); // "none", "plain" or "calibrated"
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("pages");
        // With 0 no page number ever equals it, so a row without a plan demands that the effort be
        // absent from every page.
        QTest::addColumn<int>("effortPage"); // 0: none
        QTest::newRow("effort alone") << "none"
                                      << "plain" << false << 2 << 2;
        // A single short reason leaves room on page 2, and the effort follows on the same page.
        // With a calibration, as in the next row, the range still needs a page after it.
        QTest::newRow("after the reasons, on their page") << "one"
                                                          << "plain" << false << 2 << 2;
        QTest::newRow("a calibration after the reasons, on their page") << "one"
                                                                        << "calibrated" << false << 3 << 2;
        // Long reasons for every factor fill page 2, so the effort starts page 3.
        QTest::newRow("after every reason, a page of its own") << "all"
                                                               << "plain" << false << 3 << 3;
        QTest::newRow("before the list") << "none"
                                         << "plain" << true << 3 << 2;
        // The longest report here: the first page, the reasons with the effort, the calibration's
        // range and finally the list.
        QTest::newRow("between reasons and list") << "one"
                                                  << "calibrated" << true << 4 << 2;
        QTest::newRow("no plan, the list") << "none"
                                           << "none" << true << 2 << 0;
        QTest::newRow("no plan, reasons and list") << "one"
                                                   << "none" << true << 3 << 0;
        QTest::newRow("no plan at all") << "none"
                                        << "none" << false << 1 << 0;
    }
    void effort_page_takes_its_place_in_the_page_numbers()
    {
        QFETCH(QString, reasons);
        QFETCH(QString, effort);
        QFETCH(bool, listed);
        QFETCH(int, pages);
        QFETCH(int, effortPage);
        report::Data data = sampleReport(U',');
        // The condition sits in the loop's bound: unless the row says "all", the bound is 0 and
        // the loop does nothing.
        for (std::size_t i = 0; i < (reasons == QLatin1String("all") ? data.reasons.size() : 0); ++i)
            data.reasons[i] = QStringLiteral("uma razão longa ").repeated(20).toStdString();
        if (reasons == QLatin1String("one"))
            data.reasons[1] = "equipe nova em Qt";
        estimate::Details details = listed ? sampleDetails() : estimate::Details {};
        // Changing the hours per day alone makes the details hold a plan, and the rows expect a
        // page for the effort from that.
        if (effort == QLatin1String("plain"))
            details.effort.workload.hoursPerDay = 6;
        // Only the plan is copied from the sample. Assigning the whole object would throw away the
        // list set above.
        if (effort == QLatin1String("calibrated"))
            details.effort = sampleEffort().effort;
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        QCOMPARE(pageCount(pdf), pages);
        verifyInsideMarginsAndApart(pdftext::words(pdf), 300);
        if (QTest::currentTestFailed())
            return;
        // Each comparison is between two truths, found and expected, so a section missing from its
        // page and a section turning up on another page both fail.
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pdftext::lines(pdf, page);
            const bool isEffort = page == effortPage;
            QCOMPARE(hasLineWith(lines, QStringLiteral("Taxa (horas por ponto)")), isEffort);
            QCOMPARE(hasLineWith(lines, QStringLiteral("Esforço real pelo PTUC dos projetos")),
                     isEffort && effort == QLatin1String("calibrated"));
            // Reasons start on page 2 whenever there are any, so the pages of the effort and the
            // list are the ones that move.
            QCOMPARE(hasLineWith(lines, QStringLiteral("Motivos das notas")),
                     reasons != QLatin1String("none") && page == 2);
            // The calibration's range, on the page after the effort's.
            QCOMPARE(hasLineWith(lines, QStringLiteral("Chance de terminar em até X horas")),
                     effort == QLatin1String("calibrated") && page == effortPage + 1);
            // The list closes the report in every row that has one.
            QCOMPARE(hasLineWith(lines, QStringLiteral("Atores e casos de uso")), listed && page == pages);
            // Every page, the first and the reasons' too, says once which of how many it is.
            QVERIFY2(lines.filter(QStringLiteral("Página %1 de %2").arg(page).arg(pages)).size() == 1,
                     qPrintable(QString::number(page)));
        }
    }

    void effort_page_stays_inside_the_margins_data()
    {
        QTest::addColumn<QString>("plan");
        // "spread" has no branch in the test: it is the small history as it stands.
        for (const char *plan : {"spread", "two thousand", "equal", "one", "huge", "tiny", "long source", "rethink",
                                 "never calculated", "out of date"})
            QTest::newRow(plan) << QString::fromLatin1(plan);
    }
    void effort_page_stays_inside_the_margins()
    {
        QFETCH(QString, plan);
        report::Data data = withPtuc100(U',');
        estimate::Details details;
        details.effort.rate = estimate::RateSource::Calibrated;
        // A fractional day and a cost in the millions make the numbers wide, to strain the columns
        // of the effort's table.
        details.effort.workload = {7.5L, 150, 1234567.89L, "R$"};
        details.effort.actualHours = 123456;
        details.effort.calibration = smallHistory();
        details.effort.calibrationSource = "/home/equipe/projetos/historico.csv";
        // Refers to the calibration inside `details`, so the branches below change what will be
        // printed. Assigning to it replaces the contents in place and keeps the reference valid.
        estimate::Calibration &c = *details.effort.calibration;
        // The points cover PTUC 1 to 500 at rates from 15 to 31 hours, spread by the remainders so
        // that no random numbers are needed. The count of projects is larger than the number of
        // points, as when a history keeps only some of them, and the page must say "2000 dos 52341
        // projetos".
        if (plan == QLatin1String("two thousand")) {
            c.points.clear();
            for (int i = 0; i < 2000; ++i)
                c.points.push_back({"P", 1.0L + i * 37 % 500, (1.0L + i * 37 % 500) * (15.0L + i % 17)});
            c.projects = 52341;
        } else if (plan == QLatin1String("equal")) {
            // Three equal points leave both axes with no spread of their own to set a scale by.
            c = pointsAt({{80, 1600}, {80, 1600}, {80, 1600}});
        } else if (plan == QLatin1String("one")) {
            c = pointsAt({{3, 70}});
        } else if (plan == QLatin1String("huge")) {
            // These and the tiny values below test the axes' numbers at both ends: labels must
            // stay readable and inside the margins over many orders of magnitude.
            c = pointsAt({{2e9L, 4e10L}, {5e10L, 1e12L}, {3e10L, 8e11L}});
        } else if (plan == QLatin1String("tiny")) {
            c = pointsAt({{2e-6L, 3e-5L}, {5e-6L, 1e-4L}, {4e-6L, 6e-5L}});
        } else if (plan == QLatin1String("long source")) {
            // A path with no blanks, longer than the line, has no space at which to wrap.
            details.effort.calibrationSource
                = QStringLiteral("/home/equipe/").repeated(30).toStdString() + "historico-sem-espacos.csv";
        } else if (plan == QLatin1String("rethink")) {
            // Here PTUC is known but no rate is, while the next branch has a rate and no PTUC. The
            // page gives a different reason for the dash in each case.
            details.effort.rate = estimate::RateSource::SchneiderWinters;
            data.inputs.environmental = {0, 0, 0, 0, 0, 0, 5, 5}; // all against: no rate
        } else if (plan == QLatin1String("never calculated")) {
            data.sheet = estimate::Sheet();
        } else if (plan == QLatin1String("out of date")) {
            data.stale.insert(Field::Ptuc);
        }
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        QList<pdftext::Word> words = pdftext::words(pdf);
        words.removeIf([](const pdftext::Word &word) { return word.page != 2; });
        verifyInsideMarginsAndApart(words, 60);
        if (QTest::currentTestFailed())
            return;
        const QStringList page = pdftext::lines(pdf, 2);
        const QString text = page.join(u' ');
        // The plot's titles and legend are there in every case, the page's number under them.
        for (const char *part :
             {"Esforço real (h)", "PTUC", "Calibrada", "Metade dos projetos (P25 a P75)", "Página 2 de "})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        // Of as many pages as there are: a range's follows when the calibration keeps its ratios.
        const int pages = pageCount(pdf);
        // The range's page needs both the calibration's ratios and a PTUC to apply them to.
        // Histories from pointsAt have no ratios and the emptied sheet has no PTUC, so those
        // reports end at two pages; "two thousand" replaces just the points, keeps its ratios and
        // gets three.
        QCOMPARE(pages, details.effort.calibration->outOfSampleRatios.empty() || !report::shownPtuc(data) ? 2 : 3);
        QVERIFY(text.contains(QStringLiteral("Página 2 de %1").arg(pages)));
        if (plan == QLatin1String("rethink"))
            QVERIFY(hasLineWith(page, QStringLiteral("Esforço — (sem taxa)")));
        if (plan == QLatin1String("never calculated")) {
            // The chosen effort and the calibrated one both depend on PTUC, so both name it as
            // what is missing.
            QVERIFY(hasLineWith(page, QStringLiteral("Esforço — (PTUC não calculado)")));
            QVERIFY(hasLineWith(page, QStringLiteral("Esforço calibrado — (PTUC não calculado)")));
        }
        // The star passes from PTUC to what is computed from it: 100 × 22,5 gives 2250, and the
        // figure is marked because its PTUC is.
        if (plan == QLatin1String("out of date")) {
            QVERIFY(hasLineWith(page, QStringLiteral("Esforço 2250* horas")));
            QVERIFY(text.contains(report::staleNote));
        }
        if (plan == QLatin1String("long source")) { // its start and its end, on two lines at most
            QVERIFY(hasLineWith(page, QStringLiteral("Histórico /home/equipe/")));
            QVERIFY(text.contains(QStringLiteral("…")));
            QVERIFY(text.contains(QStringLiteral("historico-sem-espacos.csv (4 projetos) Taxa calibrada")));
        }
        if (plan == QLatin1String("long source")) { // its start and its end, on two lines at most
            QVERIFY(hasLineWith(page, QStringLiteral("Histórico /home/equipe/")));
            QVERIFY(text.contains(QStringLiteral("…")));
            QVERIFY(text.contains(QStringLiteral("historico-sem-espacos.csv (4 projetos) Taxa calibrada")));
        }
        if (plan == QLatin1String("two thousand"))
            QVERIFY(hasLineWith(page, QStringLiteral("2000 dos 52341 projetos")));
        // The top of the axis is written out as a whole number, without an exponent or separators.
        if (plan == QLatin1String("huge")) // round ticks, whole numbers
            QVERIFY2(text.contains(QStringLiteral("1000000000000")), qPrintable(text));
        if (plan == QLatin1String("tiny"))
            QVERIFY2(text.contains(QStringLiteral("0,0001")), qPrintable(text));
    }

    void plot_names_the_point_under_a_position_data()
    {
        QTest::addColumn<QString>("history");
        // The position starts from the measured centre of this point, and the offset is added in
        // plot units.
        QTest::addColumn<int>("near"); // the point the position is taken from
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("found"); // -1: none
        QTest::newRow("on a point") << "spread" << 1 << QPointF(0, 0) << 1;
        QTest::newRow("another") << "spread" << 3 << QPointF(0, 0) << 3;
        // Together the rows bound how near counts as on a point: 3 across and 2 up, about 3.6
        // away, still hits, while 7, 8 and 9 away do not.
        QTest::newRow("at its edge") << "spread" << 2 << QPointF(3, -2) << 2;
        QTest::newRow("beside it") << "spread" << 2 << QPointF(9, 0) << -1;
        QTest::newRow("far below") << "spread" << 0 << QPointF(0, 40) << -1;
        // The three points share one place. The answer must be the last one, the one painted over
        // the others, because that is the dot the reader sees.
        QTest::newRow("equal, the one on top") << "equal" << 0 << QPointF(0, 0) << 2;
        QTest::newRow("equal, beside") << "equal" << 0 << QPointF(0, 8) << -1;
        QTest::newRow("single") << "one" << 0 << QPointF(1, 1) << 0;
        QTest::newRow("single, beside") << "one" << 0 << QPointF(-7, 0) << -1;
        // PTUC 100 and 101 lie so close that a position can be within reach of both. Two units to
        // the left belongs to the first and two to the right to the second, so the nearest centre
        // wins and not the first or the last found.
        QTest::newRow("close pair, the nearer") << "close" << 0 << QPointF(-2, 0) << 0;
        QTest::newRow("close pair, the other") << "close" << 1 << QPointF(2, 0) << 1;
        QTest::newRow("huge") << "huge" << 1 << QPointF(0, 0) << 1;
        QTest::newRow("tiny") << "tiny" << 2 << QPointF(-1, 0) << 2;
    }
    void plot_names_the_point_under_a_position()
    {
        QFETCH(QString, history);
        QFETCH(int, near);
        QFETCH(QPointF, offset);
        QFETCH(int, found);
        // The keys are the names used in the table. at() throws for a name that is not here, so a
        // misspelt row cannot slip by with an empty calibration.
        const std::map<QString, estimate::Calibration> histories {
            {"spread", smallHistory()},
            {"equal", pointsAt({{80, 1600}, {80, 1600}, {80, 1600}})},
            {"one", pointsAt({{3, 70}})},
            {"close", pointsAt({{100, 2000}, {101, 2000}, {10, 100}})},
            {"huge", pointsAt({{2e9L, 4e10L}, {5e10L, 1e12L}, {3e10L, 8e11L}})},
            {"tiny", pointsAt({{2e-6L, 3e-5L}, {5e-6L, 1e-4L}, {4e-6L, 6e-5L}})},
        };
        const estimate::Calibration &calibration = histories.at(history);
        const QRectF area(12, 8, 480, 300);
        // The centres come from the painted pixels and calibrationPointAt does its own arithmetic.
        // Agreement between them means that hovering names the dot that is really under the
        // pointer.
        const std::vector<QPointF> centres = drawnCentres(area, calibration);
        QCOMPARE(centres.size(), calibration.points.size());
        const QPointF at = centres[std::size_t(near)] + offset;
        // Also catches the far-off position that drawnCentres gives for a point it could not find.
        QVERIFY2(area.contains(centres[std::size_t(near)]), qPrintable(history));
        const std::optional<std::size_t> hit = report::calibrationPointAt(area, calibration, at);
        // "No point" becomes −1, so the optional index and the table's column can be compared as
        // plain numbers.
        QCOMPARE(hit ? int(*hit) : -1, found);
        // Out of the plot entirely.
        QVERIFY(!report::calibrationPointAt(area, calibration, QPointF(0, 0)));
        // An area of 5 by 5 has no room for a plot, and asking about a position in it must give no
        // point instead of a wrong one.
        QVERIFY(!report::calibrationPointAt(QRectF(0, 0, 5, 5), calibration, QPointF(2, 2)));
    }

    void plot_marks_the_estimate_among_the_projects()
    {
        const estimate::Calibration history = smallHistory(); // PTUC 10, 20, 40, 50
        const QRectF area(12, 8, 480, 300);
        // 675 is 30 points at the history's 22,5 hours, so the mark should fall on the calibrated
        // rate's line.
        const report::CurrentEstimate current {30, 675};
        // Finds the mark by its exact fill colour. Pixels blended at its edge have other colours
        // and are left out.
        const auto markerPixels = [](const QImage &image) {
            std::vector<QPoint> found;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (QColor(image.pixel(x, y)) == report::currentEstimateFill())
                        found.emplace_back(x, y);
            return found;
        };
        // First shows that nothing else in the plot uses this colour, or the pixels counted below
        // might not be the mark's.
        QVERIFY(markerPixels(drawnPlot(area, history, std::nullopt)).empty());

        // Where two projects' centres put PTUC 30 and 675 hours, the axes being linear.
        const std::vector<QPointF> centres = drawnCentres(area, history, current);
        const estimate::HistoryPoint &a = history.points[0];
        const estimate::HistoryPoint &b = history.points[1];
        // The two projects serve as rulers for the axes, and equal values on either axis would
        // divide by zero in the step below.
        QVERIFY(a.ptuc != b.ptuc && a.actualHours != b.actualHours);
        // Extends the straight line through two known positions. From PTUC 10 and 20, the value 30
        // lies (30 − 10) / (20 − 10) = 2 steps from the first centre; from 200 and 500 hours, 675
        // lies 475 / 300, about 1.58 steps. The centres were measured with the mark drawn, since
        // adding it may change the axes' scale.
        const auto along = [](qreal from, qreal to, long double valueFrom, long double valueTo, long double value) {
            return from + qreal((value - valueFrom) / (valueTo - valueFrom)) * (to - from);
        };
        const QPointF expected(along(centres[0].x(), centres[1].x(), a.ptuc, b.ptuc, current.ptuc),
                               along(centres[0].y(), centres[1].y(), a.actualHours, b.actualHours, current.hours));
        std::vector<QPoint> marker = markerPixels(drawnPlot(area, history, std::nullopt, current));
        // The legend's swatch, on the area's last lines, is not the mark.
        std::erase_if(marker, [&](const QPoint &pixel) { return pixel.y() > area.bottom() - 30; });
        // Guards the division after it and makes sure that a real shape was found, not a few stray
        // pixels.
        QVERIFY(marker.size() > 20);
        QPointF middle;
        for (const QPoint &pixel : marker)
            middle += QPointF(pixel) + QPointF(0.5, 0.5);
        middle /= qreal(marker.size());
        // Two pixels in all, across plus down, allow for rounding in both measured centres and in
        // the mark's own outline.
        QVERIFY2((middle - expected).manhattanLength() < 2,
                 qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                .arg(middle.x())
                                .arg(middle.y())
                                .arg(expected.x())
                                .arg(expected.y())));
        // The hover finds the projects where they are drawn beside it.
        for (std::size_t i = 0; i < centres.size(); ++i)
            QCOMPARE(report::calibrationPointAt(area, history, centres[i], current), std::optional<std::size_t>(i));

        // Far past the projects, it is left off rather than squeeze them into a corner.
        const report::CurrentEstimate far {1000, 20000};
        // A PTUC of 1000 among projects of 10 to 50 would stretch the axes some twentyfold.
        QVERIFY(markerPixels(drawnPlot(area, history, std::nullopt, far)).empty());
        // With the far estimate left off, the projects must stand exactly where they do without
        // one, so it may not influence the axes either.
        QCOMPARE(drawnCentres(area, history, far), drawnCentres(area, history));

        // On the page: named in the legend when the plan gives this estimate hours.
        report::Data data = withPtuc100(U',');
        estimate::Details details;
        details.effort.rate = estimate::RateSource::Calibrated;
        details.effort.calibration = history;
        QTemporaryDir dir;
        QVERIFY(pdftext::lines(exported(dir, data, details), 2).join(u' ').contains(QStringLiteral("Esta estimativa")));
        // Without a PTUC the plan has no hours for this estimate, so there is neither a mark nor a
        // name for it in the legend.
        data.sheet = estimate::Sheet();
        QVERIFY(!pdftext::lines(exported(dir, data, details, QStringLiteral("sem-ptuc.pdf")), 2)
                     .join(u' ')
                     .contains(QStringLiteral("Esta estimativa")));
    }

    void summary_carries_the_reasons_beside_their_ratings()
    {
        report::Data data = sampleReport(U',');
        data.reasons = {};
        // The search leaves out the first letter so that it finds both "Motivo", as the table
        // writes it, and "motivo", as the text does.
        for (const QString &summary : {report::summaryTsv(data), report::summaryText(data), report::summaryHtml(data)})
            QVERIFY(!summary.contains(QStringLiteral("otivo")));

        data.reasons[1] = "equipe nova em Qt";
        // This reason begins with an equals sign and spans two lines. The table must put an
        // apostrophe before it, and the text must join its lines with a blank.
        data.reasons[20] = "=treinar\ntodos"; // typed: kept from running as a formula, on one line
        const QString f2 = QString::fromUtf8(estimate::environmentalFactors[1].label);
        const QString t13 = QString::fromUtf8(estimate::technicalFactors[12].label);
        const QStringList rows = report::summaryTsv(data).split(u'\n');
        const auto at = [&](const QString &label) { return rows.indexOf(label); };
        // Comparing the positions shows that the reason's row comes directly after its rating's
        // row, with no other factor between them.
        QVERIFY(at(QStringLiteral("Motivo da nota %1\tequipe nova em Qt").arg(f2))
                == at(QStringLiteral("Nota %1\t%2").arg(f2).arg(data.inputs.environmental[1])) + 1);
        QVERIFY(rows.filter(QStringLiteral("Motivo da nota %1\t'=treinar").arg(t13)).size() == 1);
        const QStringList lines = report::summaryText(data).split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("    motivo: equipe nova em Qt")));
        // In the plain text the reason gets no apostrophe, since the guard is for the cells of a
        // spreadsheet.
        QVERIFY(lines.contains(QStringLiteral("    motivo: =treinar todos")));
        QVERIFY(report::summaryHtml(data).contains(QStringLiteral("equipe nova em Qt")));
    }

    void summary_keeps_a_name_that_looks_like_a_formula_as_text_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("cell"); // as the summary's table writes it
        QTest::newRow("equals") << "=SOMA(A1:A9).ucp"
                                << "'=SOMA(A1:A9).ucp";
        QTest::newRow("plus") << "+55 loja.ucp"
                              << "'+55 loja.ucp";
        QTest::newRow("minus") << "-1+2.ucp"
                               << "'-1+2.ucp";
        QTest::newRow("at") << "@loja.ucp"
                            << "'@loja.ucp";
        // The tab would split the cell, so it becomes a blank. The apostrophe is still added
        // because an equals sign follows.
        QTest::newRow("tab") << "\t=1.ucp"
                             << "' =1.ucp";
        QTest::newRow("carriage return") << "\r=1.ucp"
                                         << "' =1.ucp";
        QTest::newRow("plain") << "loja=1.ucp"
                               << "loja=1.ucp";
        // A spreadsheet trims blanks (HTML collapses them) and reads quotes as
        // quoting before it looks for the sign.
        QTest::newRow("blank") << " =1+1"
                               << "' =1+1";
        QTest::newRow("line feed") << "\n=1+1"
                                   << "' =1+1";
        // Blank, line feed and blank turn into three blanks, and the sign after them still counts
        // as leading.
        QTest::newRow("blanks and a line feed") << " \n @x"
                                                << "'   @x";
        QTest::newRow("quoted") << "\"=1+1\""
                                << "'\"=1+1\"";
        // A no-break space counts as a blank when looking for the sign but is kept as it is in the
        // cell.
        QTest::newRow("no-break space") << "\u00a0-1"
                                        << "'\u00a0-1";
        // The last two rows show where the guard stops: a leading blank before an ordinary name,
        // or an equals sign further inside a quoted one, changes nothing.
        QTest::newRow("blank before a name") << " loja"
                                             << " loja";
        QTest::newRow("quoted name") << "\"loja\" = 1"
                                     << "\"loja\" = 1";
    }
    void summary_keeps_a_name_that_looks_like_a_formula_as_text()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, cell);
        // The same whether the name is the file's or the project's.
        for (const bool asProject : {false, true}) {
            report::Data data = sampleReport(U',');
            if (asProject)
                data.properties.project = fileName.toStdString();
            else
                data.fileName = fileName;
            const QStringList rows = report::summaryTsv(data).split(QLatin1Char('\n'));
            // The title's row comes first in the summary, so the first row holds the cell under
            // test whichever of the two names filled it.
            QCOMPARE(rows.first(), QStringLiteral("Estimativa\t") + cell);
            // The HTML table keeps the name's own characters, guarded the same way.
            const QString guarded = cell.startsWith(u'\'') ? QLatin1Char('\'') + fileName : fileName;
            // The guard must be the same in both formats, but the characters after it differ: the
            // table turned tabs and line feeds into blanks, while the HTML keeps them and escapes
            // its own special characters.
            QVERIFY(report::summaryHtml(data).contains(
                QStringLiteral("<td>Estimativa</td><td>%1</td>").arg(guarded.toHtmlEscaped())));
        }
        const report::Data data = sampleReport(U',');
        const QStringList rows = report::summaryTsv(data).split(QLatin1Char('\n'));
        // Numbers stay numbers, a negative one too.
        QCOMPARE(text(data, Field::EnvironmentalF8), QStringLiteral("-4"));
        // The text "-4" also starts with a sign, yet it is a result and not something typed. An
        // apostrophe would turn it into text that a spreadsheet cannot add up.
        QVERIFY(rows.contains(report::summaryLabel(Field::EnvironmentalF8) + QStringLiteral("\t-4")));
    }

    void list_pages_show_each_item_with_its_class_weight_and_the_rule_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("useCaseWeights"); // Comprar, Pagar, Consultar pedido
        // Comprar and Pagar are complex and Consultar pedido is simple, so the rows hold each
        // method's highest weight twice and its lowest once.
        QTest::newRow("Karner") << int(estimate::Method::Karner) << QStringList {"3", "3", "1"};
        QTest::newRow("Adaptado") << int(estimate::Method::Adaptado) << QStringList {"15", "15", "5"};
    }
    void list_pages_show_each_item_with_its_class_weight_and_the_rule()
    {
        QFETCH(int, method);
        QFETCH(QStringList, useCaseWeights);
        report::Data data = sampleReport(U',');
        data.inputs.method = estimate::Method(method);
        // The sheet must be calculated again after the method changes. Otherwise its results would
        // still come from the other method's weights.
        data.sheet = estimate::calculated(data.inputs, U',');
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, sampleDetails());
        QVERIFY(
            run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)));

        const QStringList page = pdftext::lines(pdf, 2);
        QVERIFY2(hasLineWith(page, QStringLiteral("Atores e casos de uso loja-virtual.ucp")),
                 qPrintable(page.join(u'\n')));
        // The words are compared one by one, interface, class and weight, so a value from a
        // neighbouring column or row would show.
        QCOMPARE(wordsAfter(page, QStringLiteral("Cliente")),
                 QStringList({"interface", "gráfica", "ou", "web", "complexo", "3"}));
        QCOMPARE(wordsAfter(page, QStringLiteral("Banco")),
                 QStringList({"protocolo,", "terminal", "ou", "banco", "de", "dados", "médio", "2"}));
        // Correios' class was set by hand, which the class column itself says, and the note goes
        // on a line below.
        QCOMPARE(wordsAfter(page, QStringLiteral("Correios")), QStringList({"API", "médio", "(à", "mão)", "2"}));
        QVERIFY(hasLineWith(page, QStringLiteral("Classe definida à mão: API instável")));
        QCOMPARE(wordsAfter(page, QStringLiteral("Comprar")), QStringList({"9", "complexo", useCaseWeights[0]}));
        QCOMPARE(wordsAfter(page, QStringLiteral("Pagar")),
                 QStringList({"4", "complexo", "(à", "mão)", useCaseWeights[1]}));
        // Pagar has no note, so its sentence ends with a full stop where Correios' goes on with a
        // colon.
        QVERIFY(hasLineWith(page, QStringLiteral("Classe definida à mão.")));
        QCOMPARE(wordsAfter(page, QStringLiteral("Consultar pedido")),
                 QStringList({"3", "simples", useCaseWeights[2]}));
        QVERIFY(hasLineWith(page, QStringLiteral("Na fronteira: 3 transações: com uma a mais seria médio.")));
        // Set by hand, Pagar is not on the rule's boundary.
        QVERIFY(!hasLineWith(page, QStringLiteral("Na fronteira: 4 transações")));
        // One complex actor and two average ones add up to 3 + 2 + 2 = 7, the number at the end of
        // the line.
        QVERIFY(hasLineWith(page, QStringLiteral("3 atores: simples 0, médio 2, complexo 1 7")));
        // Two complex use cases and one simple one: 2 × 15 + 5 = 35 with Adaptado, or 2 × 3 + 1 =
        // 7 with Karner.
        QVERIFY(hasLineWith(page,
                            QStringLiteral("3 casos de uso: simples 1, médio 0, complexo 2 ")
                                + QString::number(useCaseWeights[0].toInt() * 2 + useCaseWeights[2].toInt())));
        QVERIFY(hasLineWith(page,
                            QStringLiteral("Casos de uso (método %1)")
                                .arg(QString::fromUtf8(estimate::methodInfo(data.inputs.method).name))));
        // The rules as the core states them, wrapped over the page's lines.
        const QString text = page.join(QLatin1Char(' ')).simplified();
        QVERIFY2(text.contains(QString::fromUtf8(estimate::actorRule)), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8(estimate::useCaseRule)), qPrintable(text));
        QVERIFY(hasLineWith(page, QStringLiteral("Página 2 de 2")));

        // The first page is as it was without the list, but for the count of pages.
        const auto withoutCount = [](QStringList lines) {
            // The footer's line is dropped whole, because it is the one line that the list is
            // allowed to change on the first page.
            lines.removeIf([](const QString &line) { return line.contains(QStringLiteral("Página 1 de ")); });
            return lines;
        };
        const QString alone = exported(dir, data, {}, QStringLiteral("sem-lista.pdf"));
        QVERIFY(hasLineWith(pdftext::lines(pdf, 1), QStringLiteral("Página 1 de 2")));
        // Everything else on the first page must match line by line.
        QCOMPARE(withoutCount(pdftext::lines(pdf, 1)), withoutCount(pdftext::lines(alone)));
    }

    void long_lists_flow_over_pages_within_the_margins()
    {
        report::Data data = sampleReport(U',');
        estimate::Details details = sampleDetails();
        // The nine letters repeated 1112 times make 10 008, cut to 10 000. There are no blanks, so
        // the name can only be broken inside the word.
        const QString longName = QString(QStringLiteral("Açãoúnica")).repeated(1112).left(10'000);
        details.inventory.actors.front().name = longName.toStdString();
        // A class set by hand makes the list print the note, which is also far too long.
        details.inventory.actors.front().setByHand = estimate::Complexity::Simple;
        details.inventory.actors.front().note = QStringLiteral("motivo ").repeated(1500).toStdString();
        // Every seventh name is long enough to wrap, so rows of different heights meet the page
        // breaks. Transactions run from 1 to 9 and cover all three classes.
        for (int i = 0; i < 300; ++i)
            details.inventory.useCases.push_back(
                {"Caso " + std::to_string(i)
                     + (i % 7 ? ""
                              : " com um nome comprido de muitas palavras que passa da "
                                "largura da coluna e segue na linha de baixo"),
                 1 + i % 9, std::nullopt, ""});
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        const QList<pdftext::Word> words = pdftext::words(pdf);
        verifyInsideMarginsAndApart(words, 3000);
        if (QTest::currentTestFailed())
            return;
        // The words come in page order, so the last one's page is the number of pages.
        const int pages = words.last().page;
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

        const QStringList lines = pdftext::lines(pdf);
        // Samples one case in 37. The blank after the number keeps "Caso 37" from being satisfied
        // by a longer number such as 370.
        for (int i = 0; i < 300; i += 37)
            QVERIFY2(hasLineWith(lines, QStringLiteral("Caso %1 ").arg(i)), qPrintable(QString::number(i)));
        // 295 % 9 is 7, so this case has 8 transactions: complex, with weight 15. It is not a
        // multiple of 7, so its short name fits on one line with its columns.
        QVERIFY(hasLineWith(lines, QStringLiteral("Caso 295 8 complexo 15")));
        QVERIFY(hasLineWith(lines, QStringLiteral("Casos de uso (método Adaptado) (continuação)")));
        // Both places take the same argument, so this finds the footer of the last page.
        QVERIFY(hasLineWith(lines, QStringLiteral("Página %1 de %1").arg(pages)));
        // The long name and its note: their start, cut short with "…".
        QVERIFY(hasLineWith(lines, QStringLiteral("Açãoúnica")));
        // The name may take three lines of the list and no more, however long it is.
        QCOMPARE(std::count_if(lines.begin(), lines.end(),
                               [](const QString &line) { return line.contains(QStringLiteral("Açãoúnica")); }),
                 3);
        // Checks the start and the end of the same line. A line that merely holds both parts in
        // another order does not count.
        const auto lineWith = [&](const QString &part, const QString &end) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const QString &line) { return line.contains(part) && line.endsWith(end); });
        };
        // The first check finds the line of the name that carries the interface, class and weight.
        // The second finds the line where the name is cut, which ends in "…".
        QVERIFY(lineWith(QStringLiteral("AçãoúnicaAçãoúnica"),
                         QStringLiteral(" interface gráfica ou web simples (à mão) 1")));
        QVERIFY(lineWith(QStringLiteral("AçãoúnicaAçãoúnica"), QStringLiteral("…")));
        QVERIFY(hasLineWith(lines, QStringLiteral("Classe definida à mão: motivo motivo")));
        QVERIFY(lineWith(QStringLiteral("motivo motivo"), QStringLiteral("…")));
    }

    void printer_gets_the_same_pages_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("one page") << false;
        QTest::newRow("with the list") << true;
    }
    void printer_gets_the_same_pages()
    {
        QFETCH(bool, listed);
        const report::Data data = sampleReport(U',');
        const estimate::Details details = listed ? sampleDetails() : estimate::Details {};
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        // The page is set up by the report's own function before the output is sent to a PDF, so
        // the printer gets the same layout a real one would and the result can be read back.
        report::preparePrinter(printer, data);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));
        QVERIFY(report::render(printer, data, details));
        const QStringList printed = pdftext::lines(printer.outputFileName());
        // Compares the text of a print with that of an export, line by line. The two paths must
        // not drift apart.
        QCOMPARE(printed, pdftext::lines(exported(dir, data, details)));
        // The second page must be there with the list and absent without it.
        QCOMPARE(hasLineWith(printed, QStringLiteral("Página 2 de 2")), listed);
    }

    void failed_export_names_the_file_and_leaves_nothing()
    {
        QTemporaryDir dir;
        // The directory "sumiu" is never created, so the file cannot be opened for writing.
        const QString path = dir.filePath(QStringLiteral("sumiu/estimativa.pdf"));
        const QString error = report::exportPdf(path, sampleReport(U','));
        // Only the beginning is compared. What follows the colon is the system's reason, which
        // varies with the platform.
        QVERIFY2(error.startsWith(QStringLiteral("Não foi possível exportar «%1»: ").arg(path)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // Hidden entries are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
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
        // The tab would break the table's columns, and the angle brackets and ampersand would
        // break the HTML. One name tries both formats.
        data.fileName = QStringLiteral("a\tb <&> c.ucp");
        if (!computed)
            data.sheet = estimate::Sheet();

        const QStringList rows = report::summaryTsv(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QHash<QString, QString> values;
        for (const QString &row : rows) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            // Two columns here: the third one, for marks, appears only when some value is out of
            // date.
            QCOMPARE(cells.size(), 2);
            // Two rows with the same label would overwrite each other in the hash, and the reader
            // of the table could not tell them apart either.
            QVERIFY2(!values.contains(cells[0]), qPrintable(cells[0]));
            values.insert(cells[0], cells[1]);
        }
        QCOMPARE(values.value(QStringLiteral("Estimativa")), QStringLiteral("a b <&> c.ucp"));
        // Without a plan this row gives the method's name alone. With one it adds the use cases'
        // weights, as summary_leads_with_the_plan expects.
        QCOMPARE(values.value(QStringLiteral("Método")), QStringLiteral("Adaptado"));
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const Field field = estimate::fieldAt(number);
            // Looked for before it is compared: value() gives an empty string for a label that is
            // missing, which could pass for the empty text of a field never calculated.
            QVERIFY2(values.contains(report::summaryLabel(field)), qPrintable(report::summaryLabel(field)));
            QCOMPARE(values.value(report::summaryLabel(field)), text(data, field));
        }
        QCOMPARE(values.value(QStringLiteral("Nota F8 - Dificuldade de Programação na Linguagem")),
                 QStringLiteral("4"));
        QCOMPARE(values.value(QStringLiteral("Horas por ponto sugeridas")), QStringLiteral("28"));

        // The same rows as a table for the spreadsheets that read HTML, and readable lines.
        const std::unique_ptr<QMimeData> mime(report::summaryMimeData(data));
        QCOMPARE(QString::fromUtf8(mime->data(QStringLiteral("text/tab-separated-values"))), report::summaryTsv(data));
        // One HTML row for each row of the tab-separated table, so neither format has a row the
        // other lacks.
        QCOMPARE(mime->html().count(QStringLiteral("<tr>")), rows.size());
        // The HTML keeps the tab that the other format replaced, since a cell's end is marked by
        // its tag.
        QVERIFY(mime->html().contains(QStringLiteral("<td>a\tb &lt;&amp;&gt; c.ucp</td>")));
        QVERIFY(mime->text().contains(QStringLiteral("Esforço = PTUC × 20 horas por ponto = %1 horas")
                                          .arg(computed ? text(data, Field::Effort) : QStringLiteral("—"))));
    }

    // ---- in English ----

    void english_pdf_reads_in_english_on_every_page_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QStringList>("expected"); // beside what every case shows
        QTest::newRow("F1 changed after calculating")
            << true
            << QStringList {"* out of date: calculated before the inputs last changed; it does not match them until "
                            "it is calculated again. Their bars are hatched.",
                            "These are F2, F4, F8.",
                            "= UCP × rate, UCP = ", "Actual effort 9000 hours the estimate was ", "Calibrated effort ",
                            // the range
                            "Effort range Source: the team's history of 40 projects. Each finished project, left out, "
                            "gives how far its estimate at the others' median rate fell from what it took;",
                            "Percentile Hours Person-days Cost P10 ", "Chance of finishing within X hours",
                            "Page 3 of 4"};
        // With an empty sheet the formulas, the effort and the calibrated effort must all give
        // their reason in English. These texts appear just in this state, so the other row cannot
        // cover them.
        QTest::newRow("nothing calculated")
            << false
            << QStringList {"— not calculated: this value was not calculated in this estimate.",
                            "UUCP = UAW + UUCW = 0 (UAW and UUCW not calculated)",
                            "= UUCP × ECF × TCF (ECF and TCF not calculated)",
                            "× EFactor) = ",
                            "(EFactor not calculated)",
                            "(TFactor not calculated)",
                            "Effort — (UCP not calculated)",
                            "Calibrated effort — (UCP not calculated)"};
    }
    void english_pdf_reads_in_english_on_every_page()
    {
        QFETCH(bool, calculated);
        QFETCH(QStringList, expected);
        report::Data data = withF1Changed(U',');
        if (!calculated) {
            data.sheet = estimate::Sheet();
            // The stale marks go with the results: a value that was never calculated cannot be out
            // of date.
            data.stale.clear();
        }
        // The reason is written in English because the search for Portuguese below covers the
        // whole text of the report, what the user typed included.
        data.reasons[1] = "a new team";
        estimate::Details details = sampleEffort();
        // Takes only the list of actors and use cases, so the sample's plan stays.
        details.inventory = sampleDetails().inventory;
        details.effort.actualHours = 9000;
        // Built after the data and before the export. The report looks its texts up while it is
        // drawn, so the language in force at that moment is the one that counts.
        const InEnglish english;
        QTemporaryDir dir;
        const QString pdf = exported(dir, data, details);
        // The reasons and the effort share the second; calculated, the range takes the third.
        const int pages = calculated ? 4 : 3;
        QCOMPARE(pageCount(pdf), pages);
        verifyInsideMarginsAndApart(pdftext::words(pdf), 400);
        if (QTest::currentTestFailed())
            return;

        const QStringList lines = pdftext::lines(pdf);
        const QString text = lines.join(u' ').simplified();
        const QString method
            = QString::fromStdString(estimate::translated(estimate::methodInfo(data.inputs.method).name));
        // These texts are expected whether or not the sheet was calculated, so several stop just
        // before a number or a dash that differs between the rows. Some run across what the page
        // sets on separate lines, which works because the text was joined with single blanks.
        const QStringList everyCase {
            // the first page
            "Use Case Points Estimate", "loja-virtual.ucp", "Printed on 15 December 2026 at 14:30",
            QStringLiteral("Page 1 of %1").arg(pages), "PLANNED EFFORT",
            "Calculator’s effort (h) (UCP × 20 hours per point): ", "USE CASE POINTS (UCP) PLANNED EFFORT",
            "Size: actors and use cases", "Actors Weight Count Result Use cases Weight Count Result",
            "Environmental factors (ECF) the higher the weighted value, the lower the effort · reasons for the ratings "
            "on page 2",
            "Technical factors (TCF) the higher the weighted value, the higher the effort",
            "Factor Weight Rating Value", "Productivity factor (Schneider and Winters)",
            "Effort at 28 hours per point: ",
            "Results carry all their decimal places. The bars show each factor’s weighted value on the scale in the "
            "header; negative values fall left of the axis.",
            // the reasons
            "Reasons for ratings", "Factor Rating Reason",
            QString::fromStdString(estimate::translated(estimate::environmentalFactors[1].label)) + " 2 a new team",
            // the effort and the history
            "Rate (hours per point) ", "chosen: ", "Person-days ", " 6 hours per day", "Person-months ",
            " 132 hours per month", "Cost ", " per hour", "Calibration from finished projects",
            "History historico-da-equipe.csv (40 projects)", "Calibrated rate ",
            "Accuracy of each model each project "
            "predicted from the others",
            "Measure ", "Projects’ actual effort against their UCP", "Actual effort (h)", "Finished projects",
            "Middle half of the projects (P25 to P75)", QStringLiteral("Page 2 of %1").arg(pages),
            // the list
            "Actors and use cases loja-virtual.ucp", "Name Interface Class Weight", "Name Transactions Class Weight",
            "Use cases (" + method + " method)", " (by hand) 2", "Class set by hand: API instável",
            "Class set by hand.", "On the boundary: 3 ", "3 actors: ", "3 use cases: ",
            "(by hand): class set by hand instead of by the rule. On the boundary: one transaction more or fewer "
            "would move the use case to another class. The weight is the class’s.",
            QStringLiteral("Page %1 of %1").arg(pages)};
        for (const QString &part : everyCase + expected)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n in \n") + lines.join(u'\n')));
        // The lines as they stand and the joined text are both searched. A sentence that wraps is
        // whole in the joined one only.
        const QStringList left = portugueseIn(lines.join(u'\n') + u'\n' + text);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        const QStringList acronyms = portugueseAcronymsIn(text);
        QVERIFY2(acronyms.isEmpty(), qPrintable(acronyms.join(u' ') + QStringLiteral("\n in \n") + lines.join(u'\n')));
    }

    void english_summary_labels_rows_and_notes_in_english()
    {
        report::Data data = withF1Changed(U',');
        // The effort is made both empty and stale. The summary must call it "not calculated",
        // since there is no old value that could be out of date.
        data.sheet.setText(Field::Effort, "");
        data.stale.insert(Field::Effort);
        // Taken before the switch to English and compared again at the end, to show that the
        // language leaves nothing behind in the data.
        const QString portuguese = report::summaryText(data);
        {
            const InEnglish english;
            const QString tsv = report::summaryTsv(data);
            // This local name hides the helper of the same name, which is why the helper is called
            // as ::text further down.
            const QString text = report::summaryText(data);
            const estimate::Weights &weights = estimate::methodInfo(data.inputs.method).weights;
            const QStringList rows = tsv.split(u'\n');
            // Whole rows are compared, the tab before an empty mark included. The last two show
            // the two marks: "out of date" after an old value and "not calculated" after an empty
            // one.
            for (const QString &row : QStringList {
                     QStringLiteral("Estimate\tloja-virtual.ucp\t"),
                     QStringLiteral("Date and time\t2026-12-15 14:30\t"),
                     QStringLiteral("Number of actors of weight 1\t2\t"),
                     QStringLiteral("Number of use cases in row 1 (weight %1)\t5\t").arg(weights[0]),
                     QStringLiteral("Rating of %1\t5\t")
                         .arg(QString::fromStdString(estimate::translated(estimate::environmentalFactors[0].label))),
                     QStringLiteral("Suggested hours per point\t28\t"),
                     report::summaryLabel(Field::Fca)
                         + QStringLiteral("\t%1\tout of date").arg(::text(data, Field::Fca)),
                     report::summaryLabel(Field::Effort) + QStringLiteral("\t\tnot calculated")})
                QVERIFY2(rows.contains(row), qPrintable(row + QStringLiteral("\n in \n") + tsv));
            // Two panels show a field for the same quantity. The suffix keeps their labels apart,
            // which the table needs because a label identifies its row.
            QVERIFY(report::summaryLabel(Field::PtnaTpnaa).endsWith(QStringLiteral(" (UUCP panel)")));
            QVERIFY(rows.filter(QStringLiteral("Factors against the team (Schneider and Winters)\t3")).size() == 1);
            QVERIFY(rows.filter(QStringLiteral("Suggested effort (h)\t")).size() == 1);
            for (const QString &line :
                 {QStringLiteral("loja-virtual.ucp — 15 December 2026 at 14:30"),
                  QStringLiteral("Environmental factors:"), QStringLiteral("Technical factors:"),
                  QStringLiteral("  %1: rating 5 × ")
                      .arg(QString::fromStdString(estimate::translated(estimate::environmentalFactors[0].label))),
                  QStringLiteral("Effort = UCP × 20 hours per point = — hours"),
                  QStringLiteral("Productivity (Schneider and Winters): "),
                  QStringLiteral(" Effort at 28 hours per point: "),
                  QStringLiteral("— not calculated: this value was not calculated in this estimate."),
                  QStringLiteral("* out of date: calculated before the inputs last changed;")})
                QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n in \n") + text));
            // The three formats are searched together, since each builds its own sentences around
            // the same values.
            const QString clipboard = tsv + u'\n' + text + u'\n' + report::summaryHtml(data);
            const QStringList left = portugueseIn(clipboard);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
            const QStringList acronyms = portugueseAcronymsIn(clipboard);
            QVERIFY2(acronyms.isEmpty(), qPrintable(acronyms.join(u' ') + QStringLiteral("\n in \n") + clipboard));

            // With neither a project nor a file name the title is a fixed text, which must be
            // translated as well. The name is put back afterwards because the final comparison
            // expects the data as it was.
            data.fileName.clear();
            QCOMPARE(report::title(data), QStringLiteral("Untitled estimate"));
            data.fileName = QStringLiteral("loja-virtual.ucp");
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("missing/estimate.pdf"));
            // The directory does not exist, so the export fails. The message follows the language
            // down to its quotation marks, “ ” here and « » in Portuguese.
            QVERIFY(report::exportPdf(path, data).startsWith(QStringLiteral("Could not export “%1”: ").arg(path)));
        }
        // The notes are looked up as they are read: back in Portuguese, the summary is as before.
        QCOMPARE(report::summaryText(data), portuguese);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included here, after the class.
QTEST_MAIN(ReportTest)
#include "report_test.moc"
