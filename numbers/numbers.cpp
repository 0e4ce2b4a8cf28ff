#include "numbers/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>

namespace numbers {

namespace {

[[noreturn]] void failInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void failDecimal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void skipBlanks(std::string_view &s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
}

// Removes and returns the leading run of characters accepted by `accept`.
template <typename Pred> std::string_view takeWhile(std::string_view &s, Pred accept)
{
    std::size_t n = 0;
    while (n < s.size() && accept(s[n]))
        ++n;
    std::string_view taken = s.substr(0, n);
    s.remove_prefix(n);
    return taken;
}

bool takePrefix(std::string_view &s, std::string_view prefix)
{
    if (!s.starts_with(prefix))
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Returns true for "-", false for "+" or no sign.
bool takeSign(std::string_view &s)
{
    if (takePrefix(s, "-"))
        return true;
    takePrefix(s, "+");
    return false;
}

std::string utf8(char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD; // not a character: write the replacement character instead
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// libstdc++'s from_chars reports underflow like overflow and drops the value.
// glibc's strtold is correctly rounded for tiny values too; an explicit "C"
// locale keeps it independent of the user's locale.
long double readOutOfRange(const std::string &normalised)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return strtold_l(normalised.c_str(), nullptr, cLocale);
}

} // namespace

std::string integerText(std::int32_t value)
{
    std::array<char, 16> buf;
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec; // 16 characters always suffice for an int32
    return std::string(buf.data(), end);
}

std::int32_t readInteger(std::string_view text)
{
    std::string_view rest = text;
    skipBlanks(rest);
    const bool negative = takeSign(rest);

    const bool hex = takePrefix(rest, "$") || takePrefix(rest, "0x") || takePrefix(rest, "0X") || takePrefix(rest, "x")
        || takePrefix(rest, "X");
    const std::string_view digits = hex ? takeWhile(rest, isHexDigit) : takeWhile(rest, isDigit);
    if (digits.empty() || !rest.empty())
        failInteger(text);

    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
    if (ec != std::errc {} || end != digits.data() + digits.size())
        failInteger(text);

    if (hex) {
        // A hexadecimal number is a bit pattern: $FFFFFFFF is -1, and "-" wraps.
        if (magnitude > 0xFFFFFFFFu)
            failInteger(text);
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit)
        failInteger(text);
    return static_cast<std::int32_t>(negative ? 0u - static_cast<std::uint32_t>(magnitude)
                                              : static_cast<std::uint32_t>(magnitude));
}

std::string decimalText(long double value, char32_t separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // 18 significant digits first, then cut to 15 half-up: two roundings on
    // purpose, so a 16th digit produced by the first rounding counts.
    std::array<char, 64> buf;
    auto [end, ec]
        = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific, 17);
    (void)ec; // "d.<17 digits>e+dddd" fits easily
    const std::string_view sci(buf.data(), end - buf.data());

    std::string digits;
    digits += sci[0];
    digits += sci.substr(2, 17);
    std::string_view expText = sci.substr(sci.find('e') + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    int exponent = 0; // value = 0.d1d2... * 10^exponent
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    exponent += 1;

    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1'); // not = "1": GCC 12 at -O3 warns falsely of overlap (-Wrestrict)
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    const std::string sep = utf8(separator);
    std::string out = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent > 0) {
            const auto whole = static_cast<std::size_t>(exponent);
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += sep;
                out += digits.substr(whole);
            }
        } else {
            out += "0";
            out += sep;
            out.append(static_cast<std::size_t>(-exponent), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += "E";
        out += integerText(exponent - 1);
    }
    return out;
}

long double readDecimal(std::string_view text, char32_t separator)
{
    // Check the whole grammar before converting anything, so from_chars never
    // sees forms we do not accept (inf, nan, hex floats).
    std::string_view rest = text;
    skipBlanks(rest);
    const bool negative = takeSign(rest);
    const std::string_view whole = takeWhile(rest, isDigit);
    const bool hasSeparator = takePrefix(rest, utf8(separator));
    const std::string_view fraction = hasSeparator ? takeWhile(rest, isDigit) : std::string_view {};
    if (whole.empty() && !hasSeparator)
        failDecimal(text);
    std::string_view expSign, expDigits;
    if (takePrefix(rest, "E") || takePrefix(rest, "e")) {
        expSign = rest.starts_with('+') || rest.starts_with('-') ? rest.substr(0, 1) : "";
        rest.remove_prefix(expSign.size());
        expDigits = takeWhile(rest, isDigit);
    }
    skipBlanks(rest);
    if (!rest.empty())
        failDecimal(text);

    std::string normalised = whole.empty() ? "0" : std::string(whole);
    if (!fraction.empty())
        normalised.append(".").append(fraction);
    if (!expDigits.empty()) // an exponent without digits counts as zero
        normalised.append("e").append(expSign).append(expDigits);

    long double magnitude = 0;
    const char *last = normalised.data() + normalised.size();
    auto [end, ec] = std::from_chars(normalised.data(), last, magnitude);
    if (ec == std::errc::result_out_of_range) {
        magnitude = readOutOfRange(normalised);
        if (std::isinf(magnitude))
            failDecimal(text);
    } else if (ec != std::errc {} || end != last) {
        failDecimal(text);
    }
    return negative ? -magnitude : magnitude;
}

std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t wrapNeg(std::int32_t a)
{
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

} // namespace numbers
