// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scenarios' table with each column's P50 and P80, for the window, the page
// and the clipboard alike: the range each one's plan gives (range::planRange),
// at the base's stage, since a scenario has no properties of its own.

#include "estimate/details.h"
#include "estimate/estimate.h"
#include "estimate/scenarios.h"
#include "estimate/stage.h"

#include <optional>

namespace report {

estimate::ScenarioRange scenarioRanges(std::optional<estimate::Stage> stage);

// estimate::scenarioTable with the rows of scenarioRanges(`stage`), the base's.
estimate::ScenarioTable scenarioTableWithRanges(const estimate::Inputs &inputs, const estimate::Details &details,
                                                std::optional<estimate::Stage> stage, char32_t separator);

} // namespace report
