// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RangePlotView.h"

#include "report/RangePlot.h"
#include "widgets/Locale.h"

#include "estimate/effort.h"
#include "numbers/numbers.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The page's type is in points; a screen reads it a little larger.
constexpr qreal zoom = 1.4;
// In the widget's pixels; area() turns it into the drawing's units.
constexpr qreal padding = 8;

} // namespace

RangePlotView::RangePlotView(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and the curve would not
    // follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent() has to fill the whole widget itself,
    // even without a range.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Curva da chance de terminar em até X horas"));
}

void RangePlotView::setRange(std::optional<range::EffortRange> range)
{
    shown = std::move(range);
    // Those hours were read off the previous curve; the next mouse move sets them anew.
    hovered.reset();
    update();
}

void RangePlotView::setMarked(std::optional<long double> hours)
{
    marked = hours;
    update();
}

QSize RangePlotView::sizeHint() const
{
    return {520, 300};
}

QSize RangePlotView::minimumSizeHint() const
{
    return {260, 160};
}

// The inverse of the painter's scale: at 520 pixels wide, (520 - 16) / 1.4 gives 360 units, drawn
// as 504 pixels.
QRectF RangePlotView::area() const
{
    return {padding / zoom, padding / zoom, (width() - 2 * padding) / zoom, (height() - 2 * padding) / zoom};
}

std::optional<long double> RangePlotView::hoursAt(QPointF position) const
{
    if (!shown)
        return std::nullopt;
    // The position is divided by the same zoom as the area, or the hours found would not lie under
    // the pointer.
    return report::rangeHoursAt(area(), *shown, position / zoom);
}

QString RangePlotView::textAt(QPointF position) const
{
    const std::optional<long double> hours = hoursAt(position);
    if (!hours)
        return {};
    const char32_t separator = decimalSeparator();
    return tr("Em até %1 h: %2 % de chance")
        .arg(
            QString::fromStdString(estimate::hoursText(*hours, separator)),
            QString::fromStdString(numbers::roundedText(shown->distribution.chanceWithin(*hours) * 100, 1, separator)));
}

bool RangePlotView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = textAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void RangePlotView::mouseMoveEvent(QMouseEvent *event)
{
    // Off the curve's frame this is none, and the typed budget's mark shows again.
    hovered = hoursAt(event->position());
    update();
    if (const QString text = textAt(event->position()); !text.isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    QWidget::mouseMoveEvent(event);
}

void RangePlotView::leaveEvent(QEvent *event)
{
    hovered.reset();
    update();
    QWidget::leaveEvent(event);
}

void RangePlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white); // the page's paper, whatever the style
    if (!shown)
        return;
    painter.scale(zoom, zoom);
    // The hours under the mouse take precedence over the marked ones.
    report::drawRangeCurve(painter, area(), *shown, decimalSeparator(), hovered ? hovered : marked);
}
