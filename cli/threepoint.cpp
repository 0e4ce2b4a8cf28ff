// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/threepoint.h"

#include "estimate/productivity.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace cli {

std::optional<range::SimulationInputs> threePointSimulation(const Options &options, const estimate::Inputs &inputs,
                                                            const estimate::Inventory *inventory,
                                                            const estimate::ThreePoint &threePoint,
                                                            const estimate::EffortPlan &plan)
{
    const bool rangedList = inventory
        && std::any_of(inventory->useCases.begin(), inventory->useCases.end(), [](const estimate::UseCase &useCase) {
                                return useCase.leastTransactions || useCase.mostTransactions;
                            });
    estimate::ThreePoint drawn = threePoint;
    drawn.draws = options.draws.value_or(threePoint.draws);
    drawn.seed = options.seed.value_or(threePoint.seed);
    // Only the seed and the draws given: nothing is unsure, nothing to simulate.
    estimate::ThreePoint unsure = threePoint;
    unsure.draws = estimate::defaultDraws;
    unsure.seed = estimate::defaultSeed;
    if (!rangedList && unsure.empty())
        return std::nullopt;
    range::SimulationInputs simulation;
    simulation.inputs = inputs;
    if (inventory)
        simulation.inventory = *inventory;
    simulation.threePoint = drawn;
    simulation.rate = estimate::planRate(plan, estimate::productivity(inputs.environmental).hoursPerPoint);
    return simulation;
}

namespace {

void appendNumber(std::string &out, long double value)
{
    std::array<char, 64> buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), error == std::errc() ? end : buffer.data());
}

void appendPercentiles(std::string &out, const range::Distribution &distribution)
{
    out += '{';
    for (const int percent : range::shownPercentiles) {
        if (percent != range::shownPercentiles.front())
            out += ", ";
        out += '"' + std::to_string(percent) + "\": ";
        appendNumber(out, distribution.hoursAt(percent / 100.0L));
    }
    out += '}';
}

} // namespace

void addThreePointRange(std::string &json, const range::SimulationInputs &simulation)
{
    const range::Simulation result = range::simulate(simulation);
    std::string member = "\"effort-range\": {\"source\": \"three-point\", \"draws\": ";
    member += std::to_string(simulation.threePoint.draws);
    member += ", \"seed\": ";
    member += std::to_string(simulation.threePoint.seed);
    member += ", \"percentiles\": ";
    if (result.effort)
        appendPercentiles(member, result.effort->distribution);
    else
        member += "null"; // no rate: Schneider and Winters' rule says to rethink the project
    member += ", \"ucp-percentiles\": ";
    appendPercentiles(member, result.ptuc);
    member += '}';
    // Before the closing brace of the object the text ends with, as its last member.
    const std::size_t close = json.find_last_of('}');
    if (close == std::string::npos)
        return;
    const bool pretty = close > 0 && json[close - 1] == '\n';
    json.insert(pretty ? close - 1 : close, pretty ? ",\n  " + member : ", " + member);
}

} // namespace cli
