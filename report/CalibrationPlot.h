// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The team's finished projects as a plot: each project's actual hours against
// its PTUC, the fixed 20 hours a point, the calibrated rate, and the band between
// the 25th and 75th percentiles of hours per point, where half the projects fell.
// One drawing for the report's page and the window's view: both call this, and
// the view's hover asks calibrationPointAt, which lays the plot out the same way.
// The estimate at hand may be marked among them, at its PTUC and planned hours.

#include "estimate/effort.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <optional>

class QPainter;

namespace report {

// The estimate being planned, as the plot marks it.
struct CurrentEstimate {
    long double ptuc = 0;
    long double hours = 0; // at the plan's rate
};

// Draws the plot inside `area`, in the painter's units (the page's points, or a
// view's pixels scaled); numbers with `separator`. `highlighted`, a kept point
// drawn ringed (the one under the mouse); `current`, the estimate at hand, marked
// and named in the legend, the axes reaching it, unless it lies more than three
// times past the projects on either axis.
void drawCalibrationPlot(QPainter &painter, const QRectF &area, const estimate::Calibration &calibration,
                         char32_t separator, std::optional<std::size_t> highlighted = std::nullopt,
                         std::optional<CurrentEstimate> current = std::nullopt);

// The kept point drawn at `position` (within a few units of its centre), the one
// on top where several meet; none elsewhere. `current` as drawn.
std::optional<std::size_t> calibrationPointAt(const QRectF &area, const estimate::Calibration &calibration,
                                              QPointF position, std::optional<CurrentEstimate> current = std::nullopt);

// The marker's fill, for a test that looks for it.
QColor currentEstimateFill();

} // namespace report
