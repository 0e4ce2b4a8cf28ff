// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a spreadsheet makes of a cell, for the targets that check the cells written.

#include <string_view>

// Whether a spreadsheet would run the cell as a formula: it starts with a tab or
// CR, or with = + - @ once blanks (ASCII, Unicode's spaces and line separators,
// the byte order mark) and double quotes are passed. Written from the list of
// Unicode's space separators, not from the guard's own table.
inline bool runsAsFormula(std::string_view cell)
{
    if (cell.starts_with('\t') || cell.starts_with('\r'))
        return true;
    static constexpr std::string_view blanks[]
        = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\"",     "\xC2\x85", "\u00A0", "\u1680",
           "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",   "\u2008", "\u2009",
           "\u200A", "\u200B", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};
    for (bool passed = true; passed && !cell.empty();) {
        passed = false;
        for (const std::string_view blank : blanks)
            if (cell.starts_with(blank)) {
                cell.remove_prefix(blank.size());
                passed = true;
                break;
            }
    }
    return !cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos;
}
