// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/estimaterange.h"

#include "range/cone.h"
#include "range/history.h"
#include "range/threepoint.h"

#include <algorithm>

namespace range {

std::optional<EffortRange> estimateRange(long double ptuc, std::optional<long double> rate,
                                         const estimate::Calibration *calibration, std::optional<estimate::Stage> stage,
                                         const ThreePoint &threePoint)
{
    // The history is tried with the calibration's own rate, so it can answer even when `rate` is
    // none. A calibration without ratios gives nothing and falls through to the next source.
    if (calibration)
        if (auto fromHistory = historyRange(ptuc, calibration->rate, *calibration))
            return fromHistory;
    // Written as a negated comparison so that a NaN product is refused along with zero and
    // negative ones.
    if (!rate || !(ptuc * *rate > 0))
        return std::nullopt;
    const long double hours = ptuc * *rate;
    // An empty function tests false, and a simulation that returns none still leaves the cone to
    // be tried.
    if (threePoint)
        if (auto simulated = threePoint(hours))
            return simulated;
    if (stage)
        return coneRange(hours, *stage);
    return std::nullopt;
}

std::optional<SimulationInputs> threePointInputs(const estimate::Inputs &inputs, const estimate::Inventory &inventory,
                                                 const estimate::ThreePoint &threePoint)
{
    const bool rangedList
        = std::any_of(inventory.useCases.begin(), inventory.useCases.end(), [](const estimate::UseCase &useCase) {
              return useCase.leastTransactions || useCase.mostTransactions;
          });
    // Only the seed and the draws given: nothing is unsure, nothing to simulate.
    estimate::ThreePoint unsure = threePoint;
    // The defaults go into a copy so that empty() disregards these two settings; the simulation
    // below still gets the caller's own draws and seed.
    unsure.draws = estimate::defaultDraws;
    unsure.seed = estimate::defaultSeed;
    if (!rangedList && unsure.empty())
        return std::nullopt;
    // simulate requires inputs that pass this check, so a problem ends here as none, not as an
    // error.
    if (!threePointProblem(inputs, inventory, threePoint).empty())
        return std::nullopt;
    SimulationInputs simulation;
    simulation.inputs = inputs;
    simulation.inventory = inventory;
    simulation.threePoint = threePoint;
    return simulation;
}

SimulationInputs simulationAt(SimulationInputs simulation, const estimate::EffortPlan &plan,
                              std::optional<std::int32_t> schneiderWinters)
{
    // If the plan gives no rate, simulate still draws the PTUC but returns no effort.
    simulation.rate = estimate::planRate(plan, schneiderWinters);
    // Without ratios, each draw's effort is just the rate times its PTUC.
    simulation.ratios = plan.calibration ? plan.calibration->outOfSampleRatios : std::vector<long double> {};
    return simulation;
}

std::optional<EffortRange> planRange(long double ptuc, const estimate::EffortPlan &plan,
                                     std::optional<estimate::Stage> stage, std::optional<std::int32_t> schneiderWinters,
                                     const SimulationInputs *threePoint)
{
    // The hours passed in are ignored, since each draw computes its own PTUC. The lambda
    // dereferences `threePoint`, so it is handed over below only when that pointer is set; its
    // captures by reference are good only during this call.
    const auto simulated = [&](long double) -> std::optional<EffortRange> {
        return simulate(simulationAt(*threePoint, plan, schneiderWinters)).effort;
    };
    return estimateRange(ptuc, estimate::planRate(plan, schneiderWinters),
                         plan.calibration ? &*plan.calibration : nullptr, stage,
                         threePoint ? ThreePoint(simulated) : ThreePoint());
}

} // namespace range
