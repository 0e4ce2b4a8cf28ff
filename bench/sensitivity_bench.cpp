// SPDX-License-Identifier: GPL-3.0-or-later
// The levers of an estimate whose counts come from a long list of use cases,
// every lever computed again through the core (goal: under 100 ms at 10,000);
// and two such estimates compared, a tenth of the list changed between them.

#include "estimate/comparison.h"
#include "estimate/sensitivity.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

estimate::Details listed(std::int64_t size)
{
    estimate::Details details;
    for (std::int64_t i = 0; i < size; ++i)
        details.inventory.useCases.push_back({"Caso de uso " + std::to_string(i), 1 + i % 10, {}, "nota"});
    for (int i = 0; i < 20; ++i)
        details.inventory.actors.push_back({"Ator " + std::to_string(i), estimate::ActorInterface(i % 3), {}, {}});
    details.effort.rate = estimate::RateSource::SchneiderWinters;
    return details;
}

estimate::Inputs inputsOf(const estimate::Details &details)
{
    estimate::Inputs inputs;
    inputs.actors = estimate::countsOf(estimate::totals(details.inventory.actors));
    inputs.useCases = estimate::countsOf(estimate::totals(details.inventory.useCases));
    inputs.environmental = {3, 2, 2, 3, 4, 3, 1, 3};
    inputs.technical = {2, 3, 3, 4, 1, 0, 3, 3, 5, 2, 3, 3, 1};
    return inputs;
}

void leversOfAList(benchmark::State &state)
{
    const estimate::Details details = listed(state.range(0));
    const estimate::Inputs inputs = inputsOf(details);
    for (auto _ : state)
        benchmark::DoNotOptimize(estimate::sensitivity(inputs, details.effort, &details.inventory, U','));
}
BENCHMARK(leversOfAList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void twoListsCompared(benchmark::State &state)
{
    const estimate::Details a = listed(state.range(0));
    estimate::Details b = a;
    for (std::size_t i = 0; i < b.inventory.useCases.size(); i += 10)
        b.inventory.useCases[i].transactions += 1;
    b.inventory.useCases.erase(b.inventory.useCases.begin() + 5);
    b.inventory.useCases.push_back({"Caso novo", 4, {}, {}});
    const estimate::Inputs ia = inputsOf(a);
    const estimate::Inputs ib = inputsOf(b);
    for (auto _ : state)
        benchmark::DoNotOptimize(estimate::compare({ia, a}, {ib, b}, U','));
}
BENCHMARK(twoListsCompared)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
