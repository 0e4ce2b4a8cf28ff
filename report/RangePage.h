// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort's range on a page of its own, after the effort's: where it comes
// from, P10, P50, P80 and P90 in hours, person-days and money, and the curve of
// the chance to finish within X hours.

#include "report/Texts.h"

#include "estimate/effort.h"
#include "range/range.h"

class QPainter;

namespace report {

// Page `number` of `count`.
void paintRange(QPainter &painter, const Data &data, const range::EffortRange &range,
                const estimate::Workload &workload, int number, int count);

} // namespace report
