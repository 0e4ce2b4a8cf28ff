// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calibration's plot in a window: the report's drawing, scaled for the
// screen, and the project under the mouse named in a tooltip.

#include "estimate/effort.h"
#include "report/CalibrationPlot.h"

#include <QWidget>

#include <cstddef>
#include <optional>

class CalibrationPlotView : public QWidget
{
    Q_OBJECT
public:
    explicit CalibrationPlotView(QWidget *parent = nullptr);

    // `current`: the estimate at hand, marked among the projects.
    void setCalibration(const estimate::Calibration &calibration,
                        std::optional<report::CurrentEstimate> current = std::nullopt);
    // What the tooltip says at `position` (the widget's pixels): the project, its
    // PTUC and hours; empty away from every point.
    QString pointText(QPointF position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF area() const; // in the drawing's units
    std::optional<std::size_t> pointAt(QPointF position) const;
    void hover(QPointF position, QPoint global);

    estimate::Calibration calibration;
    std::optional<report::CurrentEstimate> current;
    std::optional<std::size_t> hovered;
};
