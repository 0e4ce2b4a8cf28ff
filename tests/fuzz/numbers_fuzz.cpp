// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number rules: whatever the bytes, reading a field's
// text either gives a number or fails naming that text, and every number the
// calculator writes reads back to the very same text. A text that reads two ways
// (a thousands mark or a decimal one) is offered as two texts that read one way
// each: the grouped one is a thousand times the decimal one.
//
// Input: the first byte picks the decimal separator ('.', ',', U+066B or a
// non-ASCII character taken from the next three bytes); the rest is the text
// to read, and its first ten bytes are also used as an 80-bit value to write.

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *property, std::string_view text, char32_t separator)
{
    std::string escaped;
    for (const unsigned char c : text) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        escaped += c >= 0x20 && c < 0x7F && c != '\\' ? std::string(1, char(c)) : std::string(hex);
    }
    std::fprintf(stderr, "property broken: %s\n  text: \"%s\"\n  separator: U+%04X\n", property, escaped.c_str(),
                 unsigned(separator));
    std::abort();
}

void require(bool holds, const char *property, std::string_view text, char32_t separator)
{
    if (!holds)
        fail(property, text, separator);
}

// Written here rather than taken from the library, so a fault there shows.
std::string utf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

// Any Unicode scalar value from U+0080 up: never a digit, sign, "E" or blank.
char32_t nonAsciiCharacter(std::uint32_t bits)
{
    char32_t cp = 0x80 + bits % (0x110000 - 0x80 - 0x800);
    if (cp >= 0xD800)
        cp += 0x800; // past the surrogates
    return cp;
}

// The message the reader threw. what() is a C string: for a text holding a NUL
// it stops there, so only the part before it can be compared.
void requireNamedFailure(const numbers::EConvertError &e, std::string_view text, const char *kind, char32_t separator)
{
    const std::string expected = "'" + std::string(text) + "' is not a valid " + kind + " value";
    require(expected.substr(0, expected.find('\0')) == e.what(), "a failed reading names the text as given", text,
            separator);
}

// Decimal text is digits, "-", "E" and at most one separator; it reads back
// to within half a unit of its 15th digit, and reading it writes it again.
void checkWritten(long double x, char32_t separator, std::string_view input)
{
    const std::string text = numbers::decimalText(x, separator);
    const std::string sep = utf8(separator);
    std::string_view rest = text;
    int separators = 0;
    while (!rest.empty()) {
        if (rest.starts_with(sep)) {
            ++separators;
            rest.remove_prefix(sep.size());
            continue;
        }
        const char c = rest.front();
        require((c >= '0' && c <= '9') || c == '-' || c == 'E', "decimal text holds digits, '-', 'E', separator", text,
                separator);
        rest.remove_prefix(1);
    }
    require(separators <= 1, "decimal text holds one separator at most", text, separator);

    long double back = 0;
    try {
        back = numbers::readDecimal(text, separator);
    } catch (const numbers::EConvertError &) {
        fail("a written decimal reads back", text, separator);
    }
    require(std::fabs(back - x) <= std::fabs(x) * 5.01e-15L, "a written decimal reads back to 15 digits", input,
            separator);
    require(numbers::decimalText(back, separator) == text, "a written decimal read back is written the same", text,
            separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    char32_t separator = U'.';
    std::size_t textStart = 1;
    switch (data[0] & 3) {
    case 0:
        break;
    case 1:
        separator = U',';
        break;
    case 2:
        separator = U'\u066B'; // ARABIC DECIMAL SEPARATOR
        break;
    case 3: {
        std::uint32_t bits = 0;
        for (std::size_t i = 1; i < 4 && i < size; ++i)
            bits = bits << 8 | data[i];
        separator = nonAsciiCharacter(bits);
        textStart = std::min<std::size_t>(4, size);
        break;
    }
    }
    const std::string_view text(reinterpret_cast<const char *>(data + textStart), size - textStart);

    bool isInteger = false;
    std::int32_t integer = 0;
    try {
        integer = numbers::readInteger(text);
        isInteger = true;
        require(numbers::readInteger(numbers::integerText(integer)) == integer, "integer text reads back", text,
                separator);
    } catch (const numbers::EConvertError &e) {
        requireNamedFailure(e, text, "integer", separator);
    }

    try {
        const long double x = numbers::readDecimal(text, separator);
        if (std::isnormal(x))
            checkWritten(x, separator, text);
        if (isInteger)
            require(x == integer, "decimal reading of an integer text gives the integer", text, separator);
    } catch (const numbers::EConvertError &e) {
        requireNamedFailure(e, text, "floating point", separator);
        // Hexadecimal is for integers only; a decimal integer text is also a decimal.
        require(!isInteger || text.find_first_of("$xX") != std::string_view::npos, "an integer text reads as a decimal",
                text, separator);
    }

    if (const auto readings = numbers::twoReadings(text)) {
        require(!numbers::twoReadings(readings->grouped) && !numbers::twoReadings(readings->decimal),
                "each reading offered reads one way", text, separator);
        const char mark = readings->decimal.find(',') != std::string::npos ? ',' : '.';
        require(text.find(mark) != std::string_view::npos, "the decimal reading keeps the text's mark", text,
                separator);
        try {
            const long double grouped = numbers::readInteger(readings->grouped);
            const long double decimal = numbers::readDecimal(readings->decimal, char32_t(mark));
            require(grouped != 0 && std::fabs(grouped - decimal * 1000) <= std::fabs(grouped) * 1e-15L,
                    "the grouped reading is a thousand times the decimal one", text, separator);
        } catch (const numbers::EConvertError &) {
            fail("both readings offered read as numbers", text, separator);
        }
    }

    if (text.size() >= 10) {
        // An 80-bit pattern as hardware would hold it: the explicit integer bit
        // set exactly when the exponent is not zero.
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, text.data(), 10);
        const bool exponentZero = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
        bytes[7] = exponentZero ? bytes[7] & 0x7F : bytes[7] | 0x80;
        long double x;
        std::memcpy(&x, bytes, sizeof x);
        if (std::isnormal(x))
            checkWritten(x, separator, text);
        else if (std::isnan(x) || std::isinf(x))
            require(numbers::decimalText(x, separator)
                        == (std::isnan(x) ? "NAN"
                                : x < 0   ? "-INF"
                                          : "INF"),
                    "non-finite values are written as NAN or INF", text, separator);
    }
    return 0;
}
