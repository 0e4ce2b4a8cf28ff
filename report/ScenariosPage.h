// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scenarios' page, after the effort's and before the list's, when the estimate
// has scenarios: the base and each scenario side by side as the window's
// Cenários shows them (estimate::scenarioTable).

#include "report/Texts.h"

#include "estimate/details.h"

class QPainter;

namespace report {

// Page `number` of `count`, for details with scenarios.
void paintScenarios(QPainter &painter, const Data &data, const estimate::Details &details, int number, int count);

} // namespace report
