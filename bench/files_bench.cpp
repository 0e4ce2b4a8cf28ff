// SPDX-License-Identifier: GPL-3.0-or-later
// Large estimate files and histories: opening a .ucp file of 100,000 use cases
// (written compact, as such a list is now, and indented, as it used to be),
// and reading a million-row history in the calibration dialog as a user does (the
// file read on the dialog's thread, calibrated, and its projects in the table),
// with the peak memory that reading takes. Goals: the file under 100 ms; the
// history as fast and as small as it can be made.

#include "estimatefile/estimatefile.h"
#include "widgets/Application.h"
#include "window/CalibrationDialog.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

// A list as a large project's file brings it: names, notes, some classes set by hand.
estimate::Details bigList(int useCases)
{
    estimate::Details details;
    details.properties.project = "Sistema grande";
    for (int i = 0; i < 40; ++i)
        details.inventory.actors.push_back({"Ator " + std::to_string(i), estimate::ActorInterface(i % 3), {}, "nota"});
    for (int i = 0; i < useCases; ++i) {
        estimate::UseCase useCase;
        useCase.name = "Caso de uso " + std::to_string(i);
        useCase.transactions = 1 + i % 10;
        if (i % 5 == 0)
            useCase.note = "revisar com o cliente";
        if (i % 7 == 0)
            useCase.setByHand = estimate::Complexity::Complex;
        details.inventory.useCases.push_back(std::move(useCase));
    }
    return details;
}

void openEstimateFile(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grande.ucp"));
    const estimate::Details details = bigList(int(state.range(0)));
    estimate::Inputs inputs;
    inputs.actors = estimate::countsOf(estimate::totals(details.inventory.actors));
    inputs.useCases = estimate::countsOf(estimate::totals(details.inventory.useCases));
    const estimate::Sheet results = estimate::calculated(inputs, U',');
    // range(1): 1 for the file indented, as every file was written before large
    // ones came to be written compact.
    QByteArray json = estimatefile::toJson(inputs, results, details);
    if (state.range(1) == 1)
        json = QJsonDocument::fromJson(json).toJson(QJsonDocument::Indented);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    file.close();
    for (auto _ : state) {
        const estimatefile::Opened opened = estimatefile::load(path, U',');
        if (!opened.document)
            state.SkipWithError(qPrintable(opened.error));
        benchmark::DoNotOptimize(opened.document);
    }
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1 << 20);
}
BENCHMARK(openEstimateFile)->Args({100'000, 0})->Args({100'000, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// The resident memory of the moment and the peak so far, in KiB.
long residentKib()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
long peakKib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// range(0): 0 for "project, ptuc, actual-hours", 1 for the batch's columns.
void historyInTheDialog(benchmark::State &state)
{
    constexpr std::size_t rows = 1'000'000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("historico.csv"));
    {
        std::ofstream out(QFile::encodeName(path).toStdString());
        std::mt19937_64 random(rows);
        std::uniform_int_distribution<int> count(0, 60);
        std::uniform_int_distribution<int> rating(0, 5);
        std::uniform_int_distribution<int> hours(100, 90000);
        if (state.range(0) == 0)
            out << "project,ptuc,actual-hours\n";
        else
            out << "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3,"
                   "F1,F2,F3,F4,F5,F6,F7,F8,T01,T02,T03,T04,T05,T06,T07,T08,T09,T10,T11,T12,T13,actual-hours\n";
        for (std::size_t r = 1; r <= rows; ++r) {
            out << "Projeto " << r;
            if (state.range(0) == 0) {
                out << ',' << 20 + int(random() % 780) << '.' << random() % 100;
            } else {
                out << (random() % 2 ? ",karner" : ",adaptado");
                for (int i = 0; i < 6; ++i)
                    out << ',' << count(random);
                for (int i = 0; i < 21; ++i)
                    out << ',' << rating(random);
            }
            out << ',' << hours(random) << ".5\n";
        }
    }
    MainWindow window;
    CalibrationDialog *dialog = CalibrationDialog::open(&window, window.model());
    QCoreApplication::processEvents();
    const long before = residentKib();
    long firstPeak = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(dialog, &CalibrationDialog::loaded, &loop, &QEventLoop::quit);
        dialog->load(path, CalibrationDialog::Kind::CsvFile);
        loop.exec();
        QCoreApplication::processEvents();
        if (!dialog->shownCalibration() || dialog->shownCalibration()->projects != rows)
            state.SkipWithError("the history was not read whole");
        if (firstPeak == 0)
            firstPeak = peakKib();
    }
    // Over the window's own: the first reading's peak, what the dialog holds at the end.
    state.counters["first_peak_MiB"] = double(firstPeak - before) / 1024;
    state.counters["held_MiB"] = double(residentKib() - before) / 1024;
}
BENCHMARK(historyInTheDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
