// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which source an estimate's range comes from, the same for the window, the
// report and the command line: the team's history when the calibration keeps its
// leave-one-out ratios, else the estimate's three-point inputs, else the cone of
// uncertainty at the project's stage.

#include "estimate/effort.h"
#include "estimate/stage.h"
#include "range/range.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace range {

// The three-point inputs' range, from the hours at the plan's rate; none while
// the estimate has none.
using ThreePoint = std::function<std::optional<EffortRange>(long double hours)>;

// `rate`: the plan's hours per point, none when its source gives none (then
// only the history applies). None when no source applies.
std::optional<EffortRange> estimateRange(long double ptuc, std::optional<long double> rate,
                                         const estimate::Calibration *calibration, std::optional<estimate::Stage> stage,
                                         const ThreePoint &threePoint = {});

// The same from a plan (its calibration and rate; Schneider and Winters' for the
// ratings, as estimate::planRate takes it).
std::optional<EffortRange> planRange(long double ptuc, const estimate::EffortPlan &plan,
                                     std::optional<estimate::Stage> stage,
                                     std::optional<std::int32_t> schneiderWinters);

} // namespace range
