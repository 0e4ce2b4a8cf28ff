// libFuzzer target for the command line's CSV reading and batch mode: whatever the
// bytes, reading a file in small chunks gives the very lines reading it whole gives;
// a split line joined again splits the same; and a batch run ends with a documented
// status, one result row for each row it did not report, and one report for each
// row it skipped.
//
// Input: the first byte picks the chunk size (1 to 16 bytes), the line limit (8 to
// 64 bytes, so that long lines are common), the output format and the separator;
// the rest is the file. The input's size picks the separator and one or two threads.

#include "cli/batch.h"
#include "csv/csv.h"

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
    bool operator==(const Seen &) const = default;
};

std::vector<Seen> readAll(csv::LineReader &reader)
{
    std::vector<Seen> lines;
    csv::Line line;
    while (reader.next(line))
        lines.push_back({line.kind, line.number, std::string(line.text), line.badByte});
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
        std::fclose(stream);
    }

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
    return 0;
}
