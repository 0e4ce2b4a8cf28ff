// Calibrating from a history of n finished projects: the rate, its range and the
// three models' leave-one-out figures, from a thousand to a million projects.
// The time should grow as n log n (sorting), never as n squared.

#include "calibration/calibration.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<calibration::Project> history(std::size_t n)
{
    std::mt19937_64 random(n);
    std::uniform_real_distribution<double> ptuc(20, 800);
    std::uniform_real_distribution<double> rate(8, 45);
    std::vector<calibration::Project> projects(n);
    for (std::size_t i = 0; i < n; ++i) {
        projects[i].ptuc = ptuc(random);
        projects[i].actualHours = projects[i].ptuc * rate(random);
        if (i % 2 == 0)
            projects[i].schneiderWintersRate = i % 4 == 0 ? 20 : 28;
    }
    return projects;
}

void calibrateHistory(benchmark::State &state)
{
    const std::vector<calibration::Project> projects = history(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(calibration::calibrate(projects));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(calibrateHistory)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
