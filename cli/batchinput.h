// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A batch file cut into blocks of whole lines, for the threads that parse them:
// cutting only looks for line ends, so one thread keeps many fed. A record is one
// line (csv/csv.h reads no line break inside quotes), so every line end is a cut
// the rows can take. A line longer than the limit is kept only to just past it,
// enough to be refused as csv::LineReader refuses it, so memory stays flat.

#include "csv/csv.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

class BatchInput
{
public:
    // Reads `file` (not closed here) or the bytes of `data`, which must outlive the reader.
    explicit BatchInput(std::FILE *file, std::size_t maxBytes = csv::maxLineBytes);
    explicit BatchInput(std::string_view data, std::size_t maxBytes = csv::maxLineBytes);

    // Replaces `block` with the next lines, whole, about `size` bytes of them (fewer
    // at the end, more when a line needs it), and sets `lines` to their count; the
    // last line of the input may lack its "\n". False when nothing is left.
    bool next(std::string &block, std::size_t size, std::size_t &lines);
    // Whether the input is known to hold nothing more.
    bool atEnd() const { return ended && rest.empty(); }
    // Whether reading stopped on an error of the file, or because a line ran
    // csv::maxSkippedBytes past the limit (abandoned(), EFBIG).
    bool readFailed() const { return failed; }
    bool abandoned() const { return endless; }
    int readError() const { return error; }
    std::size_t lineLimit() const { return maxBytes; }

    // One line of a block, without its "\n", as csv::LineReader gives it: its end
    // and, on line 1, a byte order mark dropped; too long or not text.
    static csv::Line lineOf(std::string_view raw, std::size_t number, std::size_t maxBytes);

private:
    std::size_t read(char *into, std::size_t size);
    void cutLongLines(std::string &block, std::size_t from, std::size_t &lines);

    std::FILE *file = nullptr;
    std::string_view data;
    std::size_t maxBytes;
    std::string rest; // the start of a line that the last block did not end
    std::size_t unfinished = 0; // where the line that no "\n" ended yet starts in the block
    bool skipping = false; // inside a line too long to keep, past what is kept
    std::size_t skippedBytes = 0; // of that line, passed over
    bool endless = false;
    bool ended = false;
    bool failed = false;
    int error = 0;
};

// Calls `take` with each line of a block read by BatchInput (without its "\n").
template <class Take> void forEachLine(std::string_view block, Take take)
{
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        if (end == std::string_view::npos) {
            take(block);
            return;
        }
        take(block.substr(0, end));
        block.remove_prefix(end + 1);
    }
}

} // namespace cli
