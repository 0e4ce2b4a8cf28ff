// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort's page, after the first and the reasons', when the estimate has an
// effort plan: the rate and where it comes from, the effort in hours, days and
// money, and, with a calibration, its history, the models' figures and the plot.

#include "report/Texts.h"

#include "estimate/effort.h"

#include <QtGlobal>

class QPainter;

namespace report {

// The page for a plan that is not empty: page `number` of `count`; from `top`
// down, below another page's sections, when given.
void paintEffort(QPainter &painter, const Data &data, const estimate::EffortPlan &plan, int number, int count,
                 qreal top = 0);
// Whether the effort's sections fit from `top` down, the plot, if any, still of a
// readable size.
bool effortFitsBelow(const Data &data, const estimate::EffortPlan &plan, qreal top);

} // namespace report
