// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small CSV reader and writer, for batches of projects and, later, lists of
// actors and use cases: one record a line (no line breaks inside quotes), fields
// split by "," or ";", quoted fields with "" for a quote. Lines are read in chunks, and a line longer than the limit
// is passed over without being kept, so memory stays flat whatever the input.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// Longer lines are refused; a project's row is a few hundred bytes at most.
inline constexpr std::size_t maxLineBytes = std::size_t(16) * 1024;
// How much of a file is read at a time.
inline constexpr std::size_t chunkBytes = std::size_t(64) * 1024;
// A line past the limit is passed over up to its end; one that runs more than this
// past the limit stops the reading there (refused as too long, nothing after it
// read), so that an input without line ends (a device, an endless pipe) is not
// read forever.
inline constexpr std::size_t maxSkippedBytes = std::size_t(16) * 1024 * 1024;

// One line of the input, without its end ("\n" or "\r\n") and, on the first line,
// without a UTF-8 byte order mark.
struct Line {
    enum class Kind {
        Text, // `text` holds it
        TooLong, // over the limit: skipped up to its end (see maxSkippedBytes), `text` is empty
        NotText, // a NUL, another control character or bytes that are not UTF-8
    };
    Kind kind = Kind::Text;
    std::size_t number = 0; // from 1
    std::string_view text; // valid until the next call to next()
    std::size_t badByte = 0; // NotText: the offset of the first offending byte
    // NotText: the line looks like UTF-16 (looksUtf16): callers then name the
    // encoding rather than a byte.
    bool utf16 = false;
};

class LineReader
{
public:
    // Reads `file` (not closed here) or the bytes of `data`, which must outlive the reader.
    explicit LineReader(std::FILE *file, std::size_t maxBytes = maxLineBytes, std::size_t chunk = chunkBytes);
    explicit LineReader(std::string_view data, std::size_t maxBytes = maxLineBytes);
    // Reads `head`, bytes already taken from `file` to tell what it holds (and which
    // must outlive the reader), then the rest of `file`.
    LineReader(std::string_view head, std::FILE *file, std::size_t maxBytes, std::size_t chunk = chunkBytes);

    // The next line; false at the end of the input or when the file could not be read.
    bool next(Line &line);
    // Whether reading stopped on an error of the file, and its errno; a line that
    // runs maxSkippedBytes past the limit stops it too (EFBIG).
    bool readFailed() const { return failed; }
    // Whether reading stopped inside such a line, the last one given (TooLong).
    bool abandoned() const { return endless; }
    // How far a line runs before the reading stops inside it.
    std::size_t stopBytes() const { return maxBytes + maxSkippedBytes; }
    int readError() const { return error; }
    std::size_t lineCount() const { return number; }

private:
    bool refill();

    std::FILE *file = nullptr;
    std::size_t maxBytes;
    std::vector<char> buffer;
    std::string_view unread;
    std::string joined; // a line that spans two chunks
    std::size_t number = 0;
    bool failed = false;
    bool endless = false;
    int error = 0;
};

// Where the first byte that is not text stands (a NUL, a control character other
// than a tab, or bytes that are not UTF-8), or npos.
std::size_t firstNonText(std::string_view text);

// Whether a line that is not text is UTF-16, as a spreadsheet may save a CSV: the
// first line begins with FF FE or FE FF, or a third of the bytes or more are NULs,
// never two side by side.
bool looksUtf16(std::string_view text, bool firstLine);

// A cell without the spaces and tabs around it. Inline and by hand: the batch
// trims every cell, and find_first_not_of would search its set once a character.
inline std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Text typed or pasted (a name, a word, a number) without the blanks around it,
// line ends among them.
inline std::string_view trimmedText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The field delimiter a header line uses: ";" when it holds one, else ",".
char delimiterOf(std::string_view headerLine);

// What keeps a line from splitting, and in which column (from 1): callers word it
// in their own language.
struct SplitError {
    enum class Kind {
        None,
        UnclosedQuote, // a quote opens and the line ends
        TextAfterQuote, // something other than the delimiter follows the closing quote
        StrayQuote, // a quote inside a field that is not quoted
    };
    Kind kind = Kind::None;
    std::size_t column = 0;
    explicit operator bool() const { return kind != Kind::None; }
};

// Splits a line into fields, unquoted; `fields` is reused.
SplitError splitFields(std::string_view line, char delimiter, std::vector<std::string> &fields);
// The same, returning an empty string or what is wrong with the line in English,
// naming the column by its position.
std::string split(std::string_view line, char delimiter, std::vector<std::string> &fields);

// Appends a field, quoted when it holds the delimiter, a quote, a line break or
// spaces at either end.
void appendField(std::string &out, std::string_view text, char delimiter);
// Appends a field of free text (a name), which a spreadsheet must never run as a
// formula: text that begins like one is written quoted, after a "'".
void appendTextField(std::string &out, std::string_view text, char delimiter);

} // namespace csv
