// SPDX-License-Identifier: GPL-3.0-or-later
// The list of actors and use cases at the sizes a large project reaches, in the
// window as a user has it: editing one use case with everything that follows it
// before the next frame (the change on the undo stack, the list written back to
// the window's details, the six counts recounted into their fields, the
// out-of-date marks, the unsaved mark, the totals and repeated names under the
// table, the events the views queue); undoing and redoing it; typing a digit in a
// rating of the main window while the list is that long; opening the list's
// window; pasting many lines. Goal: each under 16 ms, a frame; the window opens
// in under 60 ms.

#include "estimatefile/estimatefile.h"
#include "model/EstimateModel.h"
#include "panels/FactorPanel.h"
#include "widgets/Application.h"
#include "widgets/SpinEdit.h"
#include "window/EstimateDocument.h"
#include "window/InventoryModel.h"
#include "window/InventoryWindow.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>
#include <string>

namespace {

// The window with a large project's file opened: what an edit is measured
// against for the unsaved mark is that long list too.
struct LongList {
    MainWindow window;

    explicit LongList(int size)
    {
        estimate::Details details;
        for (int i = 0; i < size; ++i) {
            estimate::UseCase useCase;
            useCase.name = "Caso de uso " + std::to_string(i);
            useCase.transactions = 1 + i % 10;
            useCase.note = "nota";
            details.inventory.useCases.push_back(std::move(useCase));
        }
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("longa.ucp"));
        estimate::Inputs inputs;
        inputs.useCases = estimate::countsOf(estimate::totals(details.inventory.useCases));
        const QString error = estimatefile::save(file, inputs, estimate::Sheet {}, details);
        if (!error.isEmpty())
            qFatal("the list's file was not saved: %s", qPrintable(error));
        // Read here first: a file the window refuses would wait on its message box.
        if (const estimatefile::Opened read = estimatefile::load(file, U'.'); !read.document)
            qFatal("the list's file was not read: %s", qPrintable(read.error));
        window.document()->open(file);
        window.show();
        QCoreApplication::processEvents();
    }
};

// The same with the list's window open.
struct OpenList : LongList {
    InventoryModel *model = nullptr;

    explicit OpenList(int size)
        : LongList(size)
    {
        model = InventoryWindow::open(&window, window.model())->useCases->model;
        QCoreApplication::processEvents();
    }
};

// Every edit moves a use case across a class boundary, so the counts change each
// time, and never sets the value a row already holds (which the model would take
// as no edit at all).
void editAndRecount(benchmark::State &state)
{
    OpenList list(int(state.range(0)));
    const int rows = list.model->rowCount();
    int row = 0;
    int edits = 0;
    for (auto _ : state) {
        const QModelIndex cell = list.model->index(row, InventoryModel::RuleColumn);
        const bool simple = cell.data(Qt::EditRole).toInt() <= estimate::mostSimpleTransactions;
        list.model->setData(cell, simple ? QStringLiteral("4") : QStringLiteral("3"), Qt::EditRole);
        QCoreApplication::processEvents();
        row = (row + 7919) % rows;
        ++edits;
    }
    const bool kept = list.window.model()->details().inventory.useCases.size() == std::size_t(rows);
    const bool recorded = list.window.model()->undoStack()->count() == edits;
    state.SetLabel(!kept ? "rows lost" : !recorded ? "edits not recorded" : "");
}
BENCHMARK(editAndRecount)->Arg(1000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Z then Ctrl+Y of such an edit.
void undoAndRedo(benchmark::State &state)
{
    OpenList list(int(state.range(0)));
    list.model->setData(list.model->index(5000 % list.model->rowCount(), InventoryModel::RuleColumn),
                        QStringLiteral("8"), Qt::EditRole);
    for (auto _ : state) {
        list.window.model()->undoStack()->undo();
        list.window.model()->undoStack()->redo();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(undoAndRedo)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One key in a rating field of the main window (the list's window open or not):
// the field's text, the out-of-date marks, the unsaved mark and the undo entry's
// name follow it. Nothing here is about the list, so its size should not show.
void typeDigit(benchmark::State &state)
{
    OpenList list(int(state.range(0)));
    // The first environmental rating, found as the accessibility tree finds it.
    SpinEdit *rating = list.window.findChild<FactorPanel *>(QStringLiteral("GroupBox4"))->ratings.front();
    auto *line = rating->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    list.window.activateWindow();
    rating->setFocus();
    QCoreApplication::processEvents();
    bool three = false;
    for (auto _ : state) {
        line->selectAll();
        const auto key = three ? Qt::Key_3 : Qt::Key_2;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, three ? QStringLiteral("3") : QStringLiteral("2"));
        QCoreApplication::sendEvent(line, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &release);
        QCoreApplication::processEvents();
        three = !three;
    }
    state.SetLabel(line->text() == (three ? QStringLiteral("2") : QStringLiteral("3")) ? "" : "not typed");
}
BENCHMARK(typeDigit)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Editar ▸ Atores e casos de uso the first time, up to its first frame.
void openWindow(benchmark::State &state)
{
    LongList list(int(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<InventoryWindow> shown(InventoryWindow::open(&list.window, list.window.model()));
        QCoreApplication::processEvents();
        state.PauseTiming();
        shown.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(openWindow)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        list.window.model()->undoStack()->undo();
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
    // The files opened go into recent files: a folder of its own, not the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
