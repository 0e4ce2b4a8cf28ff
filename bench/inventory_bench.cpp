// Editing one use case in a list of ten thousand, with everything that follows
// it before the next frame: the change on the undo stack, the list written back to
// the window's details, the six counts recounted into their fields, the
// out-of-date marks, the totals and repeated names under the table, and the
// events the views queue. Goal: under 16 ms, a frame.

#include "widgets/Application.h"
#include "window/InventoryModel.h"
#include "window/InventoryWindow.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QUndoStack>

#include <string>

namespace {

// The list as a large project's file brings it, the window and the list open.
struct OpenList {
    MainWindow window;
    InventoryModel *model = nullptr;

    explicit OpenList(int size)
    {
        estimate::Details details;
        for (int i = 0; i < size; ++i) {
            estimate::UseCase useCase;
            useCase.name = "Caso de uso " + std::to_string(i);
            useCase.transactions = 1 + i % 10;
            useCase.note = "nota";
            details.inventory.useCases.push_back(std::move(useCase));
        }
        window.setDetails(details);
        window.show();
        model = InventoryWindow::open(&window)->useCases->model;
        QCoreApplication::processEvents();
    }
};

// Every edit moves a use case across a class boundary, so the counts change each time.
void editAndRecount(benchmark::State &state)
{
    OpenList list(int(state.range(0)));
    const int rows = list.model->rowCount();
    int row = 0;
    bool average = true;
    for (auto _ : state) {
        list.model->setData(list.model->index(row, InventoryModel::RuleColumn),
                            average ? QStringLiteral("4") : QStringLiteral("3"), Qt::EditRole);
        QCoreApplication::processEvents();
        row = (row + 7919) % rows;
        average = !average;
    }
    state.SetLabel(list.window.details().inventory.useCases.size() == std::size_t(rows) ? "" : "rows lost");
}
BENCHMARK(editAndRecount)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Z then Ctrl+Y of such an edit.
void undoAndRedo(benchmark::State &state)
{
    OpenList list(int(state.range(0)));
    list.model->setData(list.model->index(5000 % list.model->rowCount(), InventoryModel::RuleColumn),
                        QStringLiteral("8"), Qt::EditRole);
    for (auto _ : state) {
        list.window.undoStack->undo();
        list.window.undoStack->redo();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(undoAndRedo)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten thousand lines pasted at once into an empty list, and taken away again.
void pasteRows(benchmark::State &state)
{
    OpenList list(0);
    QString lines;
    for (int i = 0; i < state.range(0); ++i)
        lines += QStringLiteral("Caso de uso %1\t%2\n").arg(i).arg(1 + i % 10);
    for (auto _ : state) {
        list.model->paste(lines, 0);
        QCoreApplication::processEvents();
        state.PauseTiming();
        list.window.undoStack->undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(pasteRows)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
