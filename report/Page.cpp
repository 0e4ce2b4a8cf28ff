// The page is drawn with QPainter rather than Qt Charts: 21 bars on one axis need
// no chart module (one more package and library to load), and QPainter's strokes
// and text go into the PDF as vectors and real text, sharing the tables' fonts and
// rows so each bar stands on its factor's line.

#include "report/Page.h"

#include "report/CalibrationPlot.h"
#include "report/Style.h"

#include "calibration/calibration.h"
#include "calibration/figures.h"
#include "savefile/savefile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace report {

using estimate::Field;

namespace {

// Draws the whole report in points and sends it to a printer or a PDF file. render() maps the
// device to an A4 page once, then paints the page of numbers, the reasons' page if a reason was
// written, the effort page if there is a plan, and the list's pages, setting that mapping again
// after every page break. Page draws the first three, its sections sharing a y that each moves
// down, so the order of the calls is the layout. ListPages is laid out before the effort page is
// painted, as that page prints the total page count.
constexpr qreal pageWidth = 595.276; // A4 in points
constexpr qreal pageHeight = 841.89;
constexpr qreal marginX = 42;
constexpr qreal marginTop = 36;
constexpr qreal marginBottom = 28;
// 595.276 - 84 = 511.276 points between the side margins; the column widths below are taken out of
// this.
constexpr qreal contentWidth = pageWidth - 2 * marginX;
// Tables and bars both step by this height, which is what keeps a bar on its factor's line.
constexpr qreal rowHeight = 13;
constexpr qreal columnGap = 16;
// Two tables and the gap fill the content width: (511.276 - 16) / 2 = 247.638 points each.
constexpr qreal countTableWidth = (contentWidth - columnGap) / 2;

// The width includes 4 points of padding on each side, which row() takes off before drawing the
// text.
struct Column {
    qreal width;
    Qt::Alignment align;
};

// Chooses a row's look in row(): a header is filled and bold, a total is bold under a thin line, a
// body row is plain and may be striped.
enum class RowKind { Header, Body, Total };

// The bars' scale, the same for both tables: from the lowest to the highest
// weighted value any factor can take.
struct Scale {
    qreal left;
    qreal width;
    // `low` must be less than `high`, as x() divides by their difference.
    long double low;
    long double high;

    // Turns a value into a horizontal position. On a scale from -5 to 25 that starts at 400 and is
    // 120 wide, 10 falls at 400 + 15 / 30 × 120 = 460. A value beyond an end is held at that end,
    // so a bar never leaves its column.
    qreal x(long double value) const
    {
        value = std::clamp(value, low, high);
        return left + qreal((value - low) / (high - low)) * width;
    }
};

// Both ends start from 0, so zero is on the scale whatever the signs of the weights. The range
// comes from the factors' weights at the two extreme ratings, not from this project's ratings, so
// bars can be compared between the tables and between reports.
Scale barScale(qreal left, qreal width)
{
    long double low = 0;
    long double high = 0;
    auto widen = [&](const estimate::Factor &factor) {
        for (std::int32_t rating : {0, estimate::maxRating}) {
            low = std::min(low, estimate::weighted(factor.weight, rating));
            high = std::max(high, estimate::weighted(factor.weight, rating));
        }
    };
    std::for_each(estimate::environmentalFactors.begin(), estimate::environmentalFactors.end(), widen);
    std::for_each(estimate::technicalFactors.begin(), estimate::technicalFactors.end(), widen);
    return {left, width, low, high};
}

// "Página 2 de 4", on a page's bottom margin.
QString pageNumber(int number, int count)
{
    return QCoreApplication::translate("ReportPage", "Página %1 de %2")
        .arg(QString::number(number), QString::number(count));
}

// Each of paint(), paintReasons() and paintEffort() makes its own Page, so y starts at the top
// margin every time. The painter and the data are held by reference and must outlive it.
class Page
{
public:
    Page(QPainter &painter, const Data &data)
        : p(painter)
        , data(data)
    { }

    void draw();
    // The ratings' reasons, each beside its factor and rating: a page of their
    // own, as the first has no room left for them.
    void drawReasons();
    // The effort in the team's hours, days and money, and the history its rate was
    // learned from: page `number` of `count`.
    void drawEffort(const estimate::EffortPlan &plan, int number, int count);

private:
    void header();
    void resultBand();
    void counts();
    void countTable(qreal x, const QString &title, const std::array<const char *, 3> &kinds,
                    const estimate::Weights &weights, const estimate::Counts &counts, Field firstRow, Field total,
                    qreal top);
    template <std::size_t N>
    void factors(const QString &title, const QString &note, const std::array<estimate::Factor, N> &list,
                 const std::array<std::int32_t, N> &ratings, const estimate::FactorLine &line);
    void productivity();
    void footnote();
    void pageTitle();
    // `valueWidth` is the room for the value, padding included, before the column that tells how
    // it was reached.
    void labelled(const std::vector<EffortRow> &rows, qreal valueWidth);
    void verdicts(const std::vector<std::string> &said);
    void figures(const estimate::Calibration &calibration);

    void heading(const QString &text, const QString &note = {});
    void text(const QRectF &box, const QString &text, const QFont &f, const QColor &color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // Draws `text` from the current line down, wrapped at word boundaries; returns its height.
    qreal wrapped(qreal x, qreal width, const QString &text, const QFont &f, const QColor &color);
    void formula(const QString &text);
    // Takes its own y and leaves the member alone, so a caller can set rows side by side and moves
    // down itself.
    void row(qreal x, qreal y, const std::vector<Column> &columns, const QStringList &cells, RowKind kind,
             bool striped);
    void bar(const Scale &scale, qreal y, Field field);

    QPainter &p;
    const Data &data;
    // The top of whatever is drawn next; a section method leaves it below its own content.
    qreal y = marginTop;
};

constexpr int reasonLines = 3; // the most a reason takes; 21 of them still fit a page

// `text` broken at word boundaries into lines of `width`; past `most` lines the
// last one ends in "…".
QStringList wrappedLines(const QString &text, const QFont &f, qreal width, int most)
{
    // Lays the text out by hand, because a plain word-wrapped drawText() cannot limit the number
    // of lines.
    QTextLayout layout(text, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a long run of letters breaks too
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last line allowed receives all the remaining text, which is cut only if it does not
        // fit. With `most` 3, two lines break normally and the third takes the rest. `most` must
        // be at least 1, or this test never holds and nothing limits the lines.
        if (lines.size() == most - 1) {
            lines << QFontMetricsF(f).elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        // A line keeps the space it was broken at; trimming removes it.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// F1..F8 then T01..T13, as the reasons are kept.
const estimate::Factor &ratedFactor(std::size_t i)
{
    // The environmental factors come first: index 7 is the last of the eight and index 8 is the
    // first technical one.
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? estimate::environmentalFactors[i] : estimate::technicalFactors[i - environmental];
}

// Uses the same index as ratedFactor() and `data.reasons`, so a factor, its rating and its reason
// stay together.
std::int32_t ratingOf(const Data &data, std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? data.inputs.environmental[i] : data.inputs.technical[i - environmental];
}

// Looks at the reasons from `from` up to but not including `to`, which lets factors() ask about
// its own table alone.
bool hasReasons(const Data &data, std::size_t from, std::size_t to)
{
    return std::any_of(data.reasons.begin() + std::ptrdiff_t(from), data.reasons.begin() + std::ptrdiff_t(to),
                       [](const std::string &reason) { return !reason.empty(); });
}

// Draws one line and does not shorten it, so a caller elides text that may be too long. The font
// and the pen stay set on the painter afterwards.
void Page::text(const QRectF &box, const QString &text, const QFont &f, const QColor &color, Qt::Alignment align)
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, int(align) | Qt::TextSingleLine, text);
}

// Measures with the same flags that wrapped text is painted with, so the height matches the lines
// drawn. The box is a page tall, so only the width shapes the result.
qreal wrappedHeight(qreal width, const QString &text, const QFont &f)
{
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, width, pageHeight), Qt::AlignLeft | Qt::TextWordWrap, text)
        .height();
}

// Leaves y where it was, which lets counts() draw two texts side by side and then move down by the
// taller one.
qreal Page::wrapped(qreal x, qreal width, const QString &text, const QFont &f, const QColor &color)
{
    p.setFont(f);
    p.setPen(color);
    const qreal height = wrappedHeight(width, text, f);
    p.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::TextWordWrap, text);
    return height;
}

// A formula line; one that names what was not calculated may take two.
void Page::formula(const QString &text)
{
    // The callers already move down by a fixed 15 or 16 points, enough for one line; only the
    // height beyond 13 is added here. A formula 22 points high adds 9, and the caller's 16 makes
    // it 25.
    const QFont f = font(9, true);
    const qreal height = wrapped(marginX, contentWidth, text, f, ink);
    y += std::max<qreal>(height, 13) - 13;
}

// The title and the note share one line from opposite sides, so together they must fit the content
// width.
void Page::heading(const QString &title, const QString &note)
{
    text(QRectF(marginX, y, contentWidth, 14), title, font(11, true), accent);
    if (!note.isEmpty())
        text(QRectF(marginX, y, contentWidth, 14), note, font(8), muted, Qt::AlignRight | Qt::AlignVCenter);
    y += 16;
}

// Paints the background first, then the total's line, then the texts over both.
void Page::row(qreal x, qreal top, const std::vector<Column> &columns, const QStringList &cells, RowKind kind,
               bool striped)
{
    qreal width = 0;
    for (const Column &c : columns)
        width += c.width;
    const QRectF box(x, top, width, rowHeight);
    if (kind == RowKind::Header)
        p.fillRect(box, headerFill);
    else if (striped)
        p.fillRect(box, stripeFill);
    if (kind == RowKind::Total) {
        p.setPen(QPen(rule, 0.6));
        p.drawLine(box.topLeft(), box.topRight());
    }
    const QFont f = font(8, kind != RowKind::Body);
    const QColor &color = kind == RowKind::Header ? muted : ink;
    qreal cellX = x;
    // Stops at the shorter of the two lists: a missing cell leaves its column blank, and a cell
    // without a column is not drawn.
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        text(QRectF(cellX + 4, top, columns[i].width - 8, rowHeight), cells[qsizetype(i)], f, color,
             columns[i].align | Qt::AlignVCenter);
        cellX += columns[i].width;
    }
}

void Page::bar(const Scale &scale, qreal top, Field field)
{
    // The bar is read back from the text the table shows, not calculated again, so the two cannot
    // disagree. A field without text gets no bar.
    const std::string shownText = data.sheet.text(field);
    if (shownText.empty())
        return;
    long double value = 0;
    try {
        value = numbers::readDecimal(shownText, data.separator);
    } catch (const numbers::EConvertError &) {
        return; // written under the other separator: its text is in the table, the bar cannot be drawn
    }
    // A bar runs from zero to its value, to the left when negative. The min and max below keep the
    // rectangle's corners in order either way, and the 3 points cut above and below leave it 7
    // high.
    const qreal zero = scale.x(0);
    const qreal end = scale.x(value);
    const QColor &color = value < 0 ? negativeBar : positiveBar;
    // Out of date: hatched, as the table's value is marked.
    p.fillRect(QRectF(QPointF(std::min(zero, end), top + 3), QPointF(std::max(zero, end), top + rowHeight - 3)),
               isOutOfDate(data, field) ? QBrush(color, Qt::BDiagPattern) : QBrush(color));
}

void Page::header()
{
    text(QRectF(marginX, y, contentWidth, 24),
         QCoreApplication::translate("ReportPage", "Estimativa por Pontos de Caso de Uso"), font(20, true), ink);
    y += 28;
    // A long name gives way to the date, keeping its start and its end.
    const QString date = dateText(data);
    const QFont titleFont = font(11, true);
    // The date is measured first and the title gets the rest: a date 90 points wide leaves 511.276
    // - 90 - 16 = 405.276.
    const qreal titleWidth = contentWidth - QFontMetricsF(font(9)).horizontalAdvance(date) - 16;
    text(QRectF(marginX, y, titleWidth, 15),
         QFontMetricsF(titleFont).elidedText(title(data), Qt::ElideMiddle, titleWidth), titleFont, ink);
    text(QRectF(marginX, y, contentWidth, 15), date, font(9), muted, Qt::AlignRight | Qt::AlignVCenter);
    y += 16;
    text(QRectF(marginX, y, contentWidth, 13), methodLine(data), font(9), muted);
    y += 17;
    p.setPen(QPen(accent, 1.2));
    p.drawLine(QPointF(marginX, y), QPointF(marginX + contentWidth, y));
    y += 9;
}

void Page::resultBand()
{
    const qreal height = 60;
    const QRectF band(marginX, y, contentWidth, height);
    p.fillRect(band, bandFill);
    p.fillRect(QRectF(marginX, y, 3, height), accent);

    const qreal half = contentWidth / 2;
    // Reads y by reference, so y moves past the band only after both cells are drawn.
    const auto cell = [&](qreal x, const QString &label, Field field, const QString &unit, const QString &how) {
        text(QRectF(x, y + 6, half - 20, 11), label, font(8, true), muted);
        const QString value = shown(data, field);
        const QFont big = font(22, true);
        text(QRectF(x, y + 17, half - 20, 26), value, big, ink);
        if (!unit.isEmpty())
            text(QRectF(x + QFontMetricsF(big).horizontalAdvance(value) + 4, y + 22, 60, 20), unit, font(11), ink,
                 Qt::AlignLeft | Qt::AlignBottom);
        text(QRectF(x, y + 44, half - 20, 11), how, font(8), muted);
    };
    // The 14 points clear the accent strip, which is 3 wide, at the band's left edge.
    cell(marginX + 14, QCoreApplication::translate("ReportPage", "PONTOS DE CASO DE USO (PTUC)"), Field::Ptuc, {},
         QStringLiteral("= ") + ptucProduct(data));
    cell(marginX + half + 4, QCoreApplication::translate("ReportPage", "ESFORÇO ESTIMADO"), Field::Effort,
         QCoreApplication::translate("ReportPage", "horas"),
         QStringLiteral("= PTUC × ") + hoursText(estimate::hoursPerPoint));
    y += height + 11;
}

// Draws five rows down from `top`: the header, one for each kind, and the total.
void Page::countTable(qreal x, const QString &title, const std::array<const char *, 3> &kinds,
                      const estimate::Weights &weights, const estimate::Counts &counts, Field firstRow, Field total,
                      qreal top)
{
    // The first three columns take 104 + 32 + 54 = 190 points, and the results get the remaining
    // 57.638.
    const std::vector<Column> columns {
        {104, Qt::AlignLeft}, {32, Qt::AlignRight}, {54, Qt::AlignRight}, {countTableWidth - 190, Qt::AlignRight}};
    row(x, top, columns,
        {title, QCoreApplication::translate("ReportPage", "Peso"),
         QCoreApplication::translate("ReportPage", "Quantidade"),
         QCoreApplication::translate("ReportPage", "Resultado")},
        RowKind::Header, false);
    // The three results are found by counting on from `firstRow`, so their fields must keep
    // consecutive numbers in the order of `kinds`.
    for (int i = 0; i < 3; ++i)
        row(x, top + rowHeight * (i + 1), columns,
            {kindName(kinds[std::size_t(i)]), integerText(weights[std::size_t(i)]), integerText(counts[std::size_t(i)]),
             shown(data, estimate::fieldAt(estimate::numberOf(firstRow) + i))},
            RowKind::Body, i % 2 == 1);
    row(x, top + rowHeight * 4, columns, {fromUtf8(estimate::fieldName(total)), {}, {}, shown(data, total)},
        RowKind::Total, false);
}

void Page::counts()
{
    heading(QCoreApplication::translate("ReportPage", "Tamanho: atores e casos de uso"));
    // Both tables start from this saved top.
    const qreal top = y;
    const qreal right = marginX + countTableWidth + columnGap;
    countTable(marginX, QCoreApplication::translate("ReportPage", "Atores"), estimate::actorKinds,
               estimate::actorWeights, data.inputs.actors, Field::ActorsRow1, Field::Tpnaa, top);
    // The use cases' weights come from the method chosen in the data, whereas the actors' weights
    // are the same for every method.
    countTable(right, QCoreApplication::translate("ReportPage", "Casos de uso"), estimate::useCaseKinds,
               method(data).weights, data.inputs.useCases, Field::UseCasesRow1, Field::Tpnauc, top);
    // Five rows of 13 and a gap of 4: y moves 69 points below the tables' top.
    y = top + rowHeight * 5 + 4;

    // What each row counts, under its table, for a reader without the window's help.
    const auto kinds = [](const std::array<const char *, 3> &list) {
        QStringList lines;
        for (const char *kind : list)
            lines << QString::fromStdString(estimate::translated(kind));
        return lines.join(QLatin1Char(' '));
    };
    const qreal left = wrapped(marginX, countTableWidth, kinds(estimate::actorKinds), font(7), muted);
    const qreal rightHeight = wrapped(right, countTableWidth, kinds(estimate::useCaseKinds), font(7), muted);
    // The texts were drawn from the same y, so the taller one decides where the formula goes.
    y += std::max(left, rightHeight) + 5;
    formula(ptnaFormula(data));
    y += 16;
}

// Draws one factor table with its bars to the right. The template lets the two tables, of
// different lengths, share the code while the compiler checks that factors and ratings are equally
// many.
template <std::size_t N>
void Page::factors(const QString &title, const QString &note, const std::array<estimate::Factor, N> &list,
                   const std::array<std::int32_t, N> &ratings, const estimate::FactorLine &line)
{
    // Finds where this table's reasons begin by comparing addresses: 0 for the environmental
    // factors, otherwise just after them. The caller must therefore pass the shared array itself;
    // a copy of the environmental one would be taken for the technical one.
    const std::size_t first
        = list.data() == estimate::environmentalFactors.data() ? 0 : estimate::environmentalFactors.size();
    // The note can name page 2 because render() paints the reasons, when there are some, right
    // after the first page.
    heading(title,
            hasReasons(data, first, first + N)
                ? QCoreApplication::translate("ReportPage", "%1 · motivos das notas na página 2").arg(note)
                : note);
    const std::vector<Column> columns {
        {238, Qt::AlignLeft}, {36, Qt::AlignRight}, {34, Qt::AlignRight}, {46, Qt::AlignRight}};
    qreal tableWidth = 0;
    for (const Column &c : columns)
        tableWidth += c.width;
    // The table is 354 points wide, so the scale starts at 42 + 354 + 18 = 414 and is 511.276 -
    // 354 - 32 = 125.276 wide. The space left at both ends is for the tick labels, which are
    // centred on their ticks and reach 15 points to each side.
    const Scale scale = barScale(marginX + tableWidth + 18, contentWidth - tableWidth - 32);

    const qreal top = y;
    row(marginX, top, columns,
        {QCoreApplication::translate("ReportPage", "Fator"), QCoreApplication::translate("ReportPage", "Peso"),
         QCoreApplication::translate("ReportPage", "Nota"), QCoreApplication::translate("ReportPage", "Valor")},
        RowKind::Header, false);
    // Carries the header's fill on over the bars' column, so that table and bars look like one.
    p.fillRect(QRectF(marginX + tableWidth, top, contentWidth - tableWidth, rowHeight), headerFill);
    for (long double tick = scale.low; tick <= scale.high; tick += 5)
        text(QRectF(scale.x(tick) - 15, top, 30, rowHeight), constantText(tick, data.separator), font(7, true), muted,
             Qt::AlignCenter);

    for (std::size_t i = 0; i < N; ++i)
        row(marginX, top + rowHeight * qreal(i + 1), columns,
            {QString::fromStdString(estimate::translated(list[i].label)),
             constantText(estimate::weightValue(list[i].weight), data.separator), integerText(ratings[i]),
             shown(data, list[i].result)},
            RowKind::Body, i % 2 == 1);
    const qreal bodyTop = top + rowHeight;
    const qreal bodyBottom = bodyTop + rowHeight * qreal(N);
    // Continues the stripes under the bars, on the same odd rows that row() striped. Stripes,
    // scale lines and bars are painted in that order, as each covers what is below it.
    for (std::size_t i = 1; i < N; i += 2)
        p.fillRect(QRectF(marginX + tableWidth, bodyTop + rowHeight * qreal(i), contentWidth - tableWidth, rowHeight),
                   stripeFill);
    for (long double tick = scale.low; tick <= scale.high; tick += 5) {
        // The line at zero is darker and thicker. Ticks step by 5 from the low end, so one is
        // exactly 0 only while that end is a multiple of 5.
        p.setPen(QPen(tick == 0 ? muted : rule, tick == 0 ? 0.8 : 0.4));
        p.drawLine(QPointF(scale.x(tick), bodyTop), QPointF(scale.x(tick), bodyBottom));
    }
    for (std::size_t i = 0; i < N; ++i)
        bar(scale, bodyTop + rowHeight * qreal(i), list[i].result);

    row(marginX, bodyBottom, columns, {QString::fromUtf8(line.totalName), {}, {}, shown(data, line.total)},
        RowKind::Total, false);
    y = bodyBottom + rowHeight + 3;
    formula(factorFormula(data, line));
    y += 15;
}

void Page::productivity()
{
    heading(QCoreApplication::translate("ReportPage", "Fator de produtividade (Schneider e Winters)"));
    const Suggestion s = suggestion(data);
    QString first = s.sentence;
    // Passing both texts to one arg() call fills the two places together, so a percent sign and
    // digit inside the sentence is not taken for a place.
    if (!s.against.isEmpty())
        first = QCoreApplication::translate("ReportPage", "%1 Contam: %2.").arg(first, s.against);
    // One line takes at least 13 points and a longer sentence takes its own height, with 1 point
    // between.
    y += std::max<qreal>(wrapped(marginX, contentWidth, first, font(9), ink), 13) + 1;
    // Without a suggested number of hours, the sentence comparing the efforts is left out.
    if (s.productivity.hoursPerPoint) {
        const std::int32_t hours = *s.productivity.hoursPerPoint;
        // When the suggestion equals the hours used above, the text says the effort is the same;
        // otherwise it also names the rate the other effort follows, so the two numbers are not
        // confused.
        const QString second = hours == estimate::hoursPerPoint
            ? QCoreApplication::translate("ReportPage", "Esforço com %1: %2 horas, o mesmo acima.")
                  .arg(hoursText(hours), s.effort.value_or(notCalculated))
            : QCoreApplication::translate("ReportPage",
                                          "Esforço com %1: %2 horas. O esforço acima segue a janela: PTUC × %3.")
                  .arg(hoursText(hours), s.effort.value_or(notCalculated), hoursText(estimate::hoursPerPoint));
        y += std::max<qreal>(wrapped(marginX, contentWidth, second, font(9, true), ink), 13) + 1;
    }
    y += 2;
    y += wrapped(marginX, contentWidth, QString::fromStdString(estimate::translated(estimate::productivityRule)),
                 font(7), muted);
}

// Anchored to the bottom margin, as many lines as its notes take.
void Page::footnote()
{
    QStringList notes;
    if (anyNotCalculated(data))
        notes << notCalculatedNote.text();
    if (anyOutOfDate(data))
        notes << QCoreApplication::translate("ReportPage", "%1 Suas barras são tracejadas.").arg(staleNote.text());
    notes << QCoreApplication::translate("ReportPage",
                                         "Os valores são os que a janela mostrava. As barras mostram o valor ponderado "
                                         "de cada fator na escala do cabeçalho; os negativos, à esquerda do eixo.");
    const QString note = notes.join(QLatin1Char(' '));
    const QFont f = font(7);
    // Sets y from the bottom of the page, not from where productivity() ended, so whatever is
    // added above has to leave this room.
    y = pageHeight - marginBottom - wrappedHeight(contentWidth, note, f);
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, y - 4), QPointF(marginX + contentWidth, y - 4));
    wrapped(marginX, contentWidth, note, f, muted);
}

// The sections run from top to bottom. footnote() comes last because it moves y to the bottom
// margin.
void Page::draw()
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    header();
    resultBand();
    counts();
    factors(QCoreApplication::translate("ReportPage", "Fatores ambientais (FCA)"),
            QCoreApplication::translate("ReportPage", "quanto maior o valor ponderado, menor o esforço"),
            estimate::environmentalFactors, data.inputs.environmental, estimate::fcaLine);
    factors(QCoreApplication::translate("ReportPage", "Fatores técnicos (FCT)"),
            QCoreApplication::translate("ReportPage", "quanto maior o valor ponderado, maior o esforço"),
            estimate::technicalFactors, data.inputs.technical, estimate::fctLine);
    productivity();
    footnote();
    p.restore();
}

void Page::drawReasons()
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    pageTitle();
    heading(QCoreApplication::translate("ReportPage", "Motivos das notas"));
    // The factor and the rating take 238 + 34 = 272 points, and the reason gets the remaining
    // 239.276.
    const std::vector<Column> columns {{238, Qt::AlignLeft}, {34, Qt::AlignRight}, {contentWidth - 272, Qt::AlignLeft}};
    row(marginX, y, columns,
        {QCoreApplication::translate("ReportPage", "Fator"), QCoreApplication::translate("ReportPage", "Nota"),
         QCoreApplication::translate("ReportPage", "Motivo")},
        RowKind::Header, false);
    y += rowHeight;
    const QFont f = font(8);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    const qreal reasonWidth = columns[2].width - 8;
    // Switched only when a row is drawn. Striping by index would break the alternation, since
    // factors without a reason are skipped.
    bool striped = false;
    for (std::size_t i = 0; i < data.reasons.size(); ++i) {
        if (data.reasons[i].empty())
            continue;
        // simplified() turns line breaks and runs of spaces into single spaces, so only the
        // column's width breaks the lines.
        const QStringList lines = wrappedLines(fromUtf8(data.reasons[i]).simplified(), f, reasonWidth, reasonLines);
        // At a line spacing of 10, three lines make 33 points, while one line gets the usual 13.
        // The lines start 1.5 down, half of the 3 added here.
        const qreal height = std::max<qreal>(rowHeight, lineHeight * qreal(lines.size()) + 3);
        if (striped)
            p.fillRect(QRectF(marginX, y, contentWidth, height), stripeFill);
        striped = !striped;
        const QString factor = QString::fromStdString(estimate::translated(ratedFactor(i).label));
        text(QRectF(marginX + 4, y, columns[0].width - 8, rowHeight),
             QFontMetricsF(f).elidedText(factor, Qt::ElideRight, columns[0].width - 8), f, ink);
        text(QRectF(marginX + columns[0].width + 4, y, columns[1].width - 8, rowHeight), integerText(ratingOf(data, i)),
             f, ink, Qt::AlignRight | Qt::AlignVCenter);
        for (qsizetype line = 0; line < lines.size(); ++line)
            text(QRectF(marginX + columns[0].width + columns[1].width + 4, y + 1.5 + lineHeight * qreal(line),
                        reasonWidth, lineHeight),
                 lines[line], f, ink);
        y += height;
    }
    p.restore();
}

// The project's name over a page after the first.
void Page::pageTitle()
{
    // Sets y itself, so it has to come first on a page; the content then starts at 36 + 22 = 58.
    y = marginTop;
    const QFont titleFont = font(11, true);
    text(QRectF(marginX, y, contentWidth, 15),
         QFontMetricsF(titleFont).elidedText(title(data), Qt::ElideMiddle, contentWidth), titleFont, ink);
    y += 22;
}

// ---- the effort page ----

constexpr qreal labelColumn = 112;
constexpr qreal plotHeight = 330; // at most: the plot takes what the page leaves, up to this

// Rows of a label, a value in bold and how it was reached; a row without the last
// gives its value the rest of the line.
void Page::labelled(const std::vector<EffortRow> &rows, qreal valueWidth)
{
    const QFont label = font(8);
    const QFont value = font(9, true);
    const QFont how = font(8);
    // The smaller texts sit on the value's baseline.
    const qreal lower = QFontMetricsF(value).ascent() - QFontMetricsF(label).ascent();
    for (const EffortRow &r : rows) {
        const qreal valueX = marginX + labelColumn;
        const qreal howX = valueX + valueWidth;
        // A row with `how` needs a `valueWidth` above 8. drawEffort() passes 0 for the
        // calibration's rows, which is meant for rows without `how`, whose value takes the rest of
        // the line.
        const qreal width = r.how.isEmpty() ? contentWidth - labelColumn : valueWidth - 8;
        // Two lines at most; a longer value (a history's path) keeps its start and its end.
        QString shownValue = r.value;
        // More than two and a half line heights means at least three lines. The text is cut to 1.8
        // widths, not 2, because breaking between words leaves part of the first line unused.
        if (wrappedHeight(width, shownValue, value) > 2.5 * QFontMetricsF(value).lineSpacing())
            shownValue = QFontMetricsF(value).elidedText(shownValue, Qt::ElideMiddle, 1.8 * width);
        const QStringList valueLines = wrappedLines(shownValue, value, width, 2);
        // The row is as high as the taller of the value and its explanation, and never lower than
        // a table row.
        const qreal height
            = std::max({rowHeight, QFontMetricsF(value).lineSpacing() * qreal(valueLines.size()),
                        r.how.isEmpty() ? 0 : wrappedHeight(contentWidth - labelColumn - valueWidth, r.how, how)});
        p.setFont(label);
        p.setPen(muted);
        p.drawText(QRectF(marginX, y + lower, labelColumn - 8, height),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, r.label);
        p.setFont(value);
        p.setPen(ink);
        // The lines are already broken, so they are joined with line feeds and drawn without the
        // wrapping flag, which could break them differently.
        p.drawText(QRectF(valueX, y, width, height), Qt::AlignLeft | Qt::AlignTop, valueLines.join(QLatin1Char('\n')));
        if (!r.how.isEmpty()) {
            p.setFont(how);
            p.setPen(muted);
            p.drawText(QRectF(howX, y + lower, contentWidth - labelColumn - valueWidth, height),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.how);
        }
        y += height + 3;
    }
}

// What the figures say against a model, where a reader cannot miss it.
void Page::verdicts(const std::vector<std::string> &said)
{
    const QFont f = font(9, true);
    for (const std::string &verdict : said) {
        const QString line = fromUtf8(verdict);
        // Measured at the width it is drawn with: the text starts 10 points in and stops 4 short
        // of the right edge. The 6 points are 3 above and 3 below.
        const qreal height = wrappedHeight(contentWidth - 14, line, f) + 6;
        p.fillRect(QRectF(marginX, y, contentWidth, height), QColor(0xfb, 0xee, 0xe9));
        p.fillRect(QRectF(marginX, y, 3, height), negativeBar);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(marginX + 10, y + 3, contentWidth - 14, height - 6),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        y += height + 4;
    }
    // With nothing to say, y stays put and no gap is left.
    if (!said.empty())
        y += 4;
}

// The three models' figures side by side, then what each figure means.
void Page::figures(const estimate::Calibration &calibration)
{
    heading(QCoreApplication::translate("ReportPage", "Acerto de cada modelo"),
            QCoreApplication::translate("ReportPage", "cada projeto previsto a partir dos outros"));
    // The label takes 150 points and the models share the rest: (511.276 - 150) / 3 = 120.425
    // each.
    const qreal modelWidth = (contentWidth - 150) / 3;
    const std::vector<Column> columns {
        {150, Qt::AlignLeft}, {modelWidth, Qt::AlignRight}, {modelWidth, Qt::AlignRight}, {modelWidth, Qt::AlignRight}};
    QStringList header {QCoreApplication::translate("ReportPage", "Medida")};
    // The header follows the order of `calibration::models`, so the values in each figure row must
    // come in that order too.
    for (const calibration::Model model : calibration::models)
        header << QString::fromUtf8(calibration::modelName(model));
    row(marginX, y, columns, header, RowKind::Header, false);
    y += rowHeight;
    const std::vector<calibration::FigureRow> rows = calibration::figureRows(calibration, data.separator);
    // Gathered while the rows are drawn, so the explanations come below the table in the same
    // order as its rows.
    QStringList meanings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells {fromUtf8(rows[i].label)};
        for (const std::string &value : rows[i].values)
            cells << fromUtf8(value);
        row(marginX, y, columns, cells, RowKind::Body, i % 2 == 1);
        y += rowHeight;
        meanings << fromUtf8(rows[i].label) + QStringLiteral(": ") + fromUtf8(rows[i].meaning);
    }
    y += 4;
    for (const QString &meaning : meanings)
        y += wrapped(marginX, contentWidth, meaning, font(7), muted);
    y += 10;
}

void Page::drawEffort(const estimate::EffortPlan &plan, int number, int count)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    pageTitle();
    heading(QCoreApplication::translate("ReportPage", "Esforço"));
    labelled(effortRows(data, plan), 150);
    y += 10;

    // The footer first: the plot takes what is left above it.
    QStringList notes;
    if (isOutOfDate(data, Field::Ptuc))
        notes << staleNote.text();
    if (!shownPtuc(data))
        notes << notCalculatedNote.text();
    const QString note = notes.join(QLatin1Char(' '));
    // Without a note this is 841.89 - 28 - 9 = 804.89, just above the page number's line of 9. A
    // note 9 points high lifts it to 793.89, with 2 points between the note and the number.
    const qreal footerTop
        = pageHeight - marginBottom - 9 - (note.isEmpty() ? 0 : wrappedHeight(contentWidth, note, font(7)) + 2);
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, footerTop - 4), QPointF(marginX + contentWidth, footerTop - 4));
    if (!note.isEmpty()) {
        p.setFont(font(7));
        p.setPen(muted);
        p.drawText(QRectF(marginX, footerTop, contentWidth, pageHeight), Qt::AlignLeft | Qt::TextWordWrap, note);
    }
    text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
         Qt::AlignRight | Qt::AlignVCenter);

    // A plan without a calibration ends the page here, with only its effort rows and the footer.
    if (plan.calibration) {
        const estimate::Calibration &c = *plan.calibration;
        heading(QCoreApplication::translate("ReportPage", "Calibração com projetos concluídos"));
        labelled(calibrationRows(data, plan), 0);
        y += 6;
        verdicts(calibration::verdicts(c));
        figures(c);
        // The count is shown only when some projects have no point in the plot, for example 5 of
        // 7.
        heading(QCoreApplication::translate("ReportPage", "Esforço real pelo PTUC dos projetos"),
                c.points.size() < c.projects
                    ? QCoreApplication::translate("ReportPage", "%1 dos %2 projetos")
                          .arg(fromUtf8(std::to_string(c.points.size())), fromUtf8(std::to_string(c.projects)))
                    : QString());
        // With y at 500 and the footer at 804.89, the plot gets 294.89 points; with y at 400 there
        // would be 394.89, and the limit of 330 applies.
        const qreal height = std::min(plotHeight, footerTop - 10 - y);
        drawCalibrationPlot(p, QRectF(marginX, y, contentWidth, height), c, data.separator);
        y += height;
    }
    p.restore();
}

// ---- the list pages ----

void drawLine(QPainter &p, const QRectF &box, const QString &text, const QFont &f, const QColor &color,
              Qt::Alignment align = Qt::AlignLeft)
{
    // Adds the vertical centring itself, so callers give only the horizontal side. The font and
    // the pen remain set on the painter.
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

// `text` in at most `maxLines` lines of `width`, broken between words where it can
// and anywhere a word is wider; what does not fit ends the last line after "…".
// A name of ten thousand characters takes a few lines, never the page.
QStringList fitted(QString text, const QFont &f, qreal width, int maxLines)
{
    // Line feeds, tabs and separators become spaces, so a name cannot force line breaks of its
    // own. This has to come before the layout takes its text.
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    QTextLayout layout(text, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Once only one line is left, it takes everything that remains, shortened to the width. A
        // `maxLines` of 3 gives two plain lines and this one, so it must be at least 1.
        if (lines.size() == maxLines - 1) {
            lines << QFontMetricsF(f).elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The height of one line of a name; a row grows by this for each line.
constexpr qreal listNameLine = 11;
constexpr qreal listNoteLine = 9;
constexpr int listNameLines = 3;
// The limit for each of a row's two notes. The highest row is thus 3 × 11 + 4 × 9 + 3 = 72 points,
// well within a page.
constexpr int listNoteLines = 2;
constexpr qreal classColumn = 80;
constexpr qreal weightColumn = 40;

// The list laid out once into pages of blocks; each page is then painted on its own.
class ListPages
{
public:
    // `pagesBefore`: the report's pages before the list, for the page numbers.
    ListPages(const Data &data, const estimate::Inventory &inventory, int pagesBefore);
    // Final as soon as the constructor returns, so page numbers can be printed before the list is
    // painted.
    int count() const { return int(pages.size()); }
    void paint(QPainter &p, int index) const;

private:
    using Draw = std::function<void(QPainter &, qreal top)>;
    struct Block {
        // Must cover everything `draw` paints below its top, since the next block starts right
        // there.
        qreal height;
        Draw draw;
    };
    void section(const QString &title, const char *ruleSentence, const QString &whatTitle, qreal whatWidth,
                 const std::vector<ListRow> &rows, const QString &totals, const QString &weightSum);
    void newPage();
    void place(const Block &block);
    // Room for `height` on this page, or a new one.
    void keep(qreal height);

    // Read again by paint() for the title, so it must live as long as the object.
    const Data &data;
    int pagesBefore;
    qreal footerHeight = 0;
    // The lowest y a block may reach; it stays 6 points above the footer's line.
    qreal bottom = 0;
    // Where the next block goes on the last page; used only while laying out.
    qreal y = 0;
    // For each page, the blocks' tops and drawing functions in the order they are painted.
    std::vector<std::vector<std::pair<qreal, Draw>>> pages;
    std::function<void()> continued; // what a page that continues a table starts with
};

// Does the whole layout. The footer is measured first, because its height decides how much of each
// page the blocks may fill.
ListPages::ListPages(const Data &data, const estimate::Inventory &inventory, int pagesBefore)
    : data(data)
    , pagesBefore(pagesBefore)
{
    // Nothing to list: no page is made, and render() skips its loop over the list.
    if (inventory.empty())
        return;
    footerHeight = wrappedHeight(contentWidth, listNote.text(), font(7)) + listNoteLine + 6;
    // With a note 9 points high the footer takes 9 + 9 + 6 = 24, so blocks must end by 841.89 - 28
    // - 24 - 6 = 783.89.
    bottom = pageHeight - marginBottom - footerHeight - 6;
    newPage();
    if (!inventory.actors.empty())
        section(QCoreApplication::translate("ReportPage", "Atores"), estimate::actorRule,
                QCoreApplication::translate("ReportPage", "Interface"), 165, actorRows(inventory),
                actorTotals(inventory), actorWeightSum(inventory));
    if (!inventory.useCases.empty())
        section(QCoreApplication::translate("ReportPage", "Casos de uso (método %1)")
                    .arg(QString::fromStdString(estimate::translated(method(data).name))),
                estimate::useCaseRule, QCoreApplication::translate("ReportPage", "Transações"), 60,
                useCaseRows(data, inventory), useCaseTotals(inventory), useCaseWeightSum(data, inventory));
}

// Blocks start at 36 + 22 = 58, below the page's heading. In the middle of a table, `continued`
// then adds the title and the header and moves y below them.
void ListPages::newPage()
{
    pages.emplace_back();
    y = marginTop + 22;
    if (continued)
        continued();
}

// Tests once and does not loop. A page where y is still 58 has no block yet, so even a block too
// tall for it is placed there instead of leaving an empty page.
void ListPages::keep(qreal height)
{
    if (y + height > bottom && y > marginTop + 22)
        newPage();
}

void ListPages::place(const Block &block)
{
    // Must come first: it may open a page, which changes both y and the page the block is added
    // to.
    keep(block.height);
    pages.back().emplace_back(y, block.draw);
    y += block.height;
}

void ListPages::section(const QString &title, const char *ruleSentence, const QString &whatTitle, qreal whatWidth,
                        const std::vector<ListRow> &rows, const QString &totals, const QString &weightSum)
{
    // The name gets what the other columns leave: 511.276 - 165 - 80 - 40 = 226.276 points for
    // actors, and 331.276 for use cases, whose second column is 60.
    const qreal nameWidth = contentWidth - whatWidth - classColumn - weightColumn;
    const std::array<qreal, 4> widths {nameWidth, whatWidth, classColumn, weightColumn};
    // The blocks keep a copy of this and run it from paint(), so it holds the widths by value. It
    // must not be given more than four texts, one for each width.
    const auto cells = [widths](QPainter &p, qreal top, const QStringList &texts, const QFont &f, const QColor &color) {
        qreal x = marginX;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qreal width = widths[std::size_t(i)];
            // Cut 8 points short of the column, for the 4 points of padding on each side.
            const QString shown = QFontMetricsF(f).elidedText(texts[i], Qt::ElideRight, width - 8);
            drawLine(p, QRectF(x + 4, top, width - 8, rowHeight), shown, f, color,
                     i == 0 || i == 1 ? Qt::AlignLeft : Qt::AlignRight);
            x += width;
        }
    };
    const Block heading {16, [title](QPainter &p, qreal top) {
                             drawLine(p, QRectF(marginX, top, contentWidth, 14), title, font(10, true), accent);
                         }};
    const QString ruleText = QString::fromStdString(estimate::translated(ruleSentence));
    const Block ruleBlock {wrappedHeight(contentWidth, ruleText, font(7)) + 4, [ruleText](QPainter &p, qreal top) {
                               p.setFont(font(7));
                               p.setPen(muted);
                               // The box is as tall as a page, so the width alone shapes the text;
                               // the block's height was measured at the same width.
                               p.drawText(QRectF(marginX, top, contentWidth, pageHeight),
                                          Qt::AlignLeft | Qt::TextWordWrap, ruleText);
                           }};
    const QStringList headerTexts {QCoreApplication::translate("ReportPage", "Nome"), whatTitle,
                                   QCoreApplication::translate("ReportPage", "Classe"),
                                   QCoreApplication::translate("ReportPage", "Peso")};
    // Used twice: placed at the start of the table and copied into `continued` for the pages
    // after.
    const Block header {rowHeight, [cells, headerTexts](QPainter &p, qreal top) {
                            p.fillRect(QRectF(marginX, top, contentWidth, rowHeight), headerFill);
                            cells(p, top, headerTexts, font(8, true), muted);
                        }};

    std::vector<Block> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows[i];
        const QStringList name = fitted(row.name, font(8), nameWidth - 8, listNameLines);
        QStringList notes;
        // A note is printed only when it has text, so a row without either keeps just its name's
        // height.
        for (const QString &note : {row.byHand, row.boundary})
            if (!note.isEmpty())
                notes << fitted(note, font(7), contentWidth - 16, listNoteLines);
        const qreal height
            = qreal(std::max<qsizetype>(name.size(), 1)) * listNameLine + qreal(notes.size()) * listNoteLine + 3;
        const bool striped = i % 2 == 1;
        items.push_back(
            {height, [=](QPainter &p, qreal top) {
                 if (striped)
                     p.fillRect(QRectF(marginX, top, contentWidth, height), stripeFill);
                 // The name's cell is left empty, as its lines are drawn below. Starting 1 point
                 // higher centres a cell of 13 on the first name line of 11: both middles lie 5.5
                 // below the top.
                 cells(p, top - 1, {QString(), row.what, row.className, row.weight}, font(8), ink);
                 for (qsizetype line = 0; line < name.size(); ++line)
                     drawLine(p, QRectF(marginX + 4, top + qreal(line) * listNameLine, nameWidth - 8, listNameLine),
                              name[line], font(8), ink);
                 // The notes start below the last name line, or below one line's room when there
                 // is no name.
                 const qreal notesTop = top + qreal(std::max<qsizetype>(name.size(), 1)) * listNameLine;
                 for (qsizetype line = 0; line < notes.size(); ++line)
                     drawLine(
                         p,
                         QRectF(marginX + 12, notesTop + qreal(line) * listNoteLine, contentWidth - 16, listNoteLine),
                         notes[line], font(7), muted);
             }});
    }
    const QStringList totalTexts {totals, QString(), QString(), weightSum};
    // Its height of 27 is the row of 13 and a gap of 14 before whatever table follows.
    const Block total {rowHeight + 14, [cells, totalTexts](QPainter &p, qreal top) {
                           p.setPen(QPen(rule, 0.6));
                           p.drawLine(QPointF(marginX, top), QPointF(marginX + contentWidth, top));
                           cells(p, top, totalTexts, font(8, true), ink);
                       }};

    // The heading, the rule and the header stay with the first item.
    keep(heading.height + ruleBlock.height + header.height + (items.empty() ? 0 : items.front().height));
    // The room for these three and the first item has just been made, so none of them opens a page
    // and a header is not left alone at the bottom.
    place(heading);
    place(ruleBlock);
    place(header);
    const QString again = QCoreApplication::translate("ReportPage", "%1 (continuação)").arg(title);
    // Set only now, after the table's own title and header are placed. It adds to the page
    // directly, since place() could open a page and call this again.
    continued = [this, again, header] {
        pages.back().emplace_back(y, [again](QPainter &p, qreal top) {
            drawLine(p, QRectF(marginX, top, contentWidth, 14), again, font(10, true), accent);
        });
        y += 16;
        pages.back().emplace_back(y, header.draw);
        y += header.height;
    };
    // An item that does not fit opens the next page, where the title and header are repeated
    // before the item itself is placed.
    for (const Block &item : items)
        place(item);
    // The table's items are done: a total alone on a new page gets no repeated header, and the
    // next table starts without this one's title.
    continued = nullptr;
    place(total);
}

// Changes nothing in the object, so pages can be painted in any order or again. `index` runs from
// 0 to count() - 1 and is not checked.
void ListPages::paint(QPainter &p, int index) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString heading = QCoreApplication::translate("ReportPage", "Atores e casos de uso");
    const QFont headingFont = font(11, true);
    const qreal headingWidth = QFontMetricsF(headingFont).horizontalAdvance(heading);
    drawLine(p, QRectF(marginX, marginTop, contentWidth, 15), heading, headingFont, ink);
    // What the heading leaves, less 16 points between them; a long title loses its middle and
    // keeps both ends.
    const qreal titleWidth = contentWidth - headingWidth - 16;
    drawLine(p, QRectF(marginX + headingWidth + 16, marginTop, titleWidth, 15),
             QFontMetricsF(font(9)).elidedText(title(data), Qt::ElideMiddle, titleWidth), font(9), muted,
             Qt::AlignRight);
    p.setPen(QPen(accent, 1.2));
    p.drawLine(QPointF(marginX, marginTop + 17), QPointF(marginX + contentWidth, marginTop + 17));

    for (const auto &[top, draw] : pages[std::size_t(index)])
        draw(p, top);

    // The marks explained, and where the page stands, on the bottom margin.
    const qreal footerTop = pageHeight - marginBottom - footerHeight;
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, footerTop), QPointF(marginX + contentWidth, footerTop));
    p.setFont(font(7));
    p.setPen(muted);
    p.drawText(QRectF(marginX, footerTop + 4, contentWidth, pageHeight), Qt::AlignLeft | Qt::TextWordWrap,
               listNote.text());
    // Page numbers go on from the pages before: with 3 before and 2 in the list, index 1 prints 5
    // of 5.
    drawLine(p, QRectF(marginX, pageHeight - marginBottom - listNoteLine, contentWidth, listNoteLine),
             pageNumber(index + pagesBefore + 1, count() + pagesBefore), font(7), muted, Qt::AlignRight);
    p.restore();
}

} // namespace

void paint(QPainter &painter, const Data &data)
{
    Page(painter, data).draw();
}

// True if at least one factor has a reason; render() uses it to decide whether the reasons get a
// page.
bool hasReasons(const Data &data)
{
    return hasReasons(data, 0, data.reasons.size());
}

void paintReasons(QPainter &painter, const Data &data)
{
    Page(painter, data).drawReasons();
}

// `number` and `count` are only printed, so the caller has to know the whole report's length
// beforehand.
void paintEffort(QPainter &painter, const Data &data, const estimate::EffortPlan &plan, int number, int count)
{
    Page(painter, data).drawEffort(plan, number, count);
}

QRectF contentArea()
{
    return {marginX, marginTop, contentWidth, pageHeight - marginTop - marginBottom};
}

// Returns false if the painter cannot start, a page cannot be opened or the painting cannot be
// finished; pages already sent to the device are not taken back.
bool render(QPagedPaintDevice &device, const Data &data, const estimate::Details &details)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    // From here on one unit is a point: at 1200 dots per inch the factor is 1200 / 72, about
    // 16.67.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    // The smaller ratio keeps the page's proportions and fits it whole. On an area of 612 × 792 it
    // is 792 / 841.89, about 0.941, and the page is centred with 26 points free at each side.
    const qreal fit = std::min(area.width() / pageWidth, area.height() / pageHeight);
    painter.translate((area.width() - pageWidth * fit) / 2, (area.height() - pageHeight * fit) / 2);
    painter.scale(fit, fit);
    // Kept so that every later page starts from the same placement.
    const QTransform placed = painter.transform();
    paint(painter, data);
    const bool reasons = hasReasons(data);
    if (reasons) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        paintReasons(painter, data);
    }
    // Then the effort's page, and the list's pages after it.
    const bool effort = !details.effort.empty();
    // The pages before the list: 1, 2 or 3. The effort page is the last of them, so this is also
    // its number.
    const int before = 1 + int(reasons) + int(effort);
    const ListPages list(data, details.inventory, before);
    if (effort) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        // With reasons, a plan and two list pages, this prints page 3 of 5.
        paintEffort(painter, data, details.effort, before, before + list.count());
    }
    for (int index = 0; index < list.count(); ++index) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        list.paint(painter, index);
    }
    return painter.end();
}

// To be called before render(). With no margins and the full page in use, the area render() reads
// is the whole sheet, and only the report's own margins apply.
void preparePrinter(QPrinter &printer, const Data &data)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(title(data));
}

// Returns an empty string when the file was written, otherwise a sentence for the user with the
// path and the reason.
QString exportPdf(const QString &path, const Data &data, const estimate::Details &details)
{
    const auto failure = [&](const QString &reason) {
        return QCoreApplication::translate("ReportPage", "Não foi possível exportar «%1»: %2.").arg(path, reason);
    };
    // A PDF of the estimate is about this large; it only tells a full disk.
    constexpr qint64 likelySize = qint64(64) * 1024;
    const QString reason = savefile::replace(
        path, likelySize,
        [&](QIODevice &file) {
            QPdfWriter writer(&file);
            // Set before render(), which reads the page layout to place and scale the page.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            writer.setTitle(title(data));
            writer.setCreator(QStringLiteral("Use Case Point"));
            return render(writer, data, details);
        },
        QCoreApplication::translate("ReportPage", "a página não pôde ser desenhada"));
    return reason.isEmpty() ? QString() : failure(reason);
}

} // namespace report
