// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "calibration/csvhistory.h"
#include "cli/batchinput.h"
#include "cli/causes.h"
#include "estimate/batchcolumns.h"
#include "language/language.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif
#include <sys/stat.h>

namespace cli {

namespace {

// Writes what is gathered once it passes this size: few calls, flat memory.
constexpr std::size_t flushBytes = std::size_t(64) * 1024;
// A text this large (a chunk's results) is written as it is, without gathering it:
// copying every result once more cost the caller more than the calls it saved.
constexpr std::size_t directBytes = std::size_t(16) * 1024;

// The input a thread parses and computes at a time: a few hundred rows, so that
// waking a thread costs little beside them, while their results (about twice the
// input as CSV, tens of times as JSON or a table) stay a few hundred KiB.
constexpr std::size_t csvChunkBytes = std::size_t(32) * 1024;
constexpr std::size_t otherChunkBytes = std::size_t(4) * 1024;

// Threads, besides the caller's, that compute rows when the settings leave it to
// the batch. The caller only cuts the input into chunks and writes the results.
// Three finish a million rows sooner than the floor copies them; more cost
// processor time (a fourth took 14 % more than three, 15 took 15 to 40 % more than
// one) and memory (two chunks in flight and their results, a malloc arena each)
// for little.
constexpr unsigned automaticThreads = 3;

// The processors this process may run on: those it is bound to (taskset, a
// container's cpuset), which hardware_concurrency does not count.
unsigned processors()
{
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

// Whether the two streams are one file or pipe (2>&1): the reports must then
// come between the results where their rows were, not where the buffers end.
bool sameFile(std::FILE *out, std::FILE *err)
{
    struct stat a {
    };
    struct stat b {
    };
    return fstat(fileno(out), &a) == 0 && fstat(fileno(err), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool flush(std::string &pending, std::FILE *out)
{
    const bool written = pending.empty() || std::fwrite(pending.data(), 1, pending.size(), out) == pending.size();
    pending.clear();
    return written;
}

std::string lineProblem(const csv::Line &line)
{
    if (line.kind == csv::Line::Kind::TooLong)
        return language::arg(language::translate("CliBatch", "line longer than %1 bytes"),
                             {std::to_string(csv::maxLineBytes)});
    if (line.kind == csv::Line::Kind::NotText && line.utf16)
        return language::translate("CliBatch", "the file is UTF-16; save it as UTF-8");
    if (line.kind == csv::Line::Kind::NotText)
        return language::arg(
            language::translate("CliBatch", "not text (byte %1 is a NUL, a control character or not UTF-8)"),
            {std::to_string(line.badByte + 1)});
    return {};
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// What every chunk is read and written with.
struct Context {
    const BatchSettings &settings;
    const estimate::BatchColumns &columns;
    char inputDelimiter = ',';
    std::size_t maxLineBytes = csv::maxLineBytes;
    const EffortOutput *effort = nullptr; // null when it adds nothing
    std::string_view program;
    std::string_view source;
};

// Lines of the input, parsed and computed by one thread into its results and the
// reports of its bad rows, which the caller writes in order.
struct Chunk {
    std::string input; // whole lines
    std::size_t firstLine = 0;
    std::string text;
    std::string reports; // as written to the error stream
    // Where each report goes among the results: the results' size before it and
    // the reports' size after it.
    std::vector<std::pair<std::size_t, std::size_t>> reportsAt;
    std::size_t rows = 0;
    std::size_t skipped = 0;
    std::exception_ptr failure;
    bool done = false;
};

// A thread's own, kept from one chunk to the next.
struct Scratch {
    std::vector<std::string> fields;
    estimate::Inputs inputs;
    estimate::Sheet sheet; // every step writes all it shows
};

void computeChunk(Chunk &chunk, const Context &context, Scratch &scratch)
{
    const BatchSettings &settings = context.settings;
    const char delimiter = csvDelimiter(settings.separator);
    chunk.text.clear();
    chunk.reports.clear();
    chunk.reportsAt.clear();
    chunk.rows = 0;
    chunk.skipped = 0;
    Origin origin;
    origin.hasProject = context.columns.hasProject();
    std::size_t number = chunk.firstLine;
    std::string problem;
    forEachLine(chunk.input, [&](std::string_view raw) {
        const csv::Line line = BatchInput::lineOf(raw, number++, context.maxLineBytes);
        if (line.kind == csv::Line::Kind::Text && blank(line.text))
            return;
        ++chunk.rows;
        std::string_view name;
        problem = lineProblem(line);
        if (problem.empty())
            if (const csv::SplitError bad = csv::splitFields(line.text, context.inputDelimiter, scratch.fields))
                problem = estimate::splitProblemText(bad, settings.wording);
        if (problem.empty())
            if (const estimate::RowProblem bad = context.columns.readRowInputs(scratch.fields, scratch.inputs, name))
                problem = context.columns.rowProblemText(bad, scratch.fields, settings.wording);
        if (!problem.empty()) {
            std::string &out = chunk.reports;
            out.append(context.program).append(": ").append(context.source);
            out.append(":").append(std::to_string(line.number)).append(": ");
            out.append(language::arg(language::translate("CliBatch", "%1; row skipped"), {problem})).append("\n");
            chunk.reportsAt.emplace_back(chunk.text.size(), out.size());
            ++chunk.skipped;
            return;
        }
        origin.line = line.number;
        origin.project = name;
        origin.method = estimate::methodInfo(scratch.inputs.method).name;
        estimate::calculateAll(scratch.sheet, scratch.inputs, settings.separator);
        switch (settings.format) {
        case Format::Csv:
            if (context.effort)
                appendCsvRow(chunk.text, scratch.sheet, settings.separator, &origin, context.effort, scratch.inputs);
            else
                appendCsvRow(chunk.text, scratch.sheet, delimiter, &origin);
            break;
        case Format::Json:
            appendJson(chunk.text, scratch.inputs, scratch.sheet, settings.separator, &origin, nullptr, context.effort);
            break;
        case Format::Table:
            chunk.text += '\n'; // a blank line between two projects: the writer drops the first
            appendTable(chunk.text, scratch.inputs, scratch.sheet, settings.separator, &origin, nullptr,
                        context.effort);
            break;
        }
    });
}

// Chunks in a ring, in input order: the caller fills one, hands it to the threads
// and writes the ring's oldest once it is computed. Twice as many chunks as threads:
// a thread that finishes before the oldest finds another waiting. Threads start one
// at a time, when a chunk is handed over and every thread is busy, up to the limit:
// a short input needs none, and no thread is started to wait. Chunks and their
// texts keep their memory from one turn to the next.
class Pipeline
{
public:
    Pipeline(std::size_t threadLimit, const Context &context)
        : limit(threadLimit)
        , context(context)
        , ring(std::max<std::size_t>(2 * threadLimit, 1))
    {
        threads.reserve(limit);
    }
    ~Pipeline()
    {
        {
            const std::lock_guard<std::mutex> hold(mutex);
            stopping = true;
        }
        ready.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    bool full() const { return filled - written == ring.size(); }
    bool empty() const { return filled == written; }
    // The chunk to fill next; only while the ring is not full.
    Chunk &slot() { return ring[filled % ring.size()]; }

    // Hands over the slot's chunk: computed here when there are no threads to take
    // it, or when it is the last and none has started.
    void hand(bool last)
    {
        Chunk &chunk = slot();
        if (threads.empty() && (limit == 0 || last)) {
            if (!scratch)
                scratch.emplace();
            computeChunk(chunk, context, *scratch);
            chunk.done = true;
            ++filled;
            return;
        }
        bool start = false;
        {
            const std::lock_guard<std::mutex> hold(mutex);
            chunk.done = false;
            ++filled;
            start = threads.size() < limit && filled - taken > threads.size() - busy;
        }
        if (start)
            threads.emplace_back([this] { work(); });
        else
            ready.notify_one();
    }

    // The oldest chunk once it is computed (waiting for it if `wait`), or null.
    Chunk *oldest(bool wait)
    {
        if (empty())
            return nullptr;
        Chunk &chunk = ring[written % ring.size()];
        std::unique_lock<std::mutex> hold(mutex);
        if (!chunk.done) {
            if (!wait)
                return nullptr;
            // Woken once for as many chunks as there are threads rather than once a
            // chunk: each sleep and wake-up costs both sides a system call, and the
            // threads still have the rest of the ring to compute meanwhile.
            awaited = written + std::min(std::max<std::size_t>(threads.size(), 1), filled - written);
            computed.wait(hold, [&] { return doneUpTo(awaited); });
        }
        return &chunk;
    }
    // The oldest chunk is written: its place is free.
    void pop()
    {
        const std::lock_guard<std::mutex> hold(mutex);
        ++written;
    }

private:
    void work()
    {
        Scratch own;
        std::unique_lock<std::mutex> hold(mutex);
        for (;;) {
            ready.wait(hold, [&] { return stopping || taken < filled; });
            if (stopping)
                return;
            const std::size_t index = taken++;
            Chunk &chunk = ring[index % ring.size()];
            ++busy;
            hold.unlock();
            try {
                computeChunk(chunk, context, own);
            } catch (...) {
                chunk.failure = std::current_exception();
            }
            hold.lock();
            chunk.done = true;
            --busy;
            if (index < awaited && doneUpTo(awaited))
                computed.notify_one();
        }
    }

    // Whether every chunk from the oldest to `end` is computed; under the mutex.
    bool doneUpTo(std::size_t end) const
    {
        for (std::size_t index = written; index < end; ++index)
            if (!ring[index % ring.size()].done)
                return false;
        return true;
    }

    const std::size_t limit;
    const Context &context;
    std::vector<Chunk> ring;
    std::vector<std::thread> threads;
    std::optional<Scratch> scratch; // the caller's, with no threads
    std::mutex mutex;
    std::condition_variable ready; // a chunk to compute, or the end
    std::condition_variable computed; // the oldest chunk
    // Chunks counted from the first: handed over, taken by a thread, written.
    std::size_t filled = 0;
    std::size_t taken = 0;
    std::size_t written = 0;
    std::size_t awaited = 0; // the caller waits for the chunks before this one
    std::size_t busy = 0; // threads computing a chunk
    bool stopping = false;
};

} // namespace

void cannotWrite(std::FILE *err, const char *program)
{
    const int error = errno; // before a translation may change it
    const std::string problem
        = language::arg(language::translate("CliBatch", "cannot write the results: %1"), {causeOf(error)});
    std::fprintf(err, "%s: %s\n", program, problem.c_str());
}

int runBatch(BatchInput &input, std::FILE *out, std::FILE *err, const BatchSettings &settings, const char *program)
{
    const std::string source
        = settings.sourceName == "-" ? language::translate("CliBatch", "standard input") : settings.sourceName;
    const auto report = [&](std::size_t line, const std::string &problem) {
        if (line)
            std::fprintf(err, "%s: %s:%zu: %s\n", program, source.c_str(), line, problem.c_str());
        else
            std::fprintf(err, "%s: %s: %s\n", program, source.c_str(), problem.c_str());
    };
    const auto readFailure = [&] {
        if (input.abandoned())
            report(0,
                   language::arg(language::translate("CliBatch",
                                                     "a line runs past %1 bytes: the rest of "
                                                     "the input is not read"),
                                 {std::to_string(input.lineLimit() + csv::maxSkippedBytes)}));
        else
            report(0, language::arg(language::translate("CliBatch", "cannot read: %1"), {causeOf(input.readError())}));
        return exitBadInput;
    };
    const std::size_t chunkBytes = settings.chunkBytes ? settings.chunkBytes
        : settings.format == Format::Csv               ? csvChunkBytes
                                                       : otherChunkBytes;

    // The header: the first line that is not blank. What follows it in its block
    // is the first chunk.
    std::string block;
    std::size_t blockLines = 0;
    std::size_t number = 0;
    std::string_view after; // the block's lines after the header
    std::size_t afterLines = 0;
    csv::Line line;
    bool found = false;
    bool ended = false; // the header line ends in "\n"
    while (!found && input.next(block, chunkBytes, blockLines)) {
        after = block;
        for (std::size_t read = 1; !after.empty(); ++read) {
            const std::size_t end = after.find('\n');
            line = BatchInput::lineOf(after.substr(0, end), ++number, input.lineLimit());
            ended = end != std::string_view::npos;
            after.remove_prefix(ended ? end + 1 : after.size());
            if (line.kind != csv::Line::Kind::Text || !blank(line.text)) {
                found = true;
                afterLines = blockLines - read;
                break;
            }
        }
    }
    // A read that failed after the header's line is reported after the rows before it.
    if (input.readFailed() && (!found || !ended))
        return readFailure();
    if (!found) {
        report(0, language::translate("CliBatch", "empty file: a header row naming the columns is needed"));
        return exitBadInput;
    }
    if (line.kind != csv::Line::Kind::Text) {
        report(line.number,
               line.utf16 ? lineProblem(line)
                          : language::arg(language::translate("CliBatch", "header row: %1; is this a CSV file?"),
                                          {lineProblem(line)}));
        return exitBadInput;
    }
    const char inputDelimiter = csv::delimiterOf(line.text);
    std::vector<std::string> fields;
    estimate::BatchColumns columns;
    std::string problem
        = estimate::splitProblemText(csv::splitFields(line.text, inputDelimiter, fields), settings.wording);
    if (problem.empty())
        problem = estimate::BatchColumns::headerProblemText(columns.readHeaderColumns(fields), settings.wording);
    if (!problem.empty()) {
        // A history's header is refused by its first column the batch does not know
        // (ptuc, actual-hours): say what the file is instead.
        if (settings.sourceName != "-" && calibration::layoutOf(fields))
            problem += language::arg(
                language::translate("CliBatch",
                                    "; it looks like a history of finished projects (CSV): give it as --history %1"),
                {settings.sourceName});
        report(line.number, language::arg(language::translate("CliBatch", "header row: %1"), {problem}));
        return exitBadInput;
    }

    // A left-out factor weighs 0 and moves FCA or FCT without a word: say so, once.
    if (const std::string missing = columns.missingInputs(" " + language::translate("CliBatch", "to") + " ");
        !missing.empty())
        report(0,
               language::arg(language::translate("CliBatch", "warning: columns left out count as 0: %1"), {missing}));

    std::string pending;
    if (settings.format == Format::Csv) {
        Origin origin;
        origin.hasProject = columns.hasProject();
        appendCsvHeader(pending, csvDelimiter(settings.separator), &origin, settings.effort);
    }

    bool writeFailed = false;
    const auto write = [&](std::string_view text) {
        if (writeFailed)
            return;
        if (text.size() >= directBytes) {
            writeFailed = !flush(pending, out) || std::fwrite(text.data(), 1, text.size(), out) != text.size();
            return;
        }
        pending += text;
        if (pending.size() >= flushBytes)
            writeFailed = !flush(pending, out);
    };

    // This thread cuts the input into chunks and writes their results in order;
    // the pipeline's threads parse and compute them.
    const unsigned available = processors();
    const std::size_t threads = settings.threads == 1 ? 0
        : settings.threads > 1                        ? settings.threads
        : available == 1                              ? 0
                                                      : std::min(available, automaticThreads);
    const Context context {settings,
                           columns,
                           inputDelimiter,
                           input.lineLimit(),
                           settings.effort && settings.effort->any() ? settings.effort : nullptr,
                           program,
                           source};
    Pipeline pipeline(threads, context);
    std::size_t rows = 0;
    std::size_t skipped = 0;
    bool anyResult = false;
    const bool interleaved = sameFile(out, err);
    const auto writeChunk = [&](Chunk &chunk) {
        rows += chunk.rows;
        skipped += chunk.skipped;
        std::size_t from = 0;
        const auto writeText = [&](std::size_t to) {
            std::string_view text = std::string_view(chunk.text).substr(from, to - from);
            from = to;
            if (settings.format == Format::Table && !anyResult && !text.empty())
                text.remove_prefix(1); // no blank line before the first project
            anyResult = anyResult || !text.empty();
            write(text);
        };
        if (chunk.failure) {
            std::fwrite(chunk.reports.data(), 1, chunk.reports.size(), err);
            std::rethrow_exception(std::exchange(chunk.failure, nullptr));
        }
        if (interleaved) {
            std::size_t reported = 0;
            for (const auto &[at, end] : chunk.reportsAt) {
                writeText(at);
                if (!writeFailed)
                    writeFailed = !flush(pending, out) || std::fflush(out) != 0;
                std::fwrite(chunk.reports.data() + reported, 1, end - reported, err);
                reported = end;
            }
        } else if (!chunk.reports.empty()) {
            std::fwrite(chunk.reports.data(), 1, chunk.reports.size(), err);
        }
        writeText(chunk.text.size());
    };
    // Writes the computed chunks at the ring's start; with `wait`, at least one.
    const auto writeComputed = [&](bool wait) {
        for (Chunk *chunk; (chunk = pipeline.oldest(wait)); wait = false) {
            writeChunk(*chunk);
            pipeline.pop();
        }
    };

    std::size_t next = number + 1; // the first line of the next chunk
    while (!writeFailed) {
        writeComputed(pipeline.full());
        Chunk &chunk = pipeline.slot();
        std::size_t lines = 0;
        if (!after.empty()) {
            chunk.input.assign(after);
            lines = afterLines;
            after = {};
        } else if (!input.next(chunk.input, chunkBytes, lines)) {
            break;
        }
        chunk.firstLine = next;
        next += lines;
        pipeline.hand(input.atEnd());
    }
    while (!pipeline.empty())
        writeComputed(true);

    const bool readFailed = input.readFailed();
    if (writeFailed || !flush(pending, out) || std::fflush(out) != 0 || std::ferror(out)) {
        cannotWrite(err, program);
        return exitWriteFailed;
    }
    if (readFailed)
        return readFailure();
    if (skipped) {
        report(0,
               language::arg(language::translate("CliBatch", "%1 of %2 skipped"),
                             {std::to_string(skipped),
                              estimate::counted(rows, language::translate("CliBatch", "row"),
                                                language::translate("CliBatch", "rows"))}));
        return exitRowsSkipped;
    }
    return exitOk;
}

} // namespace cli
