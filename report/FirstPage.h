// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report's first page, the one that holds the numbers: the title and the
// project's own words, the PTUC and the effort (the plan's, when there is one,
// beside the calculator's), the counts of actors and use cases, both factor tables with
// their bars, the productivity factor, and the notes on its bottom margin.

#include "report/Texts.h"

#include "estimate/effort.h"

class QPainter;

namespace report {

// Paints the first page in points (1/72 in) from its top left corner, 595 x 842:
// page `number` of `count`.
void paintFirstPage(QPainter &painter, const Data &data, const estimate::EffortPlan &plan, int number, int count);

} // namespace report
