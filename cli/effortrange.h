// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --range: which source a project's range comes from, in this order: the team's
// history (the calibration --history gives or the estimate file keeps, with its
// leave-one-out ratios), the estimate's three-point inputs, the cone of
// uncertainty at the stage (--stage, else the file's own).

#include "estimate/effort.h"
#include "estimate/estimate.h"
#include "estimate/stage.h"
#include "range/range.h"

#include <optional>
#include <vector>

namespace cli {

// What --range asks of every project.
struct RangeAsked {
    std::vector<int> percentiles; // whole per cents, ascending
    std::optional<estimate::Stage> stage;
};

// The range from the estimate's three-point inputs, simulated; none while the
// estimate has none. `hours`: the effort at the plan's rate.
std::optional<range::EffortRange> threePointRange(const estimate::Inputs &inputs, long double hours);

// `calibration` may be null; `ptuc` the sheet's; `rate` the plan's hours per point
// (none when its source gives none). None when no source applies.
std::optional<range::EffortRange> projectRange(const RangeAsked &asked, const estimate::Inputs &inputs,
                                               long double ptuc, std::optional<long double> rate,
                                               const estimate::Calibration *calibration);

} // namespace cli
