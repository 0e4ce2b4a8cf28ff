// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/effortrange.h"

#include "range/estimaterange.h"

namespace cli {

// Turns what --range asks into one project's range. projectRange passes the rate, the calibration,
// the stage and a callback to range::estimateRange; the callback runs threePointRange, which puts
// the rate and ratios into its own copy of the inputs and simulates.
range::Simulation threePointRange(range::SimulationInputs simulation, std::optional<long double> rate,
                                  const estimate::Calibration *calibration)
{
    simulation.rate = rate;
    simulation.ratios = calibration ? calibration->outOfSampleRatios : std::vector<long double> {};
    return range::simulate(simulation);
}

std::optional<range::EffortRange> projectRange(const RangeAsked &asked, long double ptuc,
                                               std::optional<long double> rate,
                                               const estimate::Calibration *calibration,
                                               std::optional<range::Distribution> *ucp)
{
    range::ThreePoint simulated;
    if (asked.threePoint)
        simulated = [&](long double) {
            range::Simulation drawn = threePointRange(*asked.threePoint, rate, calibration);
            // Without a rate the simulation has no effort, and `ucp` then keeps what it held
            // before.
            if (ucp && drawn.effort)
                *ucp = std::move(drawn.ptuc);
            return drawn.effort;
        };
    return range::estimateRange(ptuc, rate, calibration, asked.stage, simulated);
}

} // namespace cli
