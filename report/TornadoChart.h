// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What moves the effort most as a tornado chart: a bar a lever, the largest at
// the top, from the estimate's effort (the line down the middle) to the lever's,
// to the right when the effort grows and to the left when it falls, its change
// written at its end. A lever across Schneider and Winters' threshold is drawn
// outlined and marked "*", explained below the bars. One drawing for the report's
// page and the window's dialog alike.

#include "estimate/sensitivity.h"

#include <QRectF>

#include <cstddef>
#include <vector>

class QPainter;

namespace report {

// The levers the chart draws: the first `most` whose change in hours is known
// (in PTUC when the estimate's own effort is not), in their order.
std::vector<const estimate::Lever *> chartedLevers(const estimate::Sensitivity &levers, std::size_t most);

// The height the chart takes at its own size: its bars and the lines under them.
qreal tornadoHeight(const estimate::Sensitivity &levers, std::size_t most);

// Draws the chart inside `area`, in the painter's units; numbers with `separator`.
void drawTornado(QPainter &painter, const QRectF &area, const estimate::Sensitivity &levers, std::size_t most,
                 char32_t separator);

} // namespace report
