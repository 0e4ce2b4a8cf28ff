// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Number text and arithmetic for the calculator: how integers and extended
// values are read from and written to the fields, and the 32-bit wrap-around
// arithmetic the panels use for their counts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits >= 64,
              "numbers: long double must be the 80-bit extended type (64-bit significand); "
              "the calculator's results depend on that precision");

namespace numbers {

// Thrown when a field's text is not a number; what() names the text as typed.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A number's text in a buffer of its own, for a caller that copies it where it
// goes (a result field) without making a std::string of it first.
struct NumberText {
    std::array<char, 64> chars; // the longest text, scientific with a 4-byte separator, is 27
    std::size_t size = 0;
    std::string_view view() const { return {chars.data(), size}; }
};

// "-5", "0", "-2147483648": no grouping, no padding.
std::string integerText(std::int32_t value);
NumberText integerChars(std::int32_t value);

// Leading spaces, an optional sign, then decimal digits or a hexadecimal
// 32-bit pattern introduced by "$", "x", "X", "0x" or "0X"; nothing after.
std::int32_t readInteger(std::string_view text);

// At most 15 significant digits; fixed notation for 0.0001 <= |value| < 1e15,
// otherwise scientific ("5E-5"). The separator is written as UTF-8.
std::string decimalText(long double value, char32_t separator);
NumberText decimalChars(long double value, char32_t separator);

// Fixed notation with `decimals` places, rounded to the nearest (std::to_chars):
// for figures a person reads rather than computes with, such as days of work.
// Never "-0,0". Empty for a value that is not finite.
std::string roundedText(long double value, int decimals, char32_t separator);

// roundedText with the whole part's digits in threes, as money is written:
// "340.459,07" under ",", "340,459.07" under ".". The mark between the threes is
// groupMark(separator).
std::string groupedText(long double value, int decimals, char32_t separator);
// "." under a "," separator, "," under any other.
char32_t groupMark(char32_t separator);

// Spaces around, optional sign, digits with an optional separator, an optional
// exponent. Too large fails; too small gives zero or the nearest tiny value.
long double readDecimal(std::string_view text, char32_t separator);
// A text the calculator shows, read back: none when it is empty or does not read
// under `separator` (written under another, until calculated again).
std::optional<long double> shownValue(std::string_view text, char32_t separator);

// A number a reader could take two ways: a sign, one to three digits (not a lone
// 0), one "." or ",", exactly three digits, nothing else but blanks around it:
// "2,000", "1.500", "-12,345". With the mark grouping thousands it is 2000; as a
// decimal separator, 2. Whichever mark a convention uses for its decimals ("." too:
// "2.000" is two thousand to a Portuguese reader), such a text is not to be read
// as a number. `grouped` and `decimal` write each reading so that it can be read
// only one way: "2000" and "2,0" for "2,000"; "1500" and "1.5" for "1.500";
// "12345" and "12,3450" for "12,345".
struct TwoReadings {
    std::string grouped;
    std::string decimal;
};
std::optional<TwoReadings> twoReadings(std::string_view text);

// The same two conversions as the standard library alone does them (std::to_chars
// with 18 digits, std::from_chars), as they were first written. decimalText and
// readDecimal compute the values the calculator produces by exact integer
// arithmetic of their own, checked against these over every such value
// (tests/tools/conversions_check.cpp), and leave every other value to them.
namespace reference {
std::string decimalText(long double value, char32_t separator);
long double readDecimal(std::string_view text, char32_t separator);
} // namespace reference

// Two's complement wrap-around, as 32-bit hardware would do it.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b);
std::int32_t wrapMul(std::int32_t a, std::int32_t b);
std::int32_t wrapNeg(std::int32_t a);

} // namespace numbers
