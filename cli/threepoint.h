// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three-point inputs' simulation on the command line: an estimate that holds
// them (a listed use case's least and most transactions, a rating's or a count's
// range) gets its effort's range in the JSON, from its own seed and draws or
// --seed's and --draws'.

#include "cli/options.h"

#include "estimate/details.h"
#include "range/montecarlo.h"

#include <optional>
#include <string>

namespace cli {

// The simulation of an estimate's inputs, list and plan, with --draws and --seed
// over its own; none when it holds no three-point inputs.
std::optional<range::SimulationInputs> threePointSimulation(const Options &options, const estimate::Inputs &inputs,
                                                            const estimate::Inventory *inventory,
                                                            const estimate::ThreePoint &threePoint,
                                                            const estimate::EffortPlan &plan);

// `"effort-range": {"source": "three-point", "draws": N, "seed": S, "percentiles":
// {"10": hours, ...}, "ucp-percentiles": {...}}` put last in the JSON object
// that `json` ends with (a project's, pretty or on one line).
void addThreePointRange(std::string &json, const range::SimulationInputs &simulation);

} // namespace cli
