#include "cli/batch.h"

#include "estimate/batchcolumns.h"
#include "language/language.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <semaphore>
#include <thread>
#include <utility>

namespace cli {

namespace {

// Writes what is gathered once it passes this size: few calls, flat memory.
constexpr std::size_t flushBytes = std::size_t(64) * 1024;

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

// How many rows a thread computes at a time.
constexpr std::size_t chunkRows = 1024;

struct Project {
    estimate::Inputs inputs;
    std::size_t line = 0;
    std::string name;
};

struct Chunk {
    std::vector<Project> projects;
    bool first = false; // holds the file's first project
};

// Each project's results, as the format writes them, into `out` (emptied first).
void computeChunk(const Chunk &chunk, const BatchSettings &settings, bool hasProject, std::string &out)
{
    const char delimiter = csvDelimiter(settings.separator);
    out.clear();
    Origin origin;
    origin.hasProject = hasProject;
    estimate::Sheet sheet; // one for the chunk: every step writes all it shows
    const EffortOutput *effort = settings.effort && settings.effort->any() ? settings.effort : nullptr;
    for (const Project &project : chunk.projects) {
        origin.line = project.line;
        origin.project = project.name;
        origin.method = estimate::methodInfo(project.inputs.method).name;
        estimate::calculateAll(sheet, project.inputs, settings.separator);
        switch (settings.format) {
        case Format::Csv:
            if (effort)
                appendCsvRow(out, sheet, delimiter, &origin, effort, &project.inputs);
            else
                appendCsvRow(out, sheet, delimiter, &origin);
            break;
        case Format::Json:
            appendJson(out, project.inputs, sheet, settings.separator, &origin, nullptr, effort);
            break;
        case Format::Table:
            if (!chunk.first || &project != &chunk.projects.front())
                out += '\n'; // a blank line between two projects
            appendTable(out, project.inputs, sheet, settings.separator, &origin, nullptr, effort);
            break;
        }
    }
}

// Threads that live for the whole batch, one a slot: the caller fills a slot's
// chunk, the slot's thread computes it into the slot's text, and the caller writes
// the slots in turn. Chunks and texts keep their memory from one use to the next,
// so a batch allocates and touches new pages only at its start.
class Workers
{
public:
    Workers(std::size_t count, const BatchSettings &settings, bool hasProject)
        : slots(count)
    {
        for (Slot &slot : slots) {
            slot.chunk.projects.reserve(chunkRows);
            slot.thread = std::thread([&slot, &settings, hasProject] {
                for (;;) {
                    slot.ready.acquire();
                    if (slot.stop)
                        return;
                    try {
                        computeChunk(slot.chunk, settings, hasProject, slot.text);
                    } catch (...) {
                        slot.failure = std::current_exception();
                    }
                    slot.done.release();
                }
            });
        }
    }
    ~Workers()
    {
        for (Slot &slot : slots) {
            if (slot.busy)
                slot.done.acquire();
            slot.stop = true;
            slot.ready.release();
            slot.thread.join();
        }
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    // Hands `chunk` to the next slot (taking its projects, leaving it empty), after
    // passing that slot's previous text, if any, to `write`.
    template <class Write> void compute(Chunk &chunk, Write write)
    {
        Slot &slot = slots[next];
        next = (next + 1) % slots.size();
        collect(slot, write);
        std::swap(slot.chunk, chunk);
        chunk.projects.clear();
        chunk.first = false;
        slot.busy = true;
        slot.ready.release();
    }
    // Passes every text still being computed to `write`, in order.
    template <class Write> void finish(Write write)
    {
        for (std::size_t i = 0; i < slots.size(); ++i)
            collect(slots[(next + i) % slots.size()], write);
    }

private:
    struct Slot {
        Chunk chunk;
        std::string text;
        std::binary_semaphore ready {0};
        std::binary_semaphore done {0};
        bool busy = false;
        bool stop = false;
        std::exception_ptr failure;
        std::thread thread;
    };

    template <class Write> void collect(Slot &slot, Write write)
    {
        if (!slot.busy)
            return;
        slot.done.acquire();
        slot.busy = false;
        if (slot.failure)
            std::rethrow_exception(std::exchange(slot.failure, nullptr));
        write(slot.text);
    }

    std::vector<Slot> slots;
    std::size_t next = 0;
};

} // namespace

void cannotWrite(std::FILE *err, const char *program)
{
    const int error = errno; // before a translation may change it
    const std::string problem
        = language::arg(language::translate("CliBatch", "cannot write the results: %1"), {std::strerror(error)});
    std::fprintf(err, "%s: %s\n", program, problem.c_str());
}

int runBatch(csv::LineReader &lines, std::FILE *out, std::FILE *err, const BatchSettings &settings, const char *program)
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
        report(0,
               language::arg(language::translate("CliBatch", "cannot read: %1"), {std::strerror(lines.readError())}));
        return exitBadInput;
    };

    // The header: the first line that is not blank.
    csv::Line line;
    bool found = false;
    while (lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text || !blank(line.text)) {
            found = true;
            break;
        }
    }
    if (lines.readFailed())
        return readFailure();
    if (!found) {
        report(0, language::translate("CliBatch", "empty file: a header row naming the columns is needed"));
        return exitBadInput;
    }
    if (line.kind != csv::Line::Kind::Text) {
        report(
            line.number,
            language::arg(language::translate("CliBatch", "header row: %1; is this a CSV file?"), {lineProblem(line)}));
        return exitBadInput;
    }
    const char inputDelimiter = csv::delimiterOf(line.text);
    std::vector<std::string> fields;
    estimate::BatchColumns columns;
    std::string problem = csv::split(line.text, inputDelimiter, fields);
    if (problem.empty())
        problem = estimate::BatchColumns::headerProblemText(columns.readHeaderColumns(fields), settings.wording);
    if (!problem.empty()) {
        report(line.number, language::arg(language::translate("CliBatch", "header row: %1"), {problem}));
        return exitBadInput;
    }

    // A left-out factor weighs 0 and moves FCA or FCT without a word: say so, once.
    if (const std::string missing = columns.missingInputs(" " + language::translate("CliBatch", "to") + " ");
        !missing.empty())
        report(0,
               language::arg(language::translate("CliBatch", "warning: columns left out count as 0: %1"), {missing}));

    const char outputDelimiter = csvDelimiter(settings.separator);
    std::string pending;
    if (settings.format == Format::Csv) {
        Origin origin;
        origin.hasProject = columns.hasProject();
        appendCsvHeader(pending, outputDelimiter, &origin, settings.effort);
    }

    // Rows are read here and computed in chunks, by as many threads as the machine
    // has, at most that many chunks at a time; their results are written in order.
    const std::size_t threads = settings.threads ? settings.threads : std::max(1U, std::thread::hardware_concurrency());
    bool writeFailed = false;
    const auto write = [&](const std::string &text) {
        if (writeFailed)
            return;
        if (pending.empty() && text.size() >= flushBytes) {
            writeFailed = std::fwrite(text.data(), 1, text.size(), out) != text.size(); // no copy of a large text
            return;
        }
        pending += text;
        if (pending.size() >= flushBytes)
            writeFailed = !flush(pending, out);
    };
    std::unique_ptr<Workers> workers;
    if (threads > 1)
        workers = std::make_unique<Workers>(threads, settings, columns.hasProject());
    std::string computed; // the caller's own, with no threads
    Chunk chunk;
    chunk.first = true;
    chunk.projects.reserve(chunkRows);
    const auto dispatch = [&] {
        if (chunk.projects.empty())
            return;
        if (workers) {
            workers->compute(chunk, write);
        } else {
            computeChunk(chunk, settings, columns.hasProject(), computed);
            write(computed);
            chunk.projects.clear();
            chunk.first = false;
        }
    };

    std::size_t rows = 0;
    std::size_t skipped = 0;
    Project project;
    std::string_view name;
    while (!writeFailed && lines.next(line)) {
        if (line.kind == csv::Line::Kind::Text && blank(line.text))
            continue;
        ++rows;
        problem = lineProblem(line);
        if (problem.empty())
            problem = csv::split(line.text, inputDelimiter, fields);
        if (problem.empty())
            if (const estimate::RowProblem bad = columns.readRowInputs(fields, project.inputs, name))
                problem = columns.rowProblemText(bad, fields, settings.wording);
        if (!problem.empty()) {
            report(line.number, language::arg(language::translate("CliBatch", "%1; row skipped"), {problem}));
            ++skipped;
            continue;
        }
        project.line = line.number;
        project.name = name;
        chunk.projects.push_back(project);
        if (chunk.projects.size() == chunkRows)
            dispatch();
    }
    dispatch();
    if (workers)
        workers->finish(write);
    const bool readFailed = lines.readFailed();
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
