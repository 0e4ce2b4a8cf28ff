/*
 * Tests a text's first character against those that open a spreadsheet formula.
 */
#include "estimate/spreadsheet.h"

namespace estimate {

bool startsAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

} // namespace estimate
