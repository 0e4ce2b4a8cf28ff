// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort's range as a curve: the chance of finishing within X hours, from
// the least to the most hours the range gives, with the percentiles shown marked
// (P10, P50, P80, P90). One drawing for the report's page and the window's view,
// and rangeHoursAt, which lays the plot out the same way, for the view's hover.

#include "range/range.h"

#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace report {

// Draws the curve inside `area`, in the painter's units; numbers with
// `separator`. `marked`: hours to show on the curve with their chance (the
// budget typed, or the hours under the mouse).
void drawRangeCurve(QPainter &painter, const QRectF &area, const range::EffortRange &range, char32_t separator,
                    std::optional<long double> marked = std::nullopt);

// The hours at `position`'s abscissa, within the curve's frame; none outside it.
std::optional<long double> rangeHoursAt(const QRectF &area, const range::EffortRange &range, QPointF position);

} // namespace report
