// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader and writer under the batch, the list and the history: lines as
// they come from a file or from memory, in chunks of any size; fields split and
// written back; what is not text, and what runs on without an end.

#include "csv/csv.h"
#include "csv/names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SeenLine {
    csv::Line::Kind kind;
    std::size_t number;
    std::string text;
    bool operator==(const SeenLine &) const = default;
};

// For a failure's message.
void PrintTo(const SeenLine &line, std::ostream *out)
{
    *out << "{kind " << int(line.kind) << ", line " << line.number << ", \"" << line.text << "\"}";
}

std::vector<SeenLine> linesOf(csv::LineReader &reader)
{
    std::vector<SeenLine> seen;
    csv::Line line;
    while (reader.next(line))
        seen.push_back({line.kind, line.number, std::string(line.text)});
    return seen;
}

// The same bytes through a file, read `chunk` bytes at a time.
std::vector<SeenLine> linesThroughFile(const std::string &bytes, std::size_t maxBytes, std::size_t chunk,
                                       std::size_t headBytes = 0)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::tmpfile(), &std::fclose);
    EXPECT_TRUE(file);
    if (!file)
        return {};
    // The first `headBytes` already taken from the file, as a reader that looked at them first has.
    const std::string_view head = std::string_view(bytes).substr(0, headBytes);
    std::fwrite(bytes.data() + head.size(), 1, bytes.size() - head.size(), file.get());
    std::rewind(file.get());
    csv::LineReader reader
        = headBytes ? csv::LineReader(head, file.get(), maxBytes, chunk) : csv::LineReader(file.get(), maxBytes, chunk);
    std::vector<SeenLine> seen = linesOf(reader);
    EXPECT_FALSE(reader.readFailed());
    return seen;
}

using Kind = csv::Line::Kind;

struct LinesCase {
    const char *name;
    std::string bytes;
    std::vector<SeenLine> lines;
};

} // namespace

// Every way a line ends, the byte order mark, a line over the limit and one that
// is not text, from memory and from a file in chunks of 1 to 7 bytes (a line end,
// a CR LF or a character split across two chunks), and after a head of any length
// taken from the file first.
TEST(CsvLines, are_the_same_from_memory_and_from_a_file_in_any_chunks)
{
    const std::vector<LinesCase> cases = {
        {"line ends of both kinds, none at the end",
         "a,b\nc;d\r\ne",
         {{Kind::Text, 1, "a,b"}, {Kind::Text, 2, "c;d"}, {Kind::Text, 3, "e"}}},
        {"blank lines are lines", "\n\r\nx\n", {{Kind::Text, 1, ""}, {Kind::Text, 2, ""}, {Kind::Text, 3, "x"}}},
        {"a byte order mark on the first line only",
         "\xEF\xBB\xBFname\n\xEF\xBB\xBFx\n",
         {{Kind::Text, 1, "name"}, {Kind::Text, 2, "\xEF\xBB\xBFx"}}},
        {"a line over the limit, and the next one read",
         "short\n0123456789abcdef\nafter\n",
         {{Kind::Text, 1, "short"}, {Kind::TooLong, 2, ""}, {Kind::Text, 3, "after"}}},
        {"a NUL", std::string("a\0b\nok\n", 7), {{Kind::NotText, 1, ""}, {Kind::Text, 2, "ok"}}},
        {"UTF-8 beyond ASCII", "Gest\xC3\xA3o,\xE2\x82\xAC\n", {{Kind::Text, 1, "Gest\xC3\xA3o,\xE2\x82\xAC"}}},
        {"a character cut short", "ab\xC3\n", {{Kind::NotText, 1, ""}}},
    };
    for (const LinesCase &c : cases) {
        SCOPED_TRACE(c.name);
        csv::LineReader fromMemory(c.bytes, 12);
        std::vector<SeenLine> seen = linesOf(fromMemory);
        // A NotText line keeps its text for the caller's message; only its kind counts here.
        for (SeenLine &line : seen)
            if (line.kind != Kind::Text)
                line.text.clear();
        EXPECT_EQ(seen, c.lines);
        for (std::size_t chunk = 1; chunk <= 7; ++chunk) {
            SCOPED_TRACE(chunk);
            std::vector<SeenLine> throughFile = linesThroughFile(c.bytes, 12, chunk);
            for (SeenLine &line : throughFile)
                if (line.kind != Kind::Text)
                    line.text.clear();
            EXPECT_EQ(throughFile, c.lines);
        }
        for (std::size_t head = 1; head <= c.bytes.size(); ++head) {
            SCOPED_TRACE("head " + std::to_string(head));
            std::vector<SeenLine> afterHead = linesThroughFile(c.bytes, 12, 3, head);
            for (SeenLine &line : afterHead)
                if (line.kind != Kind::Text)
                    line.text.clear();
            EXPECT_EQ(afterHead, c.lines);
        }
    }
}

TEST(CsvLines, name_the_first_byte_that_is_not_text_and_tell_utf16)
{
    csv::LineReader nul(std::string_view("ab\0c\n", 5));
    csv::Line line;
    ASSERT_TRUE(nul.next(line));
    EXPECT_EQ(line.kind, Kind::NotText);
    EXPECT_EQ(line.badByte, 2U);
    EXPECT_FALSE(line.utf16);

    // "name" as a spreadsheet saves it in UTF-16, little-endian with its mark.
    csv::LineReader utf16(std::string_view("\xFF\xFEn\0a\0m\0e\0\n\0", 12));
    ASSERT_TRUE(utf16.next(line));
    EXPECT_EQ(line.kind, Kind::NotText);
    EXPECT_TRUE(line.utf16);
}

// Input that never ends a line (a device, an endless pipe) stops the reading once
// a line runs maxSkippedBytes past the limit, instead of reading on for ever.
TEST(CsvLines, a_line_without_an_end_stops_the_reading)
{
    const std::string endless
        = "first\n" + std::string(csv::maxLineBytes + csv::maxSkippedBytes + 1024, 'x') + "\nlast\n";
    csv::LineReader reader(endless);
    csv::Line line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.text, "first");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.kind, Kind::TooLong);
    EXPECT_FALSE(reader.next(line)); // "last" is never reached
    EXPECT_TRUE(reader.abandoned());
    EXPECT_TRUE(reader.readFailed());
    EXPECT_EQ(reader.stopBytes(), csv::maxLineBytes + csv::maxSkippedBytes);
}

TEST(CsvFields, split_as_spreadsheets_save_them)
{
    struct Case {
        const char *line;
        char delimiter;
        std::vector<std::string> fields;
        csv::SplitError::Kind error;
        std::size_t column;
    };
    using E = csv::SplitError::Kind;
    const std::vector<Case> cases = {
        {"a,b,c", ',', {"a", "b", "c"}, E::None, 0},
        {"a;b,c", ';', {"a", "b,c"}, E::None, 0},
        {",,", ',', {"", "", ""}, E::None, 0},
        {"\"a,b\",c", ',', {"a,b", "c"}, E::None, 0},
        {"\"say \"\"hi\"\"\",x", ',', {"say \"hi\"", "x"}, E::None, 0},
        {"\"\"", ',', {""}, E::None, 0},
        {"a,\"open", ',', {}, E::UnclosedQuote, 2},
        {"\"a\"b,c", ',', {}, E::TextAfterQuote, 1},
        {"a,b\"c", ',', {}, E::StrayQuote, 2},
    };
    std::vector<std::string> fields;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const csv::SplitError error = csv::splitFields(c.line, c.delimiter, fields);
        EXPECT_EQ(error.kind, c.error);
        if (c.error == E::None)
            EXPECT_EQ(fields, c.fields);
        else
            EXPECT_EQ(error.column, c.column);
    }
}

// What appendField writes splits back into the same fields, whatever they hold.
TEST(CsvFields, written_then_split_give_the_same_fields)
{
    const std::vector<std::string> fields = {
        "plain", "with,comma", "with;semicolon", "with \"quotes\"", " spaced ", "", "trailing ", "\"", "Gest\xC3\xA3o"};
    for (const char delimiter : {',', ';'}) {
        SCOPED_TRACE(delimiter);
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i)
                line += delimiter;
            csv::appendField(line, fields[i], delimiter);
        }
        std::vector<std::string> back;
        ASSERT_FALSE(csv::splitFields(line, delimiter, back)) << line;
        // Spaces around a field are the writer's to keep: it quotes them.
        EXPECT_EQ(back, fields) << line;
    }
}

TEST(CsvFields, the_header_names_its_delimiter)
{
    EXPECT_EQ(csv::delimiterOf("project,method"), ',');
    EXPECT_EQ(csv::delimiterOf("project;method"), ';');
    EXPECT_EQ(csv::delimiterOf("project"), ',');
    EXPECT_EQ(csv::trimmed(" \t x y \t"), "x y");
}

TEST(Names, are_compared_with_case_and_the_accents_of_portuguese_aside)
{
    const struct {
        std::string_view typed;
        std::string_view folded;
    } cases[] = {
        {"  Método ", "metodo"},
        {"HORAS REAIS", "horas reais"},
        {"AÇÃO ÀS ÓTIMAS ÊNFASES ÜÍÕ", "acao as otimas enfases uio"},
        {"transações", "transacoes"},
        // Letters with no plain form stay as they are, and so does a lone lead byte.
        {"Straße×Æ", "straße×Æ"},
        {"x\xC3", "x\xC3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(csv::foldedName(c.typed), c.folded) << c.typed;
}

TEST(Names, a_misspelling_is_offered_the_one_name_it_most_likely_meant)
{
    const std::vector<std::string> columns {"project", "method", "actors-1", "actors-2", "actors-3",
                                            "F1",      "F2",     "T01",      "T02"};
    const struct {
        std::string_view typed;
        std::optional<std::string> meant;
    } cases[] = {
        {"actros-1", "actors-1"}, // two letters swapped
        {"Metod", "method"}, // one dropped, case aside
        {"cost", std::nullopt}, // three edits or more from any
        {"proj", "project"}, // the only one it begins
        {"actors", std::nullopt}, // begins three alike
        {"F9", std::nullopt}, // too short to guess
        {"T03", std::nullopt}, // one edit from two
    };
    for (const auto &c : cases)
        EXPECT_EQ(csv::closestName(c.typed, columns), c.meant) << c.typed;
}
