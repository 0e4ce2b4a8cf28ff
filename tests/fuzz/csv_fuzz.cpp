// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the command line's CSV reading and batch mode: whatever the
// bytes, reading a file in small chunks gives the very lines reading it whole gives,
// and so do the batch's blocks of whole lines (UTF-16 marked alike); a split line
// joined again splits the same; a batch run ends with a documented status, one
// result row for each row it did not report, and one report for each row it
// skipped; threads over small chunks write the very bytes one thread writes; and no
// project cell of the CSV written begins, after blanks and quotes, like a formula.
//
// Input: the first byte picks the chunk size (1 to 16 bytes), the line limit (8 to
// 64 bytes, so that long lines are common), the output format and the separator;
// the rest is the file. The input's size picks the separator and one or two threads.

#include "cli/batch.h"
#include "cli/batchinput.h"
#include "csv/csv.h"
#include "tests/fuzz/FormulaCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char *property)
{
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

void require(bool holds, const char *property)
{
    if (!holds)
        fail(property);
}

struct Seen {
    csv::Line::Kind kind;
    std::size_t number;
    std::string text;
    std::size_t badByte;
    bool utf16;
    bool operator==(const Seen &) const = default;
};

std::vector<Seen> readAll(csv::LineReader &reader)
{
    std::vector<Seen> lines;
    csv::Line line;
    while (reader.next(line))
        lines.push_back({line.kind, line.number, std::string(line.text), line.badByte, line.utf16});
    return lines;
}

// The lines of the batch's blocks, each about `size` bytes, as its threads see them.
std::vector<Seen> readBlocks(cli::BatchInput &input, std::size_t size)
{
    std::vector<Seen> lines;
    std::string block;
    std::size_t count = 0;
    while (input.next(block, size, count)) {
        const std::size_t before = lines.size();
        cli::forEachLine(block, [&](std::string_view raw) {
            const csv::Line line = cli::BatchInput::lineOf(raw, lines.size() + 1, input.lineLimit());
            lines.push_back({line.kind, line.number, std::string(line.text), line.badByte, line.utf16});
        });
        require(lines.size() - before == count, "a block counts the lines it holds");
        require(!block.empty() && (input.atEnd() || block.back() == '\n'), "a block ends with a whole line");
    }
    require(input.atEnd() && !input.readFailed(), "the blocks end with the input");
    return lines;
}

std::size_t count(const std::string &text, char c)
{
    std::size_t n = 0;
    for (const char x : text)
        n += x == c;
    return n;
}

// Runs a batch into memory streams: the status, standard output and standard error.
int batch(std::string_view file, std::size_t maxBytes, const cli::BatchSettings &settings, std::string &out,
          std::string &err)
{
    char *outData = nullptr, *errData = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE *outFile = open_memstream(&outData, &outSize);
    std::FILE *errFile = open_memstream(&errData, &errSize);
    cli::BatchInput lines(file, maxBytes);
    const int status = cli::runBatch(lines, outFile, errFile, settings, "fuzz");
    std::fclose(outFile);
    std::fclose(errFile);
    out.assign(outData, outSize);
    err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return status;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t settingsByte = data[0];
    const std::size_t chunk = 1 + (settingsByte & 15);
    const std::size_t maxBytes = 8 + 8 * ((settingsByte >> 4) & 7);
    const std::string_view file(reinterpret_cast<const char *>(data + 1), size - 1);

    // Chunked reading from a file gives what reading the bytes whole gives.
    csv::LineReader whole(file, maxBytes);
    const std::vector<Seen> expected = readAll(whole);
    if (!file.empty()) {
        std::FILE *stream = fmemopen(const_cast<char *>(file.data()), file.size(), "rb");
        require(stream != nullptr, "fmemopen");
        csv::LineReader chunked(stream, maxBytes, chunk);
        require(readAll(chunked) == expected, "reading in chunks gives the same lines");
        require(!chunked.readFailed(), "a memory file reads");
        std::rewind(stream);
        cli::BatchInput fromFile(stream, maxBytes);
        require(readBlocks(fromFile, chunk * 3) == expected, "the batch's blocks from a file hold the same lines");
        std::fclose(stream);
    }
    cli::BatchInput fromBytes(file, maxBytes);
    require(readBlocks(fromBytes, chunk) == expected, "the batch's blocks hold the same lines");
    for (const Seen &line : expected)
        require(!line.utf16 || line.kind == csv::Line::Kind::NotText, "only a line that is not text is UTF-16");

    // Each line: what splits, written again field by field, splits the same.
    std::vector<std::string> fields, again;
    for (const Seen &line : expected) {
        require(line.kind != csv::Line::Kind::Text || line.text.size() <= maxBytes, "a text line is within the limit");
        require(line.kind == csv::Line::Kind::Text || line.text.empty(), "a refused line keeps no text");
        require(line.kind != csv::Line::Kind::Text || csv::firstNonText(line.text) == std::string::npos,
                "a text line is text");
        for (const char delimiter : {',', ';'}) {
            if (!csv::split(line.text, delimiter, fields).empty())
                continue;
            std::string joined;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i)
                    joined += delimiter;
                csv::appendField(joined, fields[i], delimiter);
            }
            require(csv::split(joined, delimiter, again).empty() && again == fields, "fields written split the same");
        }
    }

    // A batch run: a documented status, a result for each row not reported.
    cli::BatchSettings settings;
    settings.format = (settingsByte & 0x80) ? cli::Format::Json : cli::Format::Csv;
    settings.separator = (size & 1) ? U',' : U'.';
    settings.sourceName = "fuzz.csv";
    settings.threads = (size & 2) ? 2 : 1;
    std::string out, err;
    const int status = batch(file, maxBytes, settings, out, err);

    // The chunked path against the one-thread path: chunks of a few bytes, so that
    // a short input spans many, and up to three threads; the same bytes out.
    cli::BatchSettings serial = settings;
    serial.threads = 1;
    serial.chunkBytes = 1 + (size % 7);
    cli::BatchSettings threaded = settings;
    threaded.threads = 2 + (size % 2);
    threaded.chunkBytes = chunk;
    for (const cli::BatchSettings &other : {serial, threaded}) {
        std::string otherOut, otherErr;
        const int otherStatus = batch(file, maxBytes, other, otherOut, otherErr);
        require(otherStatus == status && otherOut == out && otherErr == err,
                "chunks and threads write what one chunk and one thread write");
    }
    if (!expected.empty() && expected.front().utf16)
        require(status == cli::exitBadInput && err.find("UTF-16") != std::string::npos,
                "a UTF-16 header is named as such");
    require(status == cli::exitOk || status == cli::exitBadInput || status == cli::exitRowsSkipped,
            "the status is documented");
    if (status == cli::exitBadInput) {
        require(out.empty(), "a refused file gives no results");
        require(count(err, '\n') == 1, "a refused file is reported once");
        return 0;
    }
    std::size_t rows = 0;
    bool header = true;
    for (const Seen &line : expected) {
        const bool blank
            = line.kind == csv::Line::Kind::Text && line.text.find_first_not_of(" \t") == std::string::npos;
        if (blank)
            continue;
        if (header)
            header = false;
        else
            ++rows;
    }
    // A header that leaves columns out is warned about once, before any row.
    const bool warned = err.find(": warning: ") != std::string::npos;
    const std::size_t reported = count(err, '\n') - (warned ? 1 : 0);
    const std::size_t skipped = reported == 0 ? 0 : reported - 1; // and a summary line
    require((status == cli::exitRowsSkipped) == (skipped > 0), "the status says whether rows were skipped");
    const std::size_t results = count(out, '\n') - (settings.format == cli::Format::Csv ? 1 : 0);
    require(results + skipped == rows, "every row gives a result or a report");

    // The project's cell, the one text of a CSV row, never runs as a formula.
    if (settings.format == cli::Format::Csv) {
        const char delimiter = cli::csvDelimiter(settings.separator);
        csv::LineReader written(out, std::string::npos - 2);
        csv::Line line;
        bool hasProject = false;
        while (written.next(line)) {
            require(line.kind == csv::Line::Kind::Text, "the results are text");
            require(csv::split(line.text, delimiter, fields).empty(), "the results split");
            if (line.number == 1)
                hasProject = fields.size() > 1 && fields[1] == "project";
            else if (hasProject)
                require(fields.size() > 1 && !runsAsFormula(fields[1]), "a project's name never runs as a formula");
        }
    }
    return 0;
}
