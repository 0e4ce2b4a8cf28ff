// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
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
    return std::string(integerChars(value).view());
}

NumberText integerChars(std::int32_t value)
{
    NumberText text;
    auto [end, ec] = std::to_chars(text.chars.data(), text.chars.data() + text.chars.size(), value);
    (void)ec; // 11 characters always suffice for an int32
    text.size = std::size_t(end - text.chars.data());
    return text;
}

std::int32_t readInteger(std::string_view text)
{
    // The texts the calculator writes ("-5", "4038"): a sign and at most 9 digits,
    // read in one pass; anything else takes the full grammar below.
    if (!text.empty()) {
        const bool negative = text.front() == '-';
        const std::size_t first = negative || text.front() == '+' ? 1 : 0;
        if (text.size() > first && text.size() - first <= 9) {
            std::int32_t magnitude = 0;
            std::size_t i = first;
            for (; i < text.size() && isDigit(text[i]); ++i)
                magnitude = magnitude * 10 + (text[i] - '0');
            if (i == text.size())
                return negative ? -magnitude : magnitude;
        }
    }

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

namespace reference {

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

} // namespace reference

namespace {

// 5^0..5^27: every one below 2^63, so a 64-bit significand times one fits in 128 bits.
constexpr auto powersOfFive = [] {
    std::array<std::uint64_t, 28> powers {};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

// 10^0..10^27, each exact in the 64-bit significand (5^27 < 2^64).
const auto powersOfTen = [] {
    std::array<long double, 28> powers {};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::uint64_t tenTo(int n)
{
    std::uint64_t power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// The separator as UTF-8 into `out`, as utf8() writes it; returns its length.
std::size_t encodeSeparator(char32_t cp, char *out)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// decimalText for values whose text has fixed notation (1e-4 <= |value| < 1e15),
// written into `out`; returns the length, or 0 to leave the value to the reference.
// The 18 digits are those printf gives (nearest, ties to even), from the exact
// product of the significand and a power of five.
std::size_t fixedDecimalText(long double value, char32_t separator, char *out)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || !(significand >> 63))
        return 0; // zero, subnormal, infinite, not a number, or not normalised
    const int binaryExponent = biased - 16383; // 2^binaryExponent <= |value| < 2^(binaryExponent + 1)
    char *at = out;
    if (signAndExponent & 0x8000)
        *at++ = '-';

    // A whole number or a half below 2^46 (< 10^14) has at most 15 digits: its text
    // is exact, the whole part and maybe ".5". Most of the calculator's texts are.
    if (binaryExponent >= -1 && binaryExponent < 46 && std::countr_zero(significand) >= 62 - binaryExponent) {
        const std::uint64_t halves = significand >> (62 - binaryExponent);
        at = std::to_chars(at, out + 32, halves >> 1).ptr;
        if (halves & 1) {
            at += encodeSeparator(separator, at);
            *at++ = '5';
        }
        return std::size_t(at - out);
    }

    // About floor(binaryExponent * log10(2)), corrected below until 18 digits come out.
    int decimalExponent = (binaryExponent * 78913) >> 18;

    constexpr std::uint64_t tenTo17 = tenTo(17), tenTo18 = tenTo(18);
    std::uint64_t digits = 0; // the 18 significant digits, in [10^17, 10^18)
    for (;;) {
        const int scale = 17 - decimalExponent; // |value| * 10^scale has 18 digits before the point
        if (scale < 0 || scale >= int(powersOfFive.size()))
            return 0;
        // |value| * 10^scale = significand * 5^scale * 2^-shift, exactly.
        const unsigned __int128 product
            = static_cast<unsigned __int128>(significand) * powersOfFive[std::size_t(scale)];
        const int shift = 63 - binaryExponent - scale;
        if (shift <= 0 || shift >= 128)
            return 0;
        const unsigned __int128 whole = product >> shift;
        if (whole >= tenTo18) {
            ++decimalExponent;
            continue;
        }
        digits = static_cast<std::uint64_t>(whole);
        if (digits < tenTo17) {
            --decimalExponent;
            continue;
        }
        const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (digits & 1)))
            ++digits;
        if (digits == tenTo18) {
            digits = tenTo17;
            ++decimalExponent;
        }
        break;
    }

    // Cut to 15 digits half-up on the 16th, as the reference does with the text.
    int exponent = decimalExponent + 1; // |value| = 0.d1d2... * 10^exponent
    std::uint64_t kept = digits / 1000 + ((digits / 100) % 10 >= 5 ? 1 : 0);
    int count = 15;
    if (kept == tenTo(15)) {
        kept = tenTo(14);
        ++exponent;
    }
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    if (exponent < -3 || exponent > 15)
        return 0; // scientific notation: the reference writes it

    char text[15];
    for (int i = count - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    if (exponent > 0) {
        if (count <= exponent) {
            at = std::copy(text, text + count, at);
            at = std::fill_n(at, exponent - count, '0');
        } else {
            at = std::copy(text, text + exponent, at);
            at += encodeSeparator(separator, at);
            at = std::copy(text + exponent, text + count, at);
        }
    } else {
        *at++ = '0';
        at += encodeSeparator(separator, at);
        at = std::fill_n(at, -exponent, '0');
        at = std::copy(text, text + count, at);
    }
    return std::size_t(at - out);
}

} // namespace

std::string roundedText(long double value, int decimals, char32_t separator)
{
    if (!std::isfinite(value))
        return {};
    std::array<char, 5000> buffer; // the largest long double, in full, fits
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string text(buffer.data(), end);
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, utf8(separator));
    return text;
}

char32_t groupMark(char32_t separator)
{
    return separator == U',' ? U'.' : U',';
}

std::string groupedText(long double value, int decimals, char32_t separator)
{
    std::string text = roundedText(value, decimals, separator);
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    const std::string mark = utf8(groupMark(separator));
    for (std::size_t at = end; at > start + 3; at -= 3)
        text.insert(at - 3, mark);
    return text;
}

std::optional<long double> shownValue(std::string_view text, char32_t separator)
{
    if (text.empty())
        return std::nullopt;
    try {
        return readDecimal(text, separator);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

std::string decimalText(long double value, char32_t separator)
{
    return std::string(decimalChars(value, separator).view());
}

NumberText decimalChars(long double value, char32_t separator)
{
    NumberText text;
    if (value == 0) {
        text.chars[0] = '0';
        text.size = 1;
    } else if (const std::size_t length = fixedDecimalText(value, separator, text.chars.data())) {
        text.size = length; // at most 35: a sign, 15 digits, 15 zeros, a separator of 4 bytes
    } else {
        const std::string scientific = reference::decimalText(value, separator);
        if (scientific.size() > text.chars.size())
            throw std::logic_error("numbers: a decimal text longer than its buffer");
        text.size = scientific.size();
        std::copy_n(scientific.data(), text.size, text.chars.data());
    }
    return text;
}

namespace {

// digits / 10^decimals for digits < 2^64 and decimals <= 27: both are exact in the
// 64-bit significand, so one division rounds once, to the nearest, as from_chars
// does (Clinger's fast path).
long double exactDecimal(std::uint64_t digits, std::size_t decimals, bool negative)
{
    long double magnitude = static_cast<long double>(digits);
    if (decimals)
        magnitude /= powersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

} // namespace

long double readDecimal(std::string_view text, char32_t separator)
{
    // The texts the calculator writes ("-12.5", "5805.73545"): a sign, at most 19
    // digits and a separator, nothing else, read in one pass.
    if ((separator == U'.' || separator == U',') && !text.empty()) {
        const bool negative = text.front() == '-';
        std::uint64_t digits = 0;
        std::size_t count = 0, decimals = 0;
        bool hasSeparator = false, plain = true;
        for (std::size_t i = negative || text.front() == '+' ? 1 : 0; plain && i < text.size(); ++i) {
            const char c = text[i];
            if (isDigit(c)) {
                digits = digits * 10 + std::uint64_t(c - '0');
                ++count;
                decimals += hasSeparator ? 1 : 0;
            } else if (c == char(separator) && !hasSeparator) {
                hasSeparator = true;
            } else {
                plain = false;
            }
        }
        if (plain && count <= 19 && (count > 0 || hasSeparator))
            return exactDecimal(digits, decimals, negative);
    }

    // Any other text: the same grammar as the reference. A plain decimal of at most
    // 19 significant digits and 27 decimals, with no exponent, is computed here.
    char sep[4];
    const std::string_view separatorText(sep, encodeSeparator(separator, sep));
    std::string_view rest = text;
    skipBlanks(rest);
    const bool negative = takeSign(rest);
    const std::string_view whole = takeWhile(rest, isDigit);
    const bool hasSeparator = takePrefix(rest, separatorText);
    const std::string_view fraction = hasSeparator ? takeWhile(rest, isDigit) : std::string_view {};
    if (whole.empty() && !hasSeparator)
        failDecimal(text);
    bool hasExponent = false;
    if (takePrefix(rest, "E") || takePrefix(rest, "e")) {
        if (rest.starts_with('+') || rest.starts_with('-'))
            rest.remove_prefix(1);
        hasExponent = !takeWhile(rest, isDigit).empty();
    }
    skipBlanks(rest);
    if (!rest.empty())
        failDecimal(text);
    if (hasExponent || fraction.size() >= powersOfTen.size())
        return reference::readDecimal(text, separator);

    std::uint64_t digits = 0;
    int significant = 0;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (significant > 0 || c != '0')
                ++significant;
            digits = digits * 10 + std::uint64_t(c - '0');
        }
    }
    if (significant > 19)
        return reference::readDecimal(text, separator);
    return exactDecimal(digits, fraction.size(), negative);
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

std::optional<TwoReadings> twoReadings(std::string_view text)
{
    std::string_view rest = text;
    skipBlanks(rest);
    const std::string_view sign = rest.starts_with('-') || rest.starts_with('+') ? rest.substr(0, 1) : "";
    rest.remove_prefix(sign.size());
    const std::string_view whole = takeWhile(rest, isDigit);
    if (whole.empty() || whole.size() > 3 || whole.front() == '0' || rest.empty()
        || (rest.front() != '.' && rest.front() != ','))
        return std::nullopt;
    const char mark = rest.front();
    rest.remove_prefix(1);
    const std::string_view fraction = takeWhile(rest, isDigit);
    skipBlanks(rest);
    if (fraction.size() != 3 || !rest.empty())
        return std::nullopt;
    TwoReadings readings;
    readings.grouped = std::string(sign).append(whole).append(fraction);
    std::string_view kept = fraction;
    while (!kept.empty() && kept.back() == '0')
        kept.remove_suffix(1);
    std::string decimals = kept.empty() ? "0" : std::string(kept);
    if (kept.size() == fraction.size())
        decimals += '0'; // one more place shows the mark is a decimal one
    readings.decimal = std::string(sign).append(whole).append(1, mark).append(decimals);
    return readings;
}

} // namespace numbers
