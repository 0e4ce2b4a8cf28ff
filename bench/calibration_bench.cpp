// SPDX-License-Identifier: GPL-3.0-or-later
// Calibrating from a history of n finished projects: the rate, its range and the
// three models' leave-one-out figures, from a thousand to a million projects.
// The time should grow as n log n (sorting), never as n squared. And reading a
// history in the batch's columns, each row's PTUC computed as the batch computes
// it: it should cost what a batch row costs.

#include "calibration/calibration.h"
#include "calibration/csvhistory.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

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

// Rows as scripts/bench-cli.sh makes them (every column, the ranges' whole span),
// with the hours each project took.
std::string batchColumnsHistory(std::size_t rows)
{
    std::mt19937_64 random(rows);
    std::uniform_int_distribution<int> count(0, 1000);
    std::uniform_int_distribution<int> rating(0, 5);
    std::uniform_int_distribution<int> hours(100, 90000);
    std::string text = "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
                       "F1,F2,F3,F4,F5,F6,F7,F8,T01,T02,T03,T04,T05,T06,T07,T08,T09,T10,T11,T12,T13,actual-hours\n";
    for (std::size_t r = 1; r <= rows; ++r) {
        text += "Projeto " + std::to_string(r) + (random() % 2 ? ",karner" : ",adaptado");
        for (int i = 0; i < 6; ++i)
            text += ',' + std::to_string(count(random));
        for (int i = 0; i < 21; ++i)
            text += ',' + std::to_string(rating(random));
        text += ',' + std::to_string(hours(random)) + ".5\n";
    }
    return text;
}

void readBatchColumns(benchmark::State &state)
{
    const std::string text = batchColumnsHistory(std::size_t(state.range(0)));
    for (auto _ : state) {
        csv::LineReader lines(text);
        const calibration::History history = calibration::readHistory(lines);
        if (!history.error.empty() || history.projects.size() + history.leftOutCount != std::size_t(state.range(0)))
            state.SkipWithError("the history was not read whole");
        benchmark::DoNotOptimize(history.projects.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readBatchColumns)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
