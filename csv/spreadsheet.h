// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that goes into a spreadsheet cell (a CSV file, the clipboard's summary):
// a spreadsheet runs a cell that begins like a formula, so a name must not.

#include <string_view>

namespace csv {

// Whether a spreadsheet would take `text` as a formula: it begins with "=", "+",
// "-", "@", a tab or a carriage return, or with one of "=+-@" once the blanks a
// spreadsheet trims (spaces, line breaks, the no-break and wide spaces) and the
// double quotes a pasted table reads as quoting are passed. Such text is written
// with a leading "'", which every spreadsheet reads as "this is text". Only for
// text: numbers are written as they are, "-5" included.
bool startsAsFormula(std::string_view text);

} // namespace csv
