// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the list from other tools' files: a use case document and a tracker's
// CSV of a thousand to a hundred thousand use cases, as one string in memory (the
// window and the command line read the file whole first).
#include "imports/formats.h"
#include "imports/trackercsv.h"
#include "imports/usecasedoc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each use case with its actors, a main flow of five steps and an alternative of two.
std::string document(std::int64_t useCases)
{
    std::string text = "# Sistema\n\nAtores:\n- Cliente (web)\n- Banco (API)\n\n";
    for (std::int64_t i = 0; i < useCases; ++i) {
        const std::string n = std::to_string(i);
        text += "## UC-" + n + ": Caso " + n + "\n**Atores:** Cliente, Banco\n### Fluxo principal\n"
            + "1. O cliente pede.\n2. O sistema valida.\n3. O sistema grava.\n4. O sistema avisa.\n5. Fim.\n"
            + "### Fluxos alternativos\nA1 - Recusa\nA1.1 O sistema avisa.\nA1.2 O cliente volta.\n\n";
    }
    return text;
}

std::string trackerCsv(std::int64_t rows)
{
    std::string text = "Issue key,Summary,Issue Type,Story Points,Component,Description\n";
    for (std::int64_t i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        text += "L-" + n + ",Caso " + n + ",Story," + std::to_string(1 + i % 13)
            + ",Vendas,\"Uma descrição\nem duas linhas\"\n";
    }
    return text;
}

void readDocument(benchmark::State &state)
{
    const std::string text = document(state.range(0));
    for (auto _ : state) {
        const imports::Imported read = imports::readUseCaseDocument(text, "casos.md");
        benchmark::DoNotOptimize(read.useCases.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
// 50,000 use cases are some 11 MiB, under the 16 MiB a document may take.
BENCHMARK(readDocument)->Arg(1000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

void readTracker(benchmark::State &state)
{
    const std::string text = trackerCsv(state.range(0));
    imports::TrackerMapping mapping;
    mapping.name = "Summary";
    mapping.kind = "Issue Type";
    mapping.useCaseValues = {"Story"};
    mapping.transactions = "Story Points";
    mapping.package = "Component";
    mapping.notes = "Description";
    for (auto _ : state) {
        const imports::Imported read = imports::readTrackerCsv(text, mapping, "issues.csv");
        benchmark::DoNotOptimize(read.useCases.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(readTracker)->Arg(1000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Telling the format from the first 64 KiB, as every import does first.
void detect(benchmark::State &state)
{
    const std::string text = document(1000).substr(0, imports::headBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(imports::detectFormat(text));
}
BENCHMARK(detect)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
