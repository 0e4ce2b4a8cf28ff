// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/spreadsheet.h"

#include <array>

namespace csv {

namespace {

constexpr std::string_view formulaSigns = "=+-@";

// The blanks outside ASCII that a spreadsheet may trim, in UTF-8: no-break space,
// next line, ogham space, the spaces from en quad to zero width, line and paragraph
// separators, narrow no-break, medium mathematical, ideographic, and the byte order
// mark.
constexpr std::array<std::string_view, 21> wideBlanks {
    "\xC2\xA0",     "\xC2\x85",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\x8B", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"};

// The length of the blank or quote `text` begins with, 0 when it begins otherwise.
std::size_t leadingBlank(std::string_view text)
{
    if (std::string_view(" \t\n\v\f\r\"").find(text.front()) != std::string_view::npos)
        return 1;
    if (static_cast<unsigned char>(text.front()) < 0x80)
        return 0;
    for (const std::string_view blank : wideBlanks)
        if (text.starts_with(blank))
            return blank.size();
    return 0;
}

} // namespace

bool startsAsFormula(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.front() == '\t' || text.front() == '\r')
        return true;
    while (!text.empty()) {
        const std::size_t blank = leadingBlank(text);
        if (!blank)
            return formulaSigns.find(text.front()) != std::string_view::npos;
        text.remove_prefix(blank);
    }
    return false;
}

} // namespace csv
