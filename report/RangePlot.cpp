// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn with QPainter, as the calibration's plot is: the same strokes on paper
// and on screen, and no chart module for the window to load.

#include "report/RangePlot.h"

#include "report/Style.h"

#include "estimate/effort.h"
#include "numbers/numbers.h"
#include "range/words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Draws the chance of finishing within a number of hours as a rising curve, and turns a position
// on that drawing back into hours. Both directions derive the frame from the area and the hours'
// span from the range through the same helpers, so a position is read correctly only with the area
// and range that were drawn. Hours run to the right and chance runs upwards. Grid, curve,
// percentiles and the optional mark are painted in that order, so later ones lie on top.
constexpr int steps = 200; // segments of the curve
constexpr qreal tickGap = 4;
constexpr int chanceTicks = 5; // 0, 25, 50, 75, 100 %

// The hours the axis runs over: the range from its 1st to its 99th percentile
// (a lognormal's tails run for ever), a little wider.
struct Span {
    // `high` has to stay above `low`: positions on the axis are found by dividing by their
    // difference.
    long double low = 0;
    long double high = 1;
};

// A sample has real ends, so its whole extent is used; other distributions are cut at 1 % and 99
// %. The result never starts below zero hours.
Span spanOf(const range::EffortRange &range)
{
    const range::Distribution &d = range.distribution;
    long double low = d.hoursAt(d.isSample() ? 0 : 0.01L);
    long double high = d.hoursAt(d.isSample() ? 1 : 0.99L);
    // Written as a negated comparison so that a NaN is caught too. A range with the single value
    // 100 becomes 90 to 108 here, then 89.1 to 108.9 with the margin; a single value of 0 becomes
    // 0 to 1 before it.
    if (!(high > low) || !std::isfinite(double(high)) || !std::isfinite(double(low))) {
        low = std::max(0.0L, low * 0.9L);
        high = low > 0 ? low * 1.2L : 1;
    }
    // Adds 5 % of the width at each end: 100 to 300 becomes 90 to 310, while 2 to 102 becomes 0 to
    // 107, since the low end stops at zero.
    const long double margin = (high - low) * 0.05L;
    return {std::max(0.0L, low - margin), high + margin};
}

QFont tickFont()
{
    return font(7);
}

// The curve's frame within `area`: room for the chance's ticks on the left and
// the hours' below.
QRectF frameOf(const QRectF &area)
{
    const QFontMetricsF metrics(tickFont());
    const qreal left = metrics.horizontalAdvance(QStringLiteral("100 %")) + tickGap;
    const qreal bottom = 2 * metrics.height() + tickGap;
    // Half a line is left at the top because the 100 % label is centred on its grid line, and half
    // a five-digit number on the right because hour labels are centred on their points. Two lines
    // fit below, the second for labels moved down and for the axis caption.
    return area.adjusted(left, metrics.height() / 2, -metrics.horizontalAdvance(QStringLiteral("00000")) / 2, -bottom);
}

qreal xOf(const QRectF &frame, const Span &span, long double hours)
{
    return frame.left() + frame.width() * qreal((hours - span.low) / (span.high - span.low));
}

qreal yOf(const QRectF &frame, long double chance)
{
    // The painter's y grows downwards, so the chance is subtracted from the bottom: 0 lies on the
    // hours' axis and 1 on the frame's top edge.
    return frame.bottom() - frame.height() * qreal(chance);
}

QString hoursText(long double hours, char32_t separator)
{
    return QString::fromStdString(estimate::hoursText(hours, separator));
}

// Takes a fraction and shows a whole percentage: 0.25 gives "25 %".
QString chanceText(long double chance, char32_t separator)
{
    return QString::fromStdString(numbers::roundedText(chance * 100, 0, separator)) + QStringLiteral(" %");
}

} // namespace

void drawRangeCurve(QPainter &painter, const QRectF &area, const range::EffortRange &range, char32_t separator,
                    std::optional<long double> marked)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = frameOf(area);
    const Span span = spanOf(range);
    const QFontMetricsF metrics(tickFont());
    painter.setFont(tickFont());

    // The chance's grid and ticks.
    for (int i = 0; i < chanceTicks; ++i) {
        // Five ticks make four intervals, so the divisor is 4 and the last tick lands exactly on
        // 1.
        const long double chance = static_cast<long double>(i) / (chanceTicks - 1);
        const qreal y = yOf(frame, chance);
        painter.setPen(QPen(rule, 0.5));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        painter.setPen(muted);
        const QString text = chanceText(chance, separator);
        painter.drawText(
            QRectF(area.left(), y - metrics.height() / 2, frame.left() - area.left() - tickGap, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.setPen(QPen(ink, 0.8));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topLeft());

    // The curve: the chance within each hour of the span.
    QPainterPath curve;
    // Runs up to and including `steps`, giving 201 points for 200 segments so that both ends of
    // the span are drawn. With a span of 90 to 310, step 50 is at 90 + 220 × 50 / 200 = 145 hours.
    for (int i = 0; i <= steps; ++i) {
        const long double hours = span.low + (span.high - span.low) * i / steps;
        const QPointF point(xOf(frame, span, hours), yOf(frame, range.distribution.chanceWithin(hours)));
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setPen(QPen(accent, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    // The percentiles shown, each down to the hours' axis with its hours below.
    qreal lastRight = frame.left() - 1e9;
    // Each label is compared only with those already placed to its left, so the overlap test
    // relies on the percentiles coming in ascending order.
    for (const int percent : range::shownPercentiles) {
        const long double hours = range::hoursAtPercent(range, percent);
        const qreal x = xOf(frame, span, hours);
        // The height comes from the percentile itself, 0.8 for P80, rather than from asking the
        // distribution for the chance at those hours.
        const qreal y = yOf(frame, percent / 100.0L);
        painter.setPen(QPen(muted, 0.6, Qt::DashLine));
        painter.drawLine(QPointF(x, y), QPointF(x, frame.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QPointF(x, y), 2, 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(ink);
        const QString label = QString::fromStdString(range::percentileLabel(percent));
        painter.drawText(QPointF(x + 3, y - 3), label);
        const QString text = hoursText(hours, separator);
        const qreal width = metrics.horizontalAdvance(text);
        // Labels that would overlap the one before go a line lower.
        const qreal line = x - width / 2 < lastRight + 2 ? 2 : 1;
        painter.drawText(
            QRectF(x - width / 2, frame.bottom() + tickGap + (line - 1) * metrics.height(), width, metrics.height()),
            Qt::AlignCenter, text);
        // Only labels on the upper line move the limit. If one ends at 100, a label starting at
        // 101 goes lower, and the next, starting at 103, may still use the upper line.
        if (line == 1)
            lastRight = x + width / 2;
    }
    painter.setPen(muted);
    painter.drawText(QRectF(frame.left(), area.bottom() - metrics.height(), frame.width(), metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("ReportPlot", "Chance de terminar em até X horas"));

    // Without a mark, or with one outside the span, nothing is drawn, since its point would fall
    // outside the frame.
    if (marked && *marked >= span.low && *marked <= span.high) {
        const long double chance = range.distribution.chanceWithin(*marked);
        const QPointF point(xOf(frame, span, *marked), yOf(frame, chance));
        painter.setPen(QPen(negativeBar, 0.8));
        painter.drawLine(QPointF(point.x(), frame.bottom()), point);
        painter.drawLine(QPointF(frame.left(), point.y()), point);
        painter.setBrush(negativeBar);
        painter.drawEllipse(point, 2.6, 2.6);
        painter.setPen(ink);
        const QString text = QCoreApplication::translate("ReportPlot", "%1 h: %2")
                                 .arg(hoursText(*marked, separator), chanceText(chance, separator));
        const qreal width = metrics.horizontalAdvance(text);
        // Keeps the text inside the frame: with the right edge at 500, a width of 60 and the point
        // at 480, it starts at 440 instead of 484. The baseline is likewise held at least one
        // ascent below the top, so a mark near 100 % keeps its label in the frame.
        const qreal x = std::min(point.x() + 4, frame.right() - width);
        painter.drawText(QPointF(x, std::max(frame.top() + metrics.ascent(), point.y() - 4)), text);
    }
    painter.restore();
}

// The inverse of `xOf`. Only the horizontal position decides the hours; the vertical one just has
// to be inside the frame. Positions over the labels give no value, and a frame without width is
// refused before the division.
std::optional<long double> rangeHoursAt(const QRectF &area, const range::EffortRange &range, QPointF position)
{
    const QRectF frame = frameOf(area);
    if (position.x() < frame.left() || position.x() > frame.right() || position.y() < frame.top()
        || position.y() > frame.bottom() || frame.width() <= 0)
        return std::nullopt;
    const Span span = spanOf(range);
    // A quarter of the way across a span of 90 to 310 gives 90 + 220 × 0.25 = 145 hours.
    return span.low + (span.high - span.low) * static_cast<long double>((position.x() - frame.left()) / frame.width());
}

} // namespace report
