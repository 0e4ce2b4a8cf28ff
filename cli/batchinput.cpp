// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batchinput.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace cli {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Once a block holds `size` bytes and still ends inside a line, the line is read
// this much at a time.
constexpr std::size_t lineReadBytes = 4096;

// Whether every byte is printable ASCII (0x20 to 0x7F), as nearly every row is,
// eight bytes at a time; any other line goes to csv::firstNonText, which alone
// says what is wrong with it.
bool printableAscii(std::string_view text)
{
    constexpr std::uint64_t highBits = 0x8080808080808080U;
    constexpr std::uint64_t spaces = 0x2020202020202020U;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if ((word | ((word - spaces) & ~word)) & highBits)
            return false;
    }
    for (; at < text.size(); ++at)
        if (static_cast<unsigned char>(text[at]) < 0x20 || static_cast<unsigned char>(text[at]) >= 0x80)
            return false;
    return true;
}

} // namespace

BatchInput::BatchInput(std::FILE *file, std::size_t maxBytes)
    : file(file)
    , maxBytes(maxBytes)
{ }

BatchInput::BatchInput(std::string_view data, std::size_t maxBytes)
    : data(data)
    , maxBytes(maxBytes)
{ }

std::size_t BatchInput::read(char *into, std::size_t size)
{
    if (!file) {
        const std::size_t got = std::min(size, data.size());
        std::memcpy(into, data.data(), got);
        data.remove_prefix(got);
        return got;
    }
    if (failed)
        return 0;
    const std::size_t got = std::fread(into, 1, size, file);
    if (got == 0 && std::ferror(file)) {
        failed = true;
        error = errno;
    }
    return got;
}

// Counts the lines that end in block[from...], and cuts each line longer than the
// limit to maxBytes + 2 bytes: still too long (a "\r" before the "\n" does not
// count), and no longer than that in memory.
void BatchInput::cutLongLines(std::string &block, std::size_t from, std::size_t &lines)
{
    std::size_t lineStart = unfinished;
    std::size_t at = from;
    for (;;) {
        const std::size_t newline = block.find('\n', at);
        const bool found = newline != std::string::npos;
        std::size_t end = found ? newline : block.size();
        if (skipping) {
            skippedBytes += end - at;
            block.erase(at, end - at);
            end = at;
        } else if (end - lineStart > maxBytes + 1) {
            const std::size_t keep = lineStart + maxBytes + 2;
            skippedBytes = end - keep;
            block.erase(keep, end - keep);
            end = keep;
            skipping = true;
        }
        if (skipping && skippedBytes >= csv::maxSkippedBytes) {
            // As csv::LineReader: the line is given as it is kept, and nothing after it is read.
            block.resize(end);
            endless = true;
            failed = true;
            error = EFBIG;
            ended = true;
            unfinished = lineStart;
            return;
        }
        if (!found) {
            unfinished = lineStart;
            return;
        }
        skipping = false;
        ++lines;
        lineStart = end + 1;
        at = lineStart;
    }
}

bool BatchInput::next(std::string &block, std::size_t size, std::size_t &lines)
{
    size = std::max<std::size_t>(size, 1);
    lines = 0;
    block.assign(rest);
    rest.clear();
    unfinished = 0; // `rest` is the start of one line
    while (!ended && !(unfinished > 0 && block.size() >= size)) {
        const std::size_t old = block.size();
        const std::size_t want = size > old ? size - old : std::min(size, lineReadBytes);
        block.resize(old + want);
        const std::size_t got = read(block.data() + old, want);
        block.resize(old + got);
        if (got == 0)
            ended = true;
        else
            cutLongLines(block, old, lines);
    }
    if (ended) {
        if (unfinished < block.size())
            ++lines; // the last line, without its "\n"
    } else {
        rest.assign(block, unfinished);
        block.resize(unfinished);
    }
    return !block.empty();
}

csv::Line BatchInput::lineOf(std::string_view raw, std::size_t number, std::size_t maxBytes)
{
    csv::Line line;
    line.number = number;
    const bool tooLong = raw.size() > maxBytes + 1;
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    if (number == 1 && raw.starts_with(byteOrderMark))
        raw.remove_prefix(byteOrderMark.size());
    if (tooLong || raw.size() > maxBytes) {
        line.kind = csv::Line::Kind::TooLong;
    } else if (const std::size_t bad = printableAscii(raw) ? std::string_view::npos : csv::firstNonText(raw);
               bad != std::string_view::npos) {
        line.kind = csv::Line::Kind::NotText;
        line.badByte = bad;
        line.utf16 = csv::looksUtf16(raw, number == 1);
    } else {
        line.text = raw;
    }
    return line;
}

} // namespace cli
