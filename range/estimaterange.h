// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which source an estimate's range comes from, the same for the window, the
// report and the command line: the team's history when the calibration keeps its
// leave-one-out ratios, else the estimate's three-point inputs, else the cone of
// uncertainty at the project's stage.

#include "estimate/details.h"
#include "estimate/effort.h"
#include "estimate/estimate.h"
#include "estimate/stage.h"
#include "range/montecarlo.h"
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

// What the simulation of an estimate draws from, when it holds three-point inputs
// (a listed use case's least or most transactions, a rating's or a count's range);
// none when it holds none, or when they no longer fit its likely values (a rating
// changed past its range): the next source applies until they are mended. Its
// rate and ratios are the plan's, as simulationAt gives them.
std::optional<SimulationInputs> threePointInputs(const estimate::Inputs &inputs, const estimate::Inventory &inventory,
                                                 const estimate::ThreePoint &threePoint);

// `simulation` at the plan's rate, with the calibration's leave-one-out ratios
// when it keeps them, so that the team's own error counts beside the scope's.
SimulationInputs simulationAt(SimulationInputs simulation, const estimate::EffortPlan &plan,
                              std::optional<std::int32_t> schneiderWinters);

// The same from a plan (its calibration and rate; Schneider and Winters' for the
// ratings, as estimate::planRate takes it); `threePoint`, from threePointInputs,
// is simulated here, on the caller's thread, only when the history does not
// apply.
std::optional<EffortRange> planRange(long double ptuc, const estimate::EffortPlan &plan,
                                     std::optional<estimate::Stage> stage, std::optional<std::int32_t> schneiderWinters,
                                     const SimulationInputs *threePoint = nullptr);

} // namespace range
