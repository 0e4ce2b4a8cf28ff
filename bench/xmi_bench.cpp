// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a UML model of 50 and 500 MB (made as it is read: a package a repeat,
// with twenty classes and an actor, a use case and its interaction and their
// association, in every package or one in a hundred), against Qt's XML reader
// merely tokenizing the same bytes, fed the same way; with the peak memory the
// reading adds. Run one benchmark a process (--benchmark_filter) for its peak:
// the process's peak is kept across them.

#include "imports/xmi.h"
#include "tests/support/GeneratedStream.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr qint64 megabyte = 1000 * 1000;

// A package of twenty classes and, in one package of every `every`, an actor and
// a use case with its interaction of five messages and their association.
QByteArray package(qint64 i, qint64 every)
{
    const QByteArray n = QByteArray::number(i);
    QByteArray body = "<packagedElement xmi:type=\"uml:Package\" xmi:id=\"p" + n + "\" name=\"Pacote " + n + "\">\n";
    if (i % every == 0) {
        body += "  <packagedElement xmi:type=\"uml:Actor\" xmi:id=\"a" + n + "\" name=\"Ator " + n + "\"/>\n";
        body += "  <packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"u" + n + "\" name=\"Caso " + n + "\">\n";
        body += "    <ownedBehavior xmi:type=\"uml:Interaction\" xmi:id=\"b" + n + "\" name=\"Fluxo\">\n";
        for (int k = 0; k < 5; ++k)
            body += "      <message xmi:id=\"m" + n + "_" + QByteArray::number(k) + "\" name=\"passo\"/>\n";
        body += "    </ownedBehavior>\n  </packagedElement>\n";
        body += "  <packagedElement xmi:type=\"uml:Association\" xmi:id=\"as" + n + "\">\n";
        body += "    <ownedEnd xmi:id=\"ea" + n + "\" type=\"a" + n + "\" association=\"as" + n + "\"/>\n";
        body += "    <ownedEnd xmi:id=\"eb" + n + "\" type=\"u" + n + "\" association=\"as" + n + "\"/>\n";
        body += "  </packagedElement>\n";
    }
    for (int k = 0; k < 20; ++k) {
        const QByteArray c = "c" + n + "_" + QByteArray::number(k);
        body += "  <packagedElement xmi:type=\"uml:Class\" xmi:id=\"" + c + "\" name=\"Classe " + QByteArray::number(k)
            + "\">\n    <ownedAttribute xmi:id=\"" + c + "_x\" name=\"campo\" type=\"" + c + "\"/>\n"
            + "  </packagedElement>\n";
    }
    return body + "</packagedElement>\n";
}

const QByteArray head
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<xmi:XMI xmi:version=\"2.1\" xmlns:xmi=\"http://www.omg.org/XMI\" "
      "xmlns:uml=\"http://www.eclipse.org/uml2/5.0.0/UML\">\n<uml:Model xmi:id=\"m\" name=\"Grande\">\n";
const QByteArray tail = "</uml:Model>\n</xmi:XMI>\n";

GeneratedStream model(qint64 bytes, qint64 every)
{
    const qint64 average = (package(0, 1).size() + (every - 1) * package(1, 2).size()) / every;
    return GeneratedStream(
        head, [every](qint64 i) { return package(i, every); }, bytes / average, tail);
}

long peakKib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void readXmi(benchmark::State &state)
{
    const long before = peakKib();
    qint64 bytes = 0;
    std::size_t items = 0;
    for (auto _ : state) {
        GeneratedStream stream = model(state.range(0) * megabyte, state.range(1));
        const imports::Imported read = imports::readXmi(stream, "grande.xmi");
        if (!read.ok())
            state.SkipWithError(read.error.c_str());
        items = read.actors.size() + read.useCases.size();
        bytes += stream.produced();
    }
    state.SetBytesProcessed(bytes);
    state.counters["items"] = double(items);
    state.counters["peak_MiB"] = double(peakKib() - before) / 1024;
}

// Qt's reader alone, fed 64 KiB at a time as readXmi feeds it.
void tokenizeOnly(benchmark::State &state)
{
    const long before = peakKib();
    qint64 bytes = 0;
    for (auto _ : state) {
        GeneratedStream stream = model(state.range(0) * megabyte, 1);
        QXmlStreamReader xml;
        xml.setNamespaceProcessing(false);
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        std::size_t elements = 0;
        for (;;) {
            const auto token = xml.readNext();
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                const qint64 got = stream.read(chunk.data(), chunk.size());
                if (got <= 0)
                    break;
                xml.addData(QByteArray(chunk.constData(), got));
                continue;
            }
            if (xml.hasError() || token == QXmlStreamReader::EndDocument)
                break;
            elements += token == QXmlStreamReader::StartElement;
        }
        benchmark::DoNotOptimize(elements);
        bytes += stream.produced();
    }
    state.SetBytesProcessed(bytes);
    state.counters["peak_MiB"] = double(peakKib() - before) / 1024;
}

} // namespace

BENCHMARK(tokenizeOnly)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
// Arguments: megabytes, and one package of every how many holds an actor and a use case.
BENCHMARK(readXmi)->Args({50, 1})->Args({500, 1})->Args({500, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
