// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three-point inputs' simulation on the command line: an estimate that holds
// them (a listed use case's least and most transactions, a rating's or a count's
// range) gets its effort's range from them with --range, from its own seed and
// draws or --seed's and --draws'.

#include "cli/options.h"

#include "estimate/details.h"
#include "range/montecarlo.h"

#include <optional>

namespace cli {

// The simulation of an estimate's inputs and list, with --draws and --seed over
// its own; none when it holds no three-point inputs. Its rate is the plan's,
// filled in where the range is computed (cli::projectRange).
std::optional<range::SimulationInputs> threePointSimulation(const Options &options, const estimate::Inputs &inputs,
                                                            const estimate::Inventory *inventory,
                                                            const estimate::ThreePoint &threePoint);

} // namespace cli
