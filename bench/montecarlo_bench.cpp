// SPDX-License-Identifier: GPL-3.0-or-later
// The three-point simulation: 100,000 draws of an estimate with 1,000 listed use
// cases, every one of them unsure across a class boundary, three ratings given
// as ranges and a calibration of 40 leave-one-out ratios, on one core. Goal:
// under 200 ms. Beside it the same without the calibration, and with the use
// cases' ranges inside one class (no class to draw).

#include "estimate/inventory.h"
#include "range/montecarlo.h"

#include <benchmark/benchmark.h>

namespace {

range::SimulationInputs estimate(bool acrossBoundaries, bool calibrated)
{
    range::SimulationInputs simulation;
    simulation.inputs.method = estimate::Method::Adaptado;
    simulation.inputs.environmental = {3, 3, 3, 3, 3, 3, 1, 1};
    simulation.inputs.technical = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    simulation.threePoint.ratings[0] = estimate::Spread {2, 5};
    simulation.threePoint.ratings[5] = estimate::Spread {1, 4};
    simulation.threePoint.ratings[10] = estimate::Spread {2, 4};
    for (int i = 0; i < 10; ++i)
        simulation.inventory.actors.push_back({"Ator " + std::to_string(i), estimate::ActorInterface::Gui, {}, {}});
    for (int i = 0; i < 1000; ++i) {
        estimate::UseCase useCase;
        useCase.name = "Caso de uso " + std::to_string(i);
        if (acrossBoundaries) {
            // 2..5, 3..9, 6..12, 1..20 in turn: each may fall in two or three classes.
            static constexpr std::int64_t ranges[4][3] = {{2, 3, 5}, {3, 5, 9}, {6, 8, 12}, {1, 6, 20}};
            const auto &range = ranges[i % 4];
            useCase.leastTransactions = range[0];
            useCase.transactions = range[1];
            useCase.mostTransactions = range[2];
        } else {
            useCase.leastTransactions = 4;
            useCase.transactions = 5;
            useCase.mostTransactions = 7;
        }
        simulation.inventory.useCases.push_back(useCase);
    }
    simulation.threePoint.draws = 100'000;
    simulation.threePoint.seed = 2026;
    simulation.rate = 20;
    if (calibrated)
        for (int i = 0; i < 40; ++i)
            simulation.ratios.push_back(0.6L + i * 0.02L);
    return simulation;
}

void simulate(benchmark::State &state)
{
    const range::SimulationInputs simulation = estimate(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(range::simulate(simulation));
}
BENCHMARK(simulate)
    ->ArgNames({"across", "calibrated"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// One PERT draw from two gammas, the definition the simulation's draws follow:
// what a use case would cost drawn that way.
void pertDraw(benchmark::State &state)
{
    range::Generator generator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(range::pertDraw(generator, 3, 5, 9));
}
BENCHMARK(pertDraw);

} // namespace

BENCHMARK_MAIN();
