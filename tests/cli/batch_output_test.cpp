// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode's output, byte for byte, against digests taken from the code before its
// number conversions were made fast: every rating of every factor, every count's
// edges, and 10,000 random projects from a fixed seed, in each format under both
// separators. Any change to a text the core writes changes a digest.

#include "cli/batch.h"
#include "cli/formats.h"
#include "csv/csv.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr std::array<const char *, 27> inputColumns {
    "actors-1", "actors-2", "actors-3", "use-cases-1", "use-cases-2", "use-cases-3", "F1",  "F2",  "F3",
    "F4",       "F5",       "F6",       "F7",          "F8",          "T01",         "T02", "T03", "T04",
    "T05",      "T06",      "T07",      "T08",         "T09",         "T10",         "T11", "T12", "T13",
};
constexpr std::size_t countColumns = 6;

using Row = std::array<int, inputColumns.size()>;

void appendRow(std::string &csv, const char *method, const Row &row)
{
    csv += method;
    for (const int value : row)
        csv += ',' + std::to_string(value);
    csv += '\n';
}

// The sample projects as a batch file, the same on every machine (mt19937_64's
// sequence is fixed by the standard; its raw numbers are used, no distribution).
std::string sampleCsv()
{
    std::string csv = "method";
    for (const char *column : inputColumns)
        csv += std::string(",") + column;
    csv += '\n';
    for (const char *method : {"karner", "adaptado"}) {
        // Every rating of every factor, the other factors varied around it.
        for (std::size_t factor = countColumns; factor < inputColumns.size(); ++factor) {
            for (int rating = 0; rating <= 5; ++rating) {
                Row row;
                for (std::size_t i = 0; i < row.size(); ++i)
                    row[i] = i < countColumns ? int(100 * i + 7) : int((i + std::size_t(rating)) % 6);
                row[factor] = rating;
                appendRow(csv, method, row);
            }
        }
        // Each count at its edges, the others at theirs and in between.
        for (std::size_t count = 0; count < countColumns; ++count) {
            for (const int value : {0, 1, 999, 1000}) {
                for (const int others : {0, 500, 1000}) {
                    Row row;
                    for (std::size_t i = 0; i < row.size(); ++i)
                        row[i] = i < countColumns ? others : int(i % 6);
                    row[count] = value;
                    appendRow(csv, method, row);
                }
            }
        }
    }
    std::mt19937_64 random(20261215);
    for (int project = 0; project < 10000; ++project) {
        const char *method = random() % 2 ? "adaptado" : "karner";
        Row row;
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = int(random() % (i < countColumns ? 1001 : 6));
        appendRow(csv, method, row);
    }
    return csv;
}

std::string batchOutput(cli::Format format, char32_t separator, unsigned threads = 0)
{
    static const std::string input = sampleCsv();
    cli::BatchInput lines {std::string_view(input)};
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    cli::BatchSettings settings;
    settings.format = format;
    settings.separator = separator;
    settings.sourceName = "sample";
    settings.threads = threads;
    const int status = cli::runBatch(lines, out, err, settings, "batch_output_test");
    EXPECT_EQ(status, cli::exitOk);
    EXPECT_EQ(std::ftell(err), 0);
    std::fclose(err);
    std::string text;
    std::rewind(out);
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, out)) > 0;)
        text.append(chunk, got);
    std::fclose(out);
    return text;
}

std::string sha256(const std::string &text)
{
    return QCryptographicHash::hash(QByteArrayView(text.data(), qsizetype(text.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

struct Expected {
    cli::Format format;
    char32_t separator;
    std::size_t bytes;
    const char *sha256;
    // JSON: the bytes it had before each result gained its number and the object
    // of the results by name, with those taken out.
    std::size_t bytesBefore = 0;
    const char *sha256Before = nullptr;
};

// A batch's JSON without what the numbers added: each result's ", "number": N"
// and the line's ""named": {...}, ".
std::string withoutNumbers(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    constexpr std::string_view number = ", \"number\": ";
    constexpr std::string_view named = "\"named\": {";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = std::min(text.find(number, at), text.find(named, at));
        out.append(text, at, next == std::string::npos ? std::string::npos : next - at);
        if (next == std::string::npos)
            break;
        // A number ends at its object's "}"; the named object at its own, with the ", " after it.
        const std::size_t end = text.find('}', next);
        at = text.compare(next, named.size(), named) == 0 ? end + 3 : end;
    }
    return out;
}

class BatchOutput : public testing::TestWithParam<Expected>
{
};

TEST_P(BatchOutput, is_byte_for_byte_what_it_was)
{
    const Expected &expected = GetParam();
    const std::string text = batchOutput(expected.format, expected.separator);
    EXPECT_EQ(text.size(), expected.bytes);
    EXPECT_EQ(sha256(text), expected.sha256);
    if (expected.sha256Before) {
        const std::string before = withoutNumbers(text);
        EXPECT_EQ(before.size(), expected.bytesBefore);
        EXPECT_EQ(sha256(before), expected.sha256Before);
    }
}

// Taken with `sha256sum` of the same output, from the code before the change. The
// CSV rows have since gained a method column (the second); without it, `cut -f1,3-`,
// they give the digests of before: 06a6654e... (1416500 bytes) and 653d9ae8....
// The JSON lines have since gained each result's number and the results by name;
// without them they are the bytes of before, which the test checks too.
INSTANTIATE_TEST_SUITE_P(
    Sample, BatchOutput,
    testing::Values(
        Expected {cli::Format::Csv, U'.', 1499737, "51740b46eeacd9ca2ca4b72d6bb51ed11e7912e2d7c7e83ffb3924323c51007c"},
        Expected {cli::Format::Csv, U',', 1499737, "cd62c51c519fe57c221160b5b39a03941a251f4e01ac1ef2a50ce8c699c4adbd"},
        Expected {cli::Format::Json, U'.', 42300901, "0385230e889b064e3ae6db7a848eeea4944b83e239743c6c721018fb9d2559a4",
                  34847567, "5c3540795b5b603edf880e53eb05e970fa1d40001e24b9a58f7c6475445e129e"},
        Expected {cli::Format::Json, U',', 42300901, "357f12e34965927eb5b9036bcbacf313b55425265a7c40967f25481ae9425565",
                  34847567, "4ca735149f39a7c8a145f5c99cab42b95c3dd24def061e727af9fec14c2f60a0"},
        Expected {cli::Format::Table, U'.', 22789954,
                  "1794977c803428e1869c02d48e6312ed64af72254703eee2c1d04e8a104b28ce"},
        Expected {cli::Format::Table, U',', 22789954,
                  "7c2769218bc239053d7fbeff60ecb89f4239710104008d6eaaef58b85d9337b5"}));

// Chunks are handed to the threads in turn and written back in order, however
// many threads there are: more than one turn round them, or none but the caller.
TEST(BatchOutputThreads, give_the_same_bytes_with_any_number_of_threads)
{
    for (const unsigned threads : {1U, 2U, 3U, 5U}) {
        SCOPED_TRACE(threads);
        const std::string text = batchOutput(cli::Format::Csv, U'.', threads);
        EXPECT_EQ(text.size(), 1499737U);
        EXPECT_EQ(sha256(text), "51740b46eeacd9ca2ca4b72d6bb51ed11e7912e2d7c7e83ffb3924323c51007c");
    }
}

// A CSV row copies the results as they are when none needs quotes; a text that
// does (never a number the core writes) is written as csv::appendField writes it.
TEST(CsvRow, quotes_a_result_exactly_as_the_csv_writer_does)
{
    struct Case {
        std::string_view text;
        char delimiter;
    };
    const Case cases[] = {
        {"12.5", ','}, {"12,5", ','}, {"12,5", ';'}, {"a;b", ';'}, {"say \"5\"", ','}, {" 5", ','},
        {"5 ", ';'},   {"a\nb", ','}, {"a\rb", ';'}, {"", ','},    {"-3E-5", ','},     {"ção", ';'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.delimiter);
        estimate::Sheet sheet;
        for (const cli::Shown &result : cli::shownResults())
            sheet.setText(result.field, "7");
        sheet.setText(estimate::Field::Fca, std::string(c.text));
        cli::Origin origin;
        origin.line = 2;
        origin.method = "Karner";
        std::string expected = "2";
        expected += c.delimiter;
        expected += "Karner";
        expected += c.delimiter;
        for (const cli::Shown &result : cli::shownResults()) {
            if (result.field != cli::shownResults().front().field)
                expected += c.delimiter;
            csv::appendField(expected, sheet.shown(result.field), c.delimiter);
        }
        expected += '\n';
        std::string row = "before\n";
        cli::appendCsvRow(row, sheet, c.delimiter, &origin);
        EXPECT_EQ(row, "before\n" + expected);
    }
}

} // namespace
