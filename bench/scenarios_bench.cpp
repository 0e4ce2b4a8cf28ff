// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios of an estimate with a long list: each scenario keeps its own copy of
// the list, so their cost grows with it. Measured: one rating changed in the
// Cenários window as a user does (the details copied, the step pushed, the table
// computed again), and opening the file, each against the same estimate with no
// scenarios. Goals: the edit under 100 ms, the file as near the plain one as the
// copies allow.

#include "calibration/calibration.h"
#include "estimate/scenarios.h"
#include "estimatefile/estimatefile.h"
#include "model/EstimateModel.h"
#include "widgets/Application.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"
#include "window/ScenariosWindow.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <string>

namespace {

estimate::Details listOf(int useCases)
{
    estimate::Details details;
    for (int i = 0; i < 20; ++i)
        details.inventory.actors.push_back({"Ator " + std::to_string(i), estimate::ActorInterface(i % 3), {}, ""});
    for (int i = 0; i < useCases; ++i)
        details.inventory.useCases.push_back(
            {"Caso de uso " + std::to_string(i), 1 + i % 10, std::nullopt, i % 5 == 0 ? "revisar" : ""});
    return details;
}

estimate::Inputs inputsOf(const estimate::Details &details)
{
    estimate::Inputs inputs;
    inputs.actors = estimate::countsOf(estimate::totals(details.inventory.actors));
    inputs.useCases = estimate::countsOf(estimate::totals(details.inventory.useCases));
    return inputs;
}

// The list, and `scenarios` copies of the estimate with a rating each of their own.
estimate::Details withScenarios(int useCases, int scenarios)
{
    estimate::Details details = listOf(useCases);
    for (int i = 0; i < scenarios; ++i) {
        estimate::Scenario scenario
            = estimate::scenarioOf("cenário " + std::to_string(i + 1), inputsOf(details), details);
        scenario.inputs.environmental[0] = i % 6;
        estimate::addScenario(details, scenario);
    }
    return details;
}

// 40 finished projects of 15 to 54 h a point.
estimate::Calibration history()
{
    std::vector<calibration::Project> projects;
    for (int i = 0; i < 40; ++i) {
        calibration::Project project;
        project.ptuc = 100 + i;
        project.actualHours = (100 + i) * (15 + i);
        projects.push_back(project);
    }
    return *calibration::calibrate(projects);
}

// range(0) use cases, range(1) scenarios; the first scenario's F2 typed and committed.
// With range(2), every column has a range (its P50 and P80 rows): the base's stage,
// and every other scenario a history of its own.
void ratingChangedInTheWindow(benchmark::State &state)
{
    MainWindow window;
    EstimateModel *model = window.model();
    estimate::Details details = withScenarios(int(state.range(0)), int(state.range(1)));
    if (state.range(2)) {
        details.properties.stage = estimate::Stage::RequirementsComplete;
        for (std::size_t i = 0; i < details.scenarios.size(); i += 2)
            details.scenarios[i].details.effort.calibration = history();
    }
    model->setDetails(details);
    model->setInputs(inputsOf(details));
    ScenariosWindow *scenarios = ScenariosWindow::open(&window, model);
    SpinEdit *rating = scenarios->inputs[7];
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 6;
        rating->setValue(std::int32_t(value));
        // Each step keeps the details before and after it: the stack would grow
        // through the run, which a user's few edits never make it.
        state.PauseTiming();
        model->undoStack()->clear();
        state.ResumeTiming();
    }
    if (model->details().scenarios.empty() || model->details().scenarios[0].inputs.environmental[1] != value)
        state.SkipWithError("the rating did not reach the scenario");
    if (state.range(2)) {
        const QTableWidget *table = scenarios->table;
        bool shown = false;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->verticalHeaderItem(row)->text() != QStringLiteral("P50 (h)"))
                continue;
            shown = true;
            for (int column = 0; column < table->columnCount(); ++column)
                shown &= table->item(row, column)->text() != QStringLiteral("—");
        }
        if (!shown)
            state.SkipWithError("not every column shows its P50");
    }
}
BENCHMARK(ratingChangedInTheWindow)
    ->Args({10'000, 1, 0})
    ->Args({10'000, 6, 0})
    ->Args({1'000, 6, 0})
    ->Args({1'000, 6, 1})
    ->Args({10'000, 6, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// range(0) use cases, range(1) scenarios: the file opened.
void openWithScenarios(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cenarios.ucp"));
    const estimate::Details details = withScenarios(int(state.range(0)), int(state.range(1)));
    const estimate::Inputs inputs = inputsOf(details);
    if (!estimatefile::save(path, inputs, estimate::calculated(inputs, U','), details).isEmpty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        const estimatefile::Opened opened = estimatefile::load(path, U',');
        if (!opened.document)
            state.SkipWithError(qPrintable(opened.error));
        benchmark::DoNotOptimize(opened.document);
    }
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1 << 20);
}
BENCHMARK(openWithScenarios)
    ->Args({10'000, 0})
    ->Args({10'000, 6})
    ->Args({30'000, 0})
    ->Args({30'000, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
