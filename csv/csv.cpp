// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/csv.h"

#include "csv/spreadsheet.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace csv {

namespace {

// Reads CSV text line by line and writes single fields back. `LineReader::next` cuts lines from
// the chunks `refill` brings in, strips the line ending and a leading byte order mark, and passes
// on as text only what `firstNonText` accepts as UTF-8 within the size limit. A header line's text
// tells `delimiterOf` the separator, which `splitFields` then cuts by; `split` wraps it to put its
// errors into words. Lines are cut before quotes are looked at, so a quoted field cannot run over
// a line break.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

// A chunk of 0 is raised to 1, since `fread` into an empty buffer returns 0, which `refill` takes
// for the end of the file.
LineReader::LineReader(std::FILE *file, std::size_t maxBytes, std::size_t chunk)
    : file(file)
    , maxBytes(maxBytes)
    , buffer(std::max<std::size_t>(chunk, 1))
{ }

LineReader::LineReader(std::string_view data, std::size_t maxBytes)
    : maxBytes(maxBytes)
    , unread(data)
{ }

// The bytes of `head` are served first and `refill` goes on from where `file` stands, so a line
// may begin in one and end in the other.
LineReader::LineReader(std::string_view head, std::FILE *file, std::size_t maxBytes, std::size_t chunk)
    : file(file)
    , maxBytes(maxBytes)
    , buffer(std::max<std::size_t>(chunk, 1))
    , unread(head)
{ }

bool LineReader::refill()
{
    if (!file || failed)
        return false;
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    if (got == 0) {
        failed = std::ferror(file) != 0;
        error = failed ? errno : 0;
        return false;
    }
    unread = std::string_view(buffer.data(), got);
    return true;
}

// The text handed out views `buffer`, the caller's data or `joined`, so it holds only until the
// next call.
bool LineReader::next(Line &line)
{
    if (unread.empty() && !refill())
        return false;
    joined.clear();
    bool tooLong = false;
    bool spans = false; // the line is (partly) in `joined`
    std::size_t length = 0; // of the line so far
    std::string_view text;
    for (;;) {
        const void *end = std::memchr(unread.data(), '\n', unread.size());
        const std::size_t take = end ? std::size_t(static_cast<const char *>(end) - unread.data()) : unread.size();
        if (!tooLong) {
            if (joined.size() + take > maxBytes + 1) { // + 1: a "\r" before the "\n" does not count
                // The kept bytes are dropped but the loop goes on to the newline, so memory stays
                // bounded and the next call starts on a fresh line.
                tooLong = true;
                joined.clear();
                joined.shrink_to_fit();
            } else if (end && !spans) {
                text = unread.substr(0, take); // the whole line lies in this chunk: no copy
            } else {
                joined.append(unread.data(), take);
                spans = true;
            }
        }
        length += take;
        // Bounds the skipping too: input with no newline in sight ends as a failed read instead of
        // running on for ever.
        if (length > maxBytes + 1 + maxSkippedBytes) {
            endless = true;
            failed = true;
            error = EFBIG;
            unread = {};
            break;
        }
        unread.remove_prefix(end ? take + 1 : take);
        if (end || !refill())
            break;
    }
    // Viewed only now, as each append may move the storage of `joined`.
    if (spans)
        text = joined;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);

    line = Line {};
    line.number = ++number;
    if (number == 1 && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (tooLong || text.size() > maxBytes) {
        line.kind = Line::Kind::TooLong;
    } else if (const std::size_t bad = firstNonText(text); bad != std::string_view::npos) {
        line.kind = Line::Kind::NotText;
        line.badByte = bad;
        line.utf16 = looksUtf16(text, number == 1);
    } else {
        line.text = text;
    }
    return true;
}

bool looksUtf16(std::string_view text, bool firstLine)
{
    if (firstLine && (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")))
        return true;
    // NULs between the characters of ASCII text: every other byte of UTF-16.
    std::size_t nuls = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\0')
            continue;
        // Two NULs in a row point to binary data rather than ASCII text in UTF-16.
        if (i > 0 && text[i - 1] == '\0')
            return false;
        ++nuls;
    }
    // A third, not half, leaves room for characters without a zero byte: 61 00 62 00 AC 20 has 2
    // NULs in 6 bytes and passes.
    return nuls > 0 && nuls * 3 >= text.size();
}

// Returns the offset where the first bad sequence begins, not that of the byte that breaks it, or
// `npos`. Control characters other than tab count as bad.
std::size_t firstNonText(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t')
                return i;
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t least = 0; // the smallest code point that needs this length
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            least = 0x10000;
        } else {
            return i;
        }
        if (size - i < length)
            return i;
        // Keeps the lead byte's payload bits: for E2 82 AC, E2 & 0F gives 2, and the two bytes
        // after it bring the code point to 20AC.
        char32_t cp = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if (!isContinuation(bytes[i + k]))
                return i;
            cp = cp << 6 | (bytes[i + k] & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, under 800), values past Unicode's end and
        // surrogates.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

char delimiterOf(std::string_view headerLine)
{
    return headerLine.find(';') != std::string_view::npos ? ';' : ',';
}

// Strings already in `fields` are overwritten so their storage is reused, and `resize` drops what
// a longer line left. An error's column counts from 1, as `count` already includes the field at
// fault. With ';' the line `a; "b;c" ;` gives a, b;c and an empty third field; an empty line gives
// one empty field.
SplitError splitFields(std::string_view line, char delimiter, std::vector<std::string> &fields)
{
    std::size_t count = 0;
    const auto field = [&]() -> std::string & {
        if (fields.size() <= count)
            fields.emplace_back();
        std::string &f = fields[count++];
        f.clear();
        return f;
    };
    std::size_t i = 0;
    for (;;) {
        std::string &out = field();
        std::size_t start = i;
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) {
                    fields.resize(count);
                    return {SplitError::Kind::UnclosedQuote, count};
                }
                out.append(line.substr(i, quote - i));
                i = quote + 1;
                if (i < line.size() && line[i] == '"') {
                    out += '"';
                    ++i;
                } else {
                    break;
                }
            }
            while (i < line.size() && line[i] == ' ')
                ++i;
            if (i < line.size() && line[i] != delimiter) {
                fields.resize(count);
                return {SplitError::Kind::TextAfterQuote, count};
            }
        } else {
            // Goes back over the skipped spaces: they are dropped only around quotes, and an
            // unquoted field keeps them.
            i = start;
            const std::size_t end = std::min(line.find(delimiter, i), line.size());
            const std::string_view text = line.substr(i, end - i);
            if (text.find('"') != std::string_view::npos) {
                fields.resize(count);
                return {SplitError::Kind::StrayQuote, count};
            }
            out.assign(text);
            i = end;
        }
        if (i >= line.size())
            break;
        ++i; // the delimiter
    }
    fields.resize(count);
    return {};
}

std::string split(std::string_view line, char delimiter, std::vector<std::string> &fields)
{
    const SplitError error = splitFields(line, delimiter, fields);
    const std::string column = "column " + std::to_string(error.column);
    switch (error.kind) {
    case SplitError::Kind::None:
        break;
    case SplitError::Kind::UnclosedQuote:
        return column + " opens a quote that the line does not close";
    case SplitError::Kind::TextAfterQuote:
        return column + " has text after its closing quote";
    case SplitError::Kind::StrayQuote:
        return column + " holds a quote but is not quoted";
    }
    return {};
}

namespace {

void appendQuoted(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

void appendField(std::string &out, std::string_view text, char delimiter)
{
    const bool quoted
        = std::any_of(text.begin(), text.end(),
                      [delimiter](char c) { return c == delimiter || c == '"' || c == '\n' || c == '\r'; })
        || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (quoted)
        appendQuoted(out, text);
    else
        out.append(text);
}

// A text flagged as a formula gets a leading apostrophe and is quoted in any case; `splitFields`
// leaves that apostrophe in when the field is read back.
void appendTextField(std::string &out, std::string_view text, char delimiter)
{
    if (!csv::startsAsFormula(text)) {
        appendField(out, text, delimiter);
        return;
    }
    appendQuoted(out, "'" + std::string(text));
}

} // namespace csv
