// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CalibrationPlotView.h"

#include "report/CalibrationPlot.h"
#include "report/Texts.h"
#include "widgets/Locale.h"

#include "calibration/figures.h"
#include "numbers/numbers.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using report::fromUtf8;

// The plot's type is the page's, in points; a screen reads it a little larger.
constexpr qreal zoom = 1.4;
// Margin in widget pixels, while area() works in the drawing's units, so it is divided by zoom
// there along with the width and height.
constexpr qreal padding = 8;

} // namespace

CalibrationPlotView::CalibrationPlotView(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would mark
    // nothing.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Gráfico do esforço real pelo PTUC"));
}

void CalibrationPlotView::setCalibration(const estimate::Calibration &shown,
                                         std::optional<report::CurrentEstimate> estimate)
{
    calibration = shown;
    current = estimate;
    // The index points into the previous calibration's points and may lie past the end of the new
    // ones.
    hovered.reset();
    setAccessibleDescription(
        tr("Cada ponto é um projeto concluído. Taxa calibrada: %1. As linhas são a taxa fixa de 20 horas por ponto e "
           "a calibrada; a faixa, onde ficou metade dos projetos.")
            .arg(fromUtf8(calibration::rateSummary(calibration, decimalSeparator()))));
    update();
}

QSize CalibrationPlotView::sizeHint() const
{
    return {520, 340};
}

QSize CalibrationPlotView::minimumSizeHint() const
{
    return {260, 180};
}

// At the preferred 520 by 340 pixels this gives a rectangle of (520 - 16) / 1.4 = 360 by (340 -
// 16) / 1.4, about 231 units. Painting and hit testing both use it, so what is drawn and what is
// found under the mouse stay aligned.
QRectF CalibrationPlotView::area() const
{
    return {padding / zoom, padding / zoom, (width() - 2 * padding) / zoom, (height() - 2 * padding) / zoom};
}

// Divides the pixel position by zoom, undoing the painter's scale. `current` is passed as in
// paintEvent, so both calls work from the same data.
std::optional<std::size_t> CalibrationPlotView::pointAt(QPointF position) const
{
    return report::calibrationPointAt(area(), calibration, position / zoom, current);
}

QString CalibrationPlotView::pointText(QPointF position) const
{
    const std::optional<std::size_t> at = pointAt(position);
    if (!at)
        return {};
    const estimate::HistoryPoint &point = calibration.points[*at];
    const char32_t separator = decimalSeparator();
    // One arg() call with three strings fills the markers together, so a project name containing
    // "%2" is left as it is.
    return tr("%1\nPTUC: %2\nEsforço real: %3 horas")
        .arg(point.project.empty() ? tr("(sem nome)") : fromUtf8(point.project),
             fromUtf8(numbers::decimalText(point.ptuc, separator)),
             fromUtf8(numbers::decimalText(point.actualHours, separator)));
}

void CalibrationPlotView::hover(QPointF position, QPoint global)
{
    const std::optional<std::size_t> at = pointAt(position);
    // Repaints only when the marked point changes; the tooltip below is refreshed on every call.
    if (at != hovered) {
        hovered = at;
        update();
    }
    if (at)
        QToolTip::showText(global, pointText(position), this);
    else
        QToolTip::hideText();
}

bool CalibrationPlotView::event(QEvent *event)
{
    // Handled here because the text depends on the position, and returning true keeps QWidget from
    // treating the event as well.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        hover(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void CalibrationPlotView::mouseMoveEvent(QMouseEvent *event)
{
    hover(event->position(), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void CalibrationPlotView::leaveEvent(QEvent *event)
{
    if (hovered) {
        hovered.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

void CalibrationPlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white); // the page's paper, whatever the style
    // Scaled only after the fill, since rect() is in widget pixels and area() in drawing units.
    painter.scale(zoom, zoom);
    report::drawCalibrationPlot(painter, area(), calibration, decimalSeparator(), hovered, current);
}
