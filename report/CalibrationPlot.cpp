// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn with QPainter rather than Qt Charts: the same strokes and text go on
// paper and on screen, and the window loads no chart module at start.

#include "report/CalibrationPlot.h"

#include "report/Style.h"
#include "report/Texts.h"

#include "calibration/figures.h"
#include "estimate/estimate.h"
#include "numbers/numbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace report {

namespace {

constexpr qreal pointRadius = 2.2;
constexpr qreal hitRadius = 4.5;
constexpr qreal tickGap = 4; // between a tick label and its axis
constexpr qreal legendSwatch = 14;

const QColor pointFill(0x3f, 0x74, 0xaa, 150);
const QColor fixedLine(0xc2, 0x55, 0x3e);
const QColor band(0x9d, 0xbb, 0xdb, 110);
const QColor currentFill(0xe0, 0x8a, 0x1e);
constexpr qreal currentRadius = 4.5;

QFont tickFont()
{
    return font(7);
}

QFont titleFont()
{
    return font(7, true);
}

// Values a plot can place; a file's history may hold others.
bool placeable(long double ptucValue, long double hoursValue)
{
    const double ptuc = double(ptucValue);
    const double hours = double(hoursValue);
    return std::isfinite(ptuc) && std::isfinite(hours) && ptuc >= 0 && hours >= 0;
}

bool placeable(const estimate::HistoryPoint &point)
{
    return placeable(point.ptuc, point.actualHours);
}

bool placeable(const std::optional<CurrentEstimate> &current)
{
    return current && placeable(current->ptuc, current->hours);
}

// From 0 to step × intervals, the step 1, 2 or 5 times a power of ten.
struct Axis {
    double step = 1;
    int intervals = 1;

    double top() const { return step * intervals; }
};

Axis axisFor(double highest, int most)
{
    if (!(highest > 0) || !std::isfinite(highest))
        highest = 1;
    highest *= 1.02; // a point at the highest value stays off the frame's edge
    const double raw = highest / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= raw * (1 - 1e-12)) {
            step = multiple * power;
            break;
        }
    return {step, std::max(1, int(std::ceil(highest / step * (1 - 1e-12))))};
}

// A tick's text: as many places as the step needs, all ticks alike; in scientific
// notation only where fixed notation would run to dozens of digits.
QString tickText(int index, const Axis &axis, char32_t separator)
{
    if (index == 0)
        return QStringLiteral("0");
    const double value = axis.step * index;
    if (axis.step >= 1e-12 && axis.step < 1e15) {
        const int decimals = std::max(0, int(-std::floor(std::log10(axis.step) + 1e-9)));
        return fromUtf8(numbers::roundedText(value, decimals, separator));
    }
    return fromUtf8(numbers::decimalText(value, separator));
}

// The widest tick label. Measured with "." whatever the separator, so the plot
// lays out the same for drawing and for the hit test, which knows none.
qreal widestTick(const Axis &axis)
{
    const QFontMetricsF metrics(tickFont());
    qreal widest = 0;
    for (int i = 0; i <= axis.intervals; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(tickText(i, axis, U'.')));
    return widest;
}

struct LegendItem {
    enum Kind { Points, Fixed, Calibrated, Band, Current } kind;
    QString text;
    QPointF at; // the swatch's left, on the text's middle line
};

std::vector<LegendItem> legendItems(bool current)
{
    std::vector<LegendItem> items {
        {LegendItem::Points, QCoreApplication::translate("ReportPlot", "Projetos concluídos"), {}},
        {LegendItem::Fixed, QString::fromUtf8(calibration::modelName(calibration::Model::Fixed)), {}},
        {LegendItem::Calibrated, QString::fromUtf8(calibration::modelName(calibration::Model::Calibrated)), {}},
        {LegendItem::Band, QCoreApplication::translate("ReportPlot", "Metade dos projetos (P25 a P75)"), {}}};
    if (current)
        items.push_back({LegendItem::Current, QCoreApplication::translate("ReportPlot", "Esta estimativa"), {}});
    return items;
}

void drawCurrentMarker(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(ink, 0.8));
    p.setBrush(currentFill);
    p.drawPolygon(QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                             centre + QPointF(-radius, 0)}));
}

// Where everything goes, worked out once for drawing and for the hit test.
struct Frame {
    QRectF area;
    QRectF plot; // empty when the area is too small for one
    Axis x;
    Axis y;
    qreal line = 0; // a text line's height
    std::vector<LegendItem> legend;
    std::optional<CurrentEstimate> current; // marked, when within reach of the projects

    QPointF at(double ptuc, double hours) const
    {
        return {plot.left() + ptuc / x.top() * plot.width(), plot.bottom() - hours / y.top() * plot.height()};
    }
    // From fractions of the axes (0 to 1 each) to the plot.
    QPointF fraction(QPointF f) const
    {
        return {plot.left() + f.x() * plot.width(), plot.bottom() - f.y() * plot.height()};
    }
};

constexpr double reach = 3; // how far past the projects the axes stretch for the estimate

std::optional<CurrentEstimate> inReach(const std::optional<CurrentEstimate> &current, double ptuc, double hours)
{
    if (!placeable(current) || double(current->ptuc) > reach * ptuc || double(current->hours) > reach * hours)
        return std::nullopt;
    return current;
}

Frame frameFor(const QRectF &area, const estimate::Calibration &calibration,
               const std::optional<CurrentEstimate> &current)
{
    Frame frame;
    frame.area = area;
    double ptuc = 0;
    double hours = 0;
    for (const estimate::HistoryPoint &point : calibration.points)
        if (placeable(point)) {
            ptuc = std::max(ptuc, double(point.ptuc));
            hours = std::max(hours, double(point.actualHours));
        }

    if (!(ptuc > 0))
        ptuc = 1;
    // The band's top at the last project stays in sight with the projects.
    const double p75 = double(calibration.p75) * ptuc;
    if (std::isfinite(p75))
        hours = std::max(hours, p75);
    // The estimate at hand stretches the axes to reach it, but not so far that the
    // projects shrink into a corner: far out, it is left off.
    frame.current = inReach(current, ptuc, hours);
    if (frame.current) {
        ptuc = std::max(ptuc, double(frame.current->ptuc));
        hours = std::max(hours, double(frame.current->hours));
    }

    const QFontMetricsF metrics(tickFont());
    frame.line = metrics.height();

    // The legend's rows, from the bottom of the area up.
    const QFontMetricsF legendMetrics(tickFont());
    frame.legend = legendItems(frame.current.has_value());
    std::vector<std::vector<LegendItem *>> rows(1);
    qreal rowWidth = 0;
    for (LegendItem &item : frame.legend) {
        const qreal width = legendSwatch + 4 + legendMetrics.horizontalAdvance(item.text) + 12;
        if (rowWidth > 0 && rowWidth + width > area.width()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        item.at = QPointF(area.left() + rowWidth, 0);
        rows.back().push_back(&item);
        rowWidth += width;
    }
    const qreal legendHeight = qreal(rows.size()) * (frame.line + 2);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (LegendItem *item : rows[r])
            item->at.setY(area.bottom() - legendHeight + qreal(r) * (frame.line + 2) + frame.line / 2);

    const qreal top = area.top() + frame.line + 6; // the vertical axis's title above it
    const qreal bottom = area.bottom() - legendHeight - 6 - 2 * frame.line - 4; // tick labels, then "PTUC"
    if (bottom - top < 3 * frame.line)
        return frame;
    frame.y = axisFor(hours, std::clamp(int((bottom - top) / (2.5 * frame.line)), 1, 6));
    const qreal left = area.left() + widestTick(frame.y) + tickGap;
    // As many ticks along the bottom as their labels leave room for.
    for (int most = 6; most >= 1; --most) {
        frame.x = axisFor(ptuc, most);
        const qreal widest = widestTick(frame.x);
        const qreal width = area.right() - widest / 2 - left;
        if (most == 1 || widest + 8 <= width / frame.x.intervals)
            break;
    }
    const qreal right = area.right() - widestTick(frame.x) / 2;
    if (right - left < 3 * frame.line)
        return frame;
    frame.plot = QRectF(QPointF(left, top), QPointF(right, bottom));
    return frame;
}

// A line from the origin at `hoursPerPoint`, to where it leaves the plot, as
// fractions of the axes; none for a rate that draws no line.
std::optional<QPointF> rayEnd(const Frame &frame, long double hoursPerPoint)
{
    const double slope = double(hoursPerPoint) * frame.x.top() / frame.y.top();
    if (!(slope > 0) || !std::isfinite(slope))
        return std::nullopt;
    return slope <= 1 ? QPointF(1, slope) : QPointF(1 / slope, 1);
}

void drawBand(QPainter &p, const Frame &frame, const estimate::Calibration &calibration)
{
    const double low = double(calibration.p25) * frame.x.top() / frame.y.top();
    const double high = double(calibration.p75) * frame.x.top() / frame.y.top();
    if (!(low >= 0) || !(high > low) || !std::isfinite(high))
        return;
    const QPolygonF wedge
        = QPolygonF({QPointF(0, 0), QPointF(1, low), QPointF(1, high)}).intersected(QPolygonF(QRectF(0, 0, 1, 1)));
    QPolygonF placed;
    for (const QPointF &corner : wedge)
        placed << frame.fraction(corner);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawPolygon(placed);
}

void drawLegend(QPainter &p, const Frame &frame)
{
    p.setFont(tickFont());
    for (const LegendItem &item : frame.legend) {
        const QPointF middle = item.at + QPointF(legendSwatch / 2, 0);
        switch (item.kind) {
        case LegendItem::Points:
            p.setPen(Qt::NoPen);
            p.setBrush(pointFill);
            p.drawEllipse(middle, pointRadius + 0.4, pointRadius + 0.4);
            break;
        case LegendItem::Fixed:
            p.setPen(QPen(fixedLine, 1.2, Qt::DashLine));
            p.drawLine(item.at, item.at + QPointF(legendSwatch, 0));
            break;
        case LegendItem::Calibrated:
            p.setPen(QPen(accent, 1.6));
            p.drawLine(item.at, item.at + QPointF(legendSwatch, 0));
            break;
        case LegendItem::Band:
            p.fillRect(QRectF(item.at.x(), item.at.y() - 4, legendSwatch, 8), band);
            break;
        case LegendItem::Current:
            drawCurrentMarker(p, middle, 3.5);
            break;
        }
        p.setPen(muted);
        p.drawText(QRectF(item.at.x() + legendSwatch + 4, item.at.y() - frame.line / 2, frame.area.width(), frame.line),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
    }
}

} // namespace

void drawCalibrationPlot(QPainter &p, const QRectF &area, const estimate::Calibration &calibration, char32_t separator,
                         std::optional<std::size_t> highlighted, std::optional<CurrentEstimate> current)
{
    const Frame frame = frameFor(area, calibration, current);
    if (frame.plot.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF &plot = frame.plot;

    // The grid and the tick labels.
    p.setFont(tickFont());
    for (int i = 0; i <= frame.y.intervals; ++i) {
        const qreal y = plot.bottom() - plot.height() * i / frame.y.intervals;
        if (i > 0) {
            p.setPen(QPen(rule, 0.4));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        p.setPen(muted);
        p.drawText(QRectF(area.left(), y - frame.line / 2, plot.left() - tickGap - area.left(), frame.line),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, tickText(i, frame.y, separator));
    }
    for (int i = 0; i <= frame.x.intervals; ++i) {
        const qreal x = plot.left() + plot.width() * i / frame.x.intervals;
        if (i > 0) {
            p.setPen(QPen(rule, 0.4));
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        p.setPen(muted);
        p.drawText(QRectF(x - 60, plot.bottom() + 3, 120, frame.line),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, tickText(i, frame.x, separator));
    }

    drawBand(p, frame, calibration);
    if (const auto end = rayEnd(frame, estimate::hoursPerPoint)) {
        p.setPen(QPen(fixedLine, 1.2, Qt::DashLine));
        p.drawLine(plot.bottomLeft(), frame.fraction(*end));
    }
    if (const auto end = rayEnd(frame, calibration.rate)) {
        p.setPen(QPen(accent, 1.6));
        p.drawLine(plot.bottomLeft(), frame.fraction(*end));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(pointFill);
    for (const estimate::HistoryPoint &point : calibration.points)
        if (placeable(point))
            p.drawEllipse(frame.at(double(point.ptuc), double(point.actualHours)), pointRadius, pointRadius);
    if (highlighted && *highlighted < calibration.points.size() && placeable(calibration.points[*highlighted])) {
        const estimate::HistoryPoint &point = calibration.points[*highlighted];
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(frame.at(double(point.ptuc), double(point.actualHours)), pointRadius + 2, pointRadius + 2);
    }
    // Over the projects, so none hides it.
    if (frame.current)
        drawCurrentMarker(p, frame.at(double(frame.current->ptuc), double(frame.current->hours)), currentRadius);

    p.setPen(QPen(ink, 0.8));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    p.setFont(titleFont());
    p.setPen(ink);
    p.drawText(QRectF(area.left(), area.top(), area.width(), frame.line),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QCoreApplication::translate("ReportPlot", "Esforço real (h)"));
    p.drawText(QRectF(plot.left(), plot.bottom() + 3 + frame.line + 2, plot.width(), frame.line),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
               QCoreApplication::translate("ReportPlot", "PTUC"));
    drawLegend(p, frame);
    p.restore();
}

std::optional<std::size_t> calibrationPointAt(const QRectF &area, const estimate::Calibration &calibration,
                                              QPointF position, std::optional<CurrentEstimate> current)
{
    const Frame frame = frameFor(area, calibration, current);
    if (frame.plot.isEmpty())
        return std::nullopt;
    std::optional<std::size_t> found;
    qreal nearest = hitRadius;
    // The last drawn is on top, so it wins a tie.
    for (std::size_t i = 0; i < calibration.points.size(); ++i) {
        const estimate::HistoryPoint &point = calibration.points[i];
        if (!placeable(point))
            continue;
        const QPointF offset = frame.at(double(point.ptuc), double(point.actualHours)) - position;
        const qreal distance = std::hypot(offset.x(), offset.y());
        if (distance <= nearest) {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

QColor currentEstimateFill()
{
    return currentFill;
}

} // namespace report
