#include "cli/batch.h"

#include "cli/project.h"

#include <cerrno>
#include <cstring>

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
        return "line longer than " + std::to_string(csv::maxLineBytes) + " bytes";
    if (line.kind == csv::Line::Kind::NotText)
        return "not text (byte " + std::to_string(line.badByte + 1) + " is a NUL, a control character or not UTF-8)";
    return {};
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

int runBatch(csv::LineReader &lines, std::FILE *out, std::FILE *err, const BatchSettings &settings, const char *program)
{
    const std::string source = settings.sourceName == "-" ? "standard input" : settings.sourceName;
    const auto report = [&](std::size_t line, const std::string &problem) {
        if (line)
            std::fprintf(err, "%s: %s:%zu: %s\n", program, source.c_str(), line, problem.c_str());
        else
            std::fprintf(err, "%s: %s: %s\n", program, source.c_str(), problem.c_str());
    };
    const auto readFailure = [&] {
        report(0, std::string("cannot read: ") + std::strerror(lines.readError()));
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
        report(0, "empty file: a header row naming the columns is needed");
        return exitBadInput;
    }
    if (line.kind != csv::Line::Kind::Text) {
        report(line.number, "header row: " + lineProblem(line) + "; is this a CSV file?");
        return exitBadInput;
    }
    const char inputDelimiter = csv::delimiterOf(line.text);
    std::vector<std::string> fields;
    Columns columns;
    std::string problem = csv::split(line.text, inputDelimiter, fields);
    if (problem.empty())
        problem = columns.readHeader(fields);
    if (!problem.empty()) {
        report(line.number, "header row: " + problem);
        return exitBadInput;
    }

    const char outputDelimiter = csvDelimiter(settings.separator);
    Origin origin;
    origin.hasProject = columns.hasProject();
    std::string pending;
    if (settings.format == Format::Csv)
        appendCsvHeader(pending, outputDelimiter, &origin);

    std::size_t rows = 0;
    std::size_t skipped = 0;
    estimate::Inputs inputs;
    bool firstTable = true;
    while (lines.next(line)) {
        if (line.kind == csv::Line::Kind::Text && blank(line.text))
            continue;
        ++rows;
        problem = lineProblem(line);
        if (problem.empty())
            problem = csv::split(line.text, inputDelimiter, fields);
        if (problem.empty())
            problem = columns.readRow(fields, inputs, origin.project);
        if (!problem.empty()) {
            report(line.number, problem + "; row skipped");
            ++skipped;
            continue;
        }
        origin.line = line.number;
        const estimate::Sheet sheet = estimate::calculated(inputs, settings.separator);
        switch (settings.format) {
        case Format::Csv:
            appendCsvRow(pending, sheet, outputDelimiter, &origin);
            break;
        case Format::Json:
            appendJson(pending, inputs, sheet, settings.separator, &origin);
            break;
        case Format::Table:
            if (!firstTable)
                pending += '\n';
            firstTable = false;
            appendTable(pending, sheet, &origin);
            break;
        }
        if (pending.size() >= flushBytes && !flush(pending, out))
            break;
    }
    const bool readFailed = lines.readFailed();
    if (!flush(pending, out) || std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "%s: cannot write the results: %s\n", program, std::strerror(errno));
        return exitWriteFailed;
    }
    if (readFailed)
        return readFailure();
    if (skipped) {
        std::fprintf(err, "%s: %s: %zu of %zu rows skipped\n", program, source.c_str(), skipped, rows);
        return exitRowsSkipped;
    }
    return exitOk;
}

} // namespace cli
