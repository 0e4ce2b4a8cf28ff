/*
 * Only the first character is tested, and empty text gives false.
 */
#include "csv/spreadsheet.h"

namespace csv {

bool startsAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

} // namespace csv
