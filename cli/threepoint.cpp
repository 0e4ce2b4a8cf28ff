// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/threepoint.h"

#include "range/estimaterange.h"

namespace cli {

// Lays the --draws and --seed values, where given, over a copy of the estimate's own three-point
// settings, and passes a null `inventory` on as an empty list.
std::optional<range::SimulationInputs> threePointSimulation(const Options &options, const estimate::Inputs &inputs,
                                                            const estimate::Inventory *inventory,
                                                            const estimate::ThreePoint &threePoint)
{
    estimate::ThreePoint drawn = threePoint;
    drawn.draws = options.draws.value_or(threePoint.draws);
    drawn.seed = options.seed.value_or(threePoint.seed);
    return range::threePointInputs(inputs, inventory ? *inventory : estimate::Inventory {}, drawn);
}

} // namespace cli
