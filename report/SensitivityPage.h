// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What moves the effort most, on a page of its own when the report is printed
// with the levers: the tornado of the ten biggest (TornadoChart) and a table of
// them, each with its PTUC, its effort and the change.

#include "report/Texts.h"

#include "estimate/effort.h"
#include "estimate/sensitivity.h"

class QPainter;

namespace report {

// How many levers the page charts and lists.
inline constexpr std::size_t leversOnPage = 10;

// Page `number` of `count`; `plan` is the one the levers' effort is at.
void paintSensitivity(QPainter &painter, const Data &data, const estimate::Sensitivity &levers,
                      const estimate::EffortPlan &plan, int number, int count);

} // namespace report
