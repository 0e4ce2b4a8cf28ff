// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --range: which source a project's range comes from, in this order: the team's
// history (the calibration --history gives or the estimate file keeps, with its
// leave-one-out ratios), the estimate's three-point inputs (simulated with
// --draws and --seed over its own), the cone of uncertainty at the stage
// (--stage, else the file's own).

#include "estimate/effort.h"
#include "estimate/estimate.h"
#include "estimate/stage.h"
#include "range/montecarlo.h"
#include "range/range.h"

#include <optional>
#include <vector>

namespace cli {

// What --range asks of every project.
struct RangeAsked {
    std::vector<int> percentiles; // whole per cents, ascending
    std::optional<estimate::Stage> stage;
    // The project's three-point inputs, when it holds them (its draws and seed
    // already the options' over its own); the rate and ratios are filled in.
    std::optional<range::SimulationInputs> threePoint;
};

// `simulation` at `rate` hours per point, with the calibration's leave-one-out
// ratios when it keeps them: its effort is none without a rate.
range::Simulation threePointRange(range::SimulationInputs simulation, std::optional<long double> rate,
                                  const estimate::Calibration *calibration);

// `calibration` may be null; `ptuc` the sheet's; `rate` the plan's hours per point
// (none when its source gives none). None when no source applies. When the
// three-point inputs give it, `ucp` (if not null) gets the drawn PTUC.
std::optional<range::EffortRange> projectRange(const RangeAsked &asked, long double ptuc,
                                               std::optional<long double> rate,
                                               const estimate::Calibration *calibration,
                                               std::optional<range::Distribution> *ucp = nullptr);

} // namespace cli
