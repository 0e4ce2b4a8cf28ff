// SPDX-License-Identifier: GPL-3.0-or-later
// The page is drawn with QPainter rather than Qt Charts: 21 bars on one axis need
// no chart module (one more package and library to load), and QPainter's strokes
// and text go into the PDF as vectors and real text, sharing the tables' fonts and
// rows so each bar stands on its factor's line.

#include "report/FirstPage.h"

#include "report/PageWriter.h"
#include "report/ReasonsPage.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include "range/words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace report {

using estimate::Field;

namespace {

constexpr qreal columnGap = 16;
// Two tables side by side with the gap between them fill the content's width.
constexpr qreal countTableWidth = (contentWidth - columnGap) / 2;

// The bars' scale, the same for both tables: from the lowest to the highest
// weighted value any factor can take.
struct Scale {
    // Where `low` falls on the page; `low + (high - low)` falls `width` further right.
    qreal left;
    qreal width;
    long double low;
    long double high;

    // Linear between the two ends. With low -5 and high 10, a 0 lands a third of the way along.
    // The clamp keeps a value outside the scale at its edge, so a bar cannot run over the table or
    // off the page. `low` and `high` must differ, as their difference is the divisor.
    qreal x(long double value) const
    {
        value = std::clamp(value, low, high);
        return left + qreal((value - low) / (high - low)) * width;
    }
};

Scale barScale(qreal left, qreal width)
{
    // Both start at 0, so the zero line that the bars grow from lies within the scale whatever the
    // weights.
    long double low = 0;
    long double high = 0;
    auto widen = [&](const estimate::Factor &factor) {
        // Both ends of the rating's range are tried, since a factor with a negative weight reaches
        // its lowest value at the highest rating.
        for (std::int32_t rating : {0, estimate::maxRating}) {
            low = std::min(low, estimate::weighted(factor.weight, rating));
            high = std::max(high, estimate::weighted(factor.weight, rating));
        }
    };
    std::for_each(estimate::environmentalFactors.begin(), estimate::environmentalFactors.end(), widen);
    std::for_each(estimate::technicalFactors.begin(), estimate::technicalFactors.end(), widen);
    return {left, width, low, high};
}

// Draws the page from top to bottom with `y`, held by PageWriter, as the shared cursor: each
// section starts where the previous one left it and moves it past itself. The footnote is the
// exception, being set from the page's foot. `planned` decides the layout: with a headline,
// planBand replaces the plain result cells, and the method's line and the productivity section are
// left out.
class FirstPage : PageWriter
{
public:
    FirstPage(QPainter &painter, const Data &data, const estimate::EffortPlan &plan)
        : PageWriter(painter, data)
        , plan(plan)
        , planned(headline(data, plan))
    { }
    void draw(int number, int count);

private:
    void header();
    void resultBand();
    void planBand(const estimate::HeadlineTexts &texts);
    void counts();
    // The table's three rows take their results from three fields numbered in sequence from
    // `firstRow`, and `total` names the last line's. It draws at `top` and leaves `y` alone, so
    // that two tables can stand side by side.
    void countTable(qreal x, const QString &title, const std::array<const char *, 3> &kinds,
                    const estimate::Weights &weights, const estimate::Counts &counts, Field firstRow, Field total,
                    qreal top);
    template <std::size_t N>
    void factors(const QString &title, const QString &note, const std::array<estimate::Factor, N> &list,
                 const std::array<std::int32_t, N> &ratings, const estimate::FactorLine &line);
    void footnote(int number, int count);
    void bar(const Scale &scale, qreal y, Field field);

    // Held by reference, so the plan must outlive this object; paintFirstPage uses it within a
    // single call.
    const estimate::EffortPlan &plan;
    // Empty when there is no headline to show. Computed once, so that all the sections follow the
    // same choice.
    const std::optional<estimate::HeadlineTexts> planned;
};

void FirstPage::bar(const Scale &scale, qreal top, Field field)
{
    // None under the other separator: its text is in the table, the bar cannot be drawn.
    const std::optional<long double> shown = numbers::shownValue(data.sheet.text(field), data.separator);
    if (!shown)
        return;
    const long double value = *shown;
    // Bars grow from the zero line, to the left for negative values. The smaller and larger of the
    // two ends are sorted below, since a fill needs its left edge first; a value of 0 gives no
    // width and shows nothing.
    const qreal zero = scale.x(0);
    const qreal end = scale.x(value);
    const QColor &color = value < 0 ? negativeBar : positiveBar;
    // Out of date: hatched, as the table's value is marked.
    p.fillRect(QRectF(QPointF(std::min(zero, end), top + 3), QPointF(std::max(zero, end), top + rowHeight - 3)),
               isOutOfDate(data, field) ? QBrush(color, Qt::BDiagPattern) : QBrush(color));
}

// The lines that depend on the data (estimator, method, notes) take height only when present, so
// the sections below start higher on a shorter header.
void FirstPage::header()
{
    text(QRectF(marginX, y, contentWidth, 24),
         QCoreApplication::translate("ReportPage", "Estimativa por Pontos de Caso de Uso"), font(20, true), ink);
    y += 28;
    // A long name gives way to the estimate's date, keeping its start and its end.
    const QString date = estimateDate(data);
    const QFont titleFont = font(11, true);
    // The date shares the title's line, at its right: its width and 16 units of gap are taken off
    // the title. Without a date the title gets the whole line.
    const qreal titleWidth = contentWidth - (date.isEmpty() ? 0 : QFontMetricsF(font(9)).horizontalAdvance(date) + 16);
    text(QRectF(marginX, y, titleWidth, 15),
         QFontMetricsF(titleFont).elidedText(title(data), Qt::ElideMiddle, titleWidth), titleFont, ink);
    if (!date.isEmpty())
        text(QRectF(marginX, y, contentWidth, 15), date, font(9), ink, Qt::AlignRight | Qt::AlignVCenter);
    y += 16;
    const QString estimator = estimatorText(data);
    if (!estimator.isEmpty()) {
        text(QRectF(marginX, y, contentWidth, 13),
             QFontMetricsF(font(9)).elidedText(estimator, Qt::ElideRight, contentWidth), font(9), ink);
        y += 13;
    }
    // With a plan, its headline names the method with its weights.
    if (!planned) {
        text(QRectF(marginX, y, contentWidth, 13), methodLine(data), font(9), muted);
        y += 13;
    }
    const QString notes = firstPageNotes(data);
    // wrapped gives back the height of what it drew and leaves the cursor to its caller.
    if (!notes.isEmpty())
        y += wrapped(marginX, contentWidth, notes, font(8), ink);
    y += 4;
    p.setPen(QPen(accent, 1.2));
    p.drawLine(QPointF(marginX, y), QPointF(marginX + contentWidth, y));
    y += 9;
}

// Without a plan's headline, two cells of equal width: the PTUC and the effort at the fixed hours
// per point, each with the product it comes from.
void FirstPage::resultBand()
{
    if (planned) {
        planBand(*planned);
        return;
    }
    const qreal height = 60;
    const QRectF band(marginX, y, contentWidth, height);
    p.fillRect(band, bandFill);
    p.fillRect(QRectF(marginX, y, 3, height), accent);

    const qreal half = contentWidth / 2;
    // The three texts sit at fixed offsets from the band's top: label at 6, figure at 17,
    // explanation at 44, the last ending at 55 of the band's 60. The unit is placed after the
    // measured width of the figure, aligned near its foot, so it follows a longer number to the
    // right.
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
    cell(marginX + 14, QCoreApplication::translate("ReportPage", "PONTOS DE CASO DE USO (PTUC)"), Field::Ptuc, {},
         QStringLiteral("= ") + ptucProduct(data));
    cell(marginX + half + 4, QCoreApplication::translate("ReportPage", "ESFORÇO ESTIMADO"), Field::Effort,
         QCoreApplication::translate("ReportPage", "horas"),
         QStringLiteral("= %1 × ").arg(nameOf(Field::Ptuc)) + hoursText(estimate::hoursPerPoint));
    y += height + 11;
}

// The plan's effort beside the PTUC, then its days, months, cost and range, the
// method, and the calculator's own 20 hours a point named as such.
void FirstPage::planBand(const estimate::HeadlineTexts &texts)
{
    const qreal half = contentWidth / 2;
    const qreal leftX = marginX + 14;
    const qreal rightX = marginX + half + 4;
    const qreal cellWidth = half - 20;
    const qreal linesWidth = contentWidth - 28;
    const QFont small = font(8);
    const auto fromCore = [](const std::string &text) { return fromUtf8(text); };
    // A copy of the details that may still gain the range's line below, so its height is added up
    // only after that.
    QStringList lines = headlineDetails(data, texts);
    const QFont big = font(22, true);
    // "sem horas por ponto para este projeto" is a sentence, not a figure: smaller.
    const QString effort = fromCore(texts.effort);
    const QFont effortFont = QFontMetricsF(big).horizontalAdvance(effort) <= cellWidth ? big : font(11, true);
    // The range's P50 and P80 beside the effort, where the figure leaves room;
    // else in the band's lines, after the days and money.
    std::optional<QString> rangeBeside;
    if (const std::optional<range::EffortRange> range = effortRange(data, plan)) {
        const QString percentiles = fromUtf8(range::headlinePercentiles(*range, data.separator));
        // What the effort's text leaves of its cell, less a gap of 12. It can be negative, in
        // which case the percentiles go to the lines below.
        const qreal room = cellWidth - QFontMetricsF(effortFont).horizontalAdvance(effort) - 12;
        if (QFontMetricsF(font(9, true)).horizontalAdvance(percentiles) <= room)
            rangeBeside = percentiles;
        else
            lines.insert(std::min(qsizetype(1), lines.size()),
                         QCoreApplication::translate("Report", "Faixa de esforço: %1 (%2)")
                             .arg(percentiles, fromUtf8(range::sourceText(*range))));
    }
    // Measured before anything is painted, because the band's fill has to go under the text and
    // needs its full height. Width and font must be those used for drawing below, or the text
    // would outgrow the band. Empty lines are skipped in both places.
    qreal linesHeight = 0;
    for (const QString &line : lines)
        linesHeight += line.isEmpty() ? 0 : wrappedHeight(linesWidth, line, small);
    // The cells' last text ends at 55; the detail lines start 3 below it.
    const qreal top = 58;
    const qreal height = top + linesHeight + 6;
    p.fillRect(QRectF(marginX, y, contentWidth, height), bandFill);
    p.fillRect(QRectF(marginX, y, 3, height), accent);

    text(QRectF(leftX, y + 6, cellWidth, 11), QCoreApplication::translate("ReportPage", "PONTOS DE CASO DE USO (PTUC)"),
         font(8, true), muted);
    text(QRectF(leftX, y + 17, cellWidth, 26), shown(data, Field::Ptuc), big, ink);
    text(QRectF(leftX, y + 44, cellWidth, 11),
         QFontMetricsF(small).elidedText(QStringLiteral("= ") + ptucProduct(data), Qt::ElideRight, cellWidth), small,
         muted);

    text(QRectF(rightX, y + 6, cellWidth, 11), QCoreApplication::translate("ReportPage", "ESFORÇO PLANEJADO"),
         font(8, true), muted);
    text(QRectF(rightX, y + 17, cellWidth, 26), QFontMetricsF(effortFont).elidedText(effort, Qt::ElideRight, cellWidth),
         effortFont, ink);
    // Shares the effort's box but aligned to its right; the room was checked above, so the two do
    // not meet.
    if (rangeBeside)
        text(QRectF(rightX, y + 17, cellWidth, 26), *rangeBeside, font(9, true), accent,
             Qt::AlignRight | Qt::AlignVCenter);
    text(QRectF(rightX, y + 44, cellWidth, 11),
         QFontMetricsF(small).elidedText(fromCore(texts.source), Qt::ElideRight, cellWidth), small, muted);

    // The cursor walks through the lines and is then set from the band's own height. With 20 units
    // of lines the band is 58 + 20 + 6 = 84 high, and the cursor ends 90 below its top.
    const qreal bandTop = y;
    y += top;
    for (const QString &line : lines)
        if (!line.isEmpty())
            y += wrapped(leftX, linesWidth, line, small, ink);
    y = bandTop + height + 6;

    if (!texts.warning.empty()) {
        const QString warning = fromCore(texts.warning);
        const QFont f = font(8, true);
        // Three units above the text and three below. The text is measured at the width it is
        // drawn with, which leaves 10 on the left, past the coloured edge, and 4 on the right.
        const qreal boxHeight = wrappedHeight(contentWidth - 14, warning, f) + 6;
        p.fillRect(QRectF(marginX, y, contentWidth, boxHeight), QColor(0xfb, 0xee, 0xe9));
        p.fillRect(QRectF(marginX, y, 3, boxHeight), negativeBar);
        y += 3;
        wrapped(marginX + 10, contentWidth - 14, warning, f, ink);
        // Takes back the 3 added above the text, so the cursor lands 6 below the box.
        y += boxHeight - 3 + 6;
    }
    // Without a warning this makes 11 below the band, the same gap that the plain result band
    // leaves.
    y += 5;
}

void FirstPage::countTable(qreal x, const QString &title, const std::array<const char *, 3> &kinds,
                           const estimate::Weights &weights, const estimate::Counts &counts, Field firstRow,
                           Field total, qreal top)
{
    // The first three columns add up to 198; the result's takes the rest of the table.
    const std::vector<Column> columns {
        {104, Qt::AlignLeft}, {40, Qt::AlignRight}, {54, Qt::AlignRight}, {countTableWidth - 198, Qt::AlignRight}};
    row(x, top, columns,
        {title, QCoreApplication::translate("ReportPage", "Peso"),
         QCoreApplication::translate("ReportPage", "Quantidade"),
         QCoreApplication::translate("ReportPage", "Resultado")},
        RowKind::Header, false);
    // Row i pairs the i-th kind, weight and count with the i-th field after `firstRow`, so the
    // four must keep the same order. Reordering the fields would put results beside the wrong kind
    // without any error.
    for (int i = 0; i < 3; ++i)
        row(x, top + rowHeight * (i + 1), columns,
            {kindName(kinds[std::size_t(i)]), integerText(weights[std::size_t(i)]), integerText(counts[std::size_t(i)]),
             shown(data, estimate::fieldAt(estimate::numberOf(firstRow) + i))},
            RowKind::Body, i % 2 == 1);
    row(x, top + rowHeight * 4, columns, {nameOf(total), {}, {}, shown(data, total)}, RowKind::Total, false);
}

void FirstPage::counts()
{
    heading(QCoreApplication::translate("ReportPage", "Tamanho: atores e casos de uso"));
    const qreal top = y;
    const qreal right = marginX + countTableWidth + columnGap;
    countTable(marginX, QCoreApplication::translate("ReportPage", "Atores"), estimate::actorKinds,
               estimate::actorWeights, data.inputs.actors, Field::ActorsRow1, Field::Tpnaa, top);
    // The use cases' weights come from the estimate's method, while the actors' are fixed.
    countTable(right, QCoreApplication::translate("ReportPage", "Casos de uso"), estimate::useCaseKinds,
               method(data).weights, data.inputs.useCases, Field::UseCasesRow1, Field::Tpnauc, top);
    // Five rows in each table: the header, three kinds and the total.
    y = top + rowHeight * 5 + 4;

    // What each row counts, under its table, for a reader without the window's help.
    const auto kinds = [](const std::array<const char *, 3> &list) {
        QStringList lines;
        for (const char *kind : list)
            lines << QString::fromStdString(estimate::translated(kind));
        return lines.join(QLatin1Char(' '));
    };
    // Both explanations start at the same height, so the cursor moves once, by the taller of the
    // two.
    const qreal left = wrapped(marginX, countTableWidth, kinds(estimate::actorKinds), font(7), muted);
    const qreal rightHeight = wrapped(right, countTableWidth, kinds(estimate::useCaseKinds), font(7), muted);
    y += std::max(left, rightHeight) + 5;
    formula(ptnaFormula(data));
    y += 16;
}

// One table and its bars for either list of factors. The bars' half is painted in layers: header
// and ticks, stripes, grid lines, then the bars on top; another order would hide the lines or the
// bars.
template <std::size_t N>
void FirstPage::factors(const QString &title, const QString &note, const std::array<estimate::Factor, N> &list,
                        const std::array<std::int32_t, N> &ratings, const estimate::FactorLine &line)
{
    // Tells the lists apart by address, so `list` has to be the estimate's own array and not a
    // copy. Reasons are numbered through both lists, the environmental first: with 8 of those and
    // 13 technical factors, the technical ones run from 8 up to, but not including, 21.
    const std::size_t first
        = list.data() == estimate::environmentalFactors.data() ? 0 : estimate::environmentalFactors.size();
    heading(title,
            hasReasons(data, first, first + N)
                ? QCoreApplication::translate("ReportPage", "%1 · motivos das notas na página 2").arg(note)
                : note);
    const std::vector<Column> columns {
        {238, Qt::AlignLeft}, {36, Qt::AlignRight}, {34, Qt::AlignRight}, {46, Qt::AlignRight}};
    qreal tableWidth = 0;
    for (const Column &c : columns)
        tableWidth += c.width;
    // Leaves 18 units before the scale and 14 after it, for the tick labels centred on its two
    // ends.
    const Scale scale = barScale(marginX + tableWidth + 18, contentWidth - tableWidth - 32);

    const qreal top = y;
    row(marginX, top, columns,
        {QCoreApplication::translate("ReportPage", "Fator"), QCoreApplication::translate("ReportPage", "Peso"),
         QCoreApplication::translate("ReportPage", "Nota"), QCoreApplication::translate("ReportPage", "Valor")},
        RowKind::Header, false);
    // The table's header stops at its last column; this carries its colour on over the bars,
    // behind the ticks.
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
    // The same odd rows that the table stripes, so each stripe runs unbroken from the factor's
    // name to its bar.
    for (std::size_t i = 1; i < N; i += 2)
        p.fillRect(QRectF(marginX + tableWidth, bodyTop + rowHeight * qreal(i), contentWidth - tableWidth, rowHeight),
                   stripeFill);
    for (long double tick = scale.low; tick <= scale.high; tick += 5) {
        // The zero line is darker and thicker. The comparison is exact and works as long as the
        // scale's low end is a multiple of 5: from -5 the ticks are -5, 0, 5 and so on.
        p.setPen(QPen(tick == 0 ? muted : rule, tick == 0 ? 0.8 : 0.4));
        p.drawLine(QPointF(scale.x(tick), bodyTop), QPointF(scale.x(tick), bodyBottom));
    }
    for (std::size_t i = 0; i < N; ++i)
        bar(scale, bodyTop + rowHeight * qreal(i), list[i].result);

    // The total has no bar: it is a sum, and the scale covers the values of single factors.
    row(marginX, bodyBottom, columns, {nameOf(line.total), {}, {}, shown(data, line.total)}, RowKind::Total, false);
    y = bodyBottom + rowHeight + 3;
    formula(factorFormula(data, line));
    y += 15;
}

// Anchored to the bottom margin, as many lines as its notes take, over the line
// that says when the report was made and which page this is.
void FirstPage::footnote(int number, int count)
{
    QStringList notes;
    if (anyNotCalculated(data))
        notes << notCalculatedNote.text();
    if (anyOutOfDate(data))
        notes << QCoreApplication::translate("ReportPage", "%1 Suas barras são tracejadas.").arg(staleNote.text());
    // This note is added unconditionally, so the text below is never empty and always has a
    // height.
    notes << QCoreApplication::translate("ReportPage",
                                         "Os resultados levam todas as casas decimais. As barras "
                                         "mostram o valor ponderado de cada fator na escala do cabeçalho; os "
                                         "negativos, à esquerda do eixo.");
    const QString note = notes.join(QLatin1Char(' '));
    const QFont f = font(7);
    const qreal last = pageHeight - marginBottom - 9;
    // Worked upwards from the last line, which is 9 high: a gap of 2, then the notes' height.
    // Where the sections above ended plays no part in it.
    y = last - 2 - wrappedHeight(contentWidth, note, f);
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, y - 4), QPointF(marginX + contentWidth, y - 4));
    wrapped(marginX, contentWidth, note, f, muted);
    // Printed at the left and the page number at the right of the same line.
    text(QRectF(marginX, last, contentWidth, 9), printedText(data), f, muted);
    text(QRectF(marginX, last, contentWidth, 9), pageNumber(number, count), f, muted,
         Qt::AlignRight | Qt::AlignVCenter);
}

// The order of the calls is the order on the page, since each section reads the cursor left by the
// one before. The painter's state is saved and restored around them, so the caller's pen, font and
// render hints come back unchanged.
void FirstPage::draw(int number, int count)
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
    // With a plan, the rate the productivity factor suggests stands with the others on the effort's page.
    if (!planned)
        productivity(false);
    footnote(number, count);
    p.restore();
}

} // namespace

// The page object lives for this one call, so the references it keeps to the data and the plan
// cannot outlast them.
void paintFirstPage(QPainter &painter, const Data &data, const estimate::EffortPlan &plan, int number, int count)
{
    FirstPage(painter, data, plan).draw(number, count);
}

} // namespace report
