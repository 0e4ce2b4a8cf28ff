// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace numbers;

namespace {

// Checks the conversions between numbers and text, and the 32-bit wrap-around arithmetic, against
// tables of exact results. Integers come first, then decimals written and read with a chosen
// separator, then a round trip that joins the two. For refused text, errorOf turns the exception
// into its message, which is compared with the one built by integerMessage or decimalMessage. The
// decimal tables expect the range and precision of the 80-bit extended long double, so they do not
// hold where long double is narrower.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Non-ASCII decimal symbols, written as UTF-8. A hex escape swallows any hex
// digit after it, so literal text that follows is a separate string piece.
constexpr char32_t kArabic = U'\u066B'; // ARABIC DECIMAL SEPARATOR
// The separator takes two bytes in UTF-8, so reading and writing must handle it as a sequence and
// not as a single char.
const std::string kArabicUtf8 = "\xD9\xAB";
constexpr char32_t kMiddleDot = U'\u00B7';
const std::string kMiddleDotUtf8 = "\xC2\xB7";

// The text goes in exactly as typed, blanks included, so a reader that trimmed it before reporting
// would fail the comparison.
std::string integerMessage(const std::string &text)
{
    return "'" + text + "' is not a valid integer value";
}

std::string decimalMessage(const std::string &text)
{
    return "'" + text + "' is not a valid floating point value";
}

// The message the reader throws, or "" when it reads the text.
template <typename Read> std::string errorOf(Read read)
{
    // Only EConvertError is turned into text; an exception of another type escapes and fails the
    // test. Bad text that is wrongly accepted gives "", which matches none of the expected
    // messages.
    try {
        read();
    } catch (const EConvertError &e) {
        return e.what();
    }
    return "";
}

} // namespace

// ---------------------------------------------------------------- integers

TEST(IntegerText, writes_sign_and_digits_without_padding_or_grouping)
{
    // kMin is the delicate case: its magnitude, 2147483648, does not fit in 32 signed bits, so it
    // cannot be written by first negating it.
    const struct {
        std::int32_t value;
        const char *text;
    } cases[] = {
        {0, "0"}, {20, "20"}, {-5, "-5"}, {1000000, "1000000"}, {kMax, "2147483647"}, {kMin, "-2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(integerText(c.value), c.text) << c.value;
}

TEST(ReadInteger, reads_decimal_with_signs_leading_blanks_and_leading_zeros)
{
    // The last two cases are the exact limits. The digits 2147483648 are valid only after a minus
    // sign; without it they are refused in the rejection test below.
    const struct {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},     {"20", 20}, {"+7", 7}, {"-5", -5},           {"   42", 42},
        {"  -3", -3}, {"007", 7}, {"-0", 0}, {"2147483647", kMax}, {"-2147483648", kMin},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadInteger, reads_hexadecimal_as_a_32_bit_pattern_with_every_prefix)
{
    // Hexadecimal covers all 32 bits, so patterns from $80000000 up read as negative: $FFFFFFFF is
    // 4294967295, less 2^32, which is -1. Leading zeros do not count towards the eight digits.
    const struct {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"  +$10", 16},
        {"$0000000000000000FF", 255},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"0xFFFFFFFE", -2},
        // "-" negates the pattern with wrap-around.
        {"-$1", -1},
        {"-$FFFFFFFF", 1},
        {"-$80000000", kMin},
        {" -0x7FFFFFFF", -kMax},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadInteger, rejects_everything_else_naming_the_text_unchanged)
{
    // Decimal and hexadecimal overflow differ: 2147483648 is refused here although $80000000 is
    // accepted above as kMin. Blanks are allowed only before the number, and only spaces qualify.
    const char *cases[] = {
        "",
        " ",
        "   ",
        "-",
        "+",
        "+-5",
        "- 5",
        "--5",
        "2147483648",
        "-2147483649",
        "99999999999999999999999", // decimal overflow
        "$100000000",
        "0x0123456789",
        "-$100000000", // more than 32 bits
        "$",
        "x",
        "0x",
        "-0X",
        "$G",
        "0x-5",
        "00x10",
        "$ 1", // prefix without digits
        "5 ",
        "$FF ",
        "\t5",
        "5\t",
        " 5\n", // only leading spaces
        "1.5",
        "1e3",
        "12a",
        "1,000",
        "five",
        "\xD9\xA3", // U+0663 ARABIC-INDIC THREE
    };
    for (const std::string text : cases)
        EXPECT_EQ(errorOf([&] { readInteger(text); }), integerMessage(text)) << '"' << text << '"';

    // This checks the exception type directly, and the next check spells the message out in full,
    // so an error in integerMessage cannot hide.
    EXPECT_THROW(readInteger("x"), EConvertError);
    EXPECT_STREQ(errorOf([] { readInteger(""); }).c_str(), "'' is not a valid integer value");
}

// ------------------------------------------------------------ decimal text

TEST(DecimalText, writes_plain_values_with_the_given_separator)
{
    // Negative zero is written without its sign, and the separator is also used in scientific
    // notation, as in 1,5E300.
    const struct {
        long double value;
        char32_t sep;
        std::string text;
    } cases[] = {
        {7.5L, '.', "7.5"},
        {3.0L, '.', "3"},
        {-5.0L, '.', "-5"},
        {0.0L, '.', "0"},
        {-0.0L, '.', "0"},
        {123.456L, '.', "123.456"},
        {1200.0L, '.', "1200"},
        {0.05L, '.', "0.05"},
        {7.5L, ',', "7,5"},
        {7.5L, kArabic, "7" + kArabicUtf8 + "5"},
        {-0.05L, kMiddleDot, "-0" + kMiddleDotUtf8 + "05"},
        {1.5e300L, ',', "1,5E300"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value, c.sep), c.text) << c.text;
}

TEST(DecimalText, switches_to_scientific_outside_one_ten_thousandth_to_ten_to_the_fifteen)
{
    // The notation depends on the value after rounding to fifteen digits. 999999999999999 is still
    // fixed while 1E15 is not, and 123456789012345678 has 6 as its sixteenth digit, so the
    // fifteenth goes from 5 to 6.
    const struct {
        long double value;
        const char *text;
    } cases[] = {
        {0.0001L, "0.0001"},
        {0.00009999L, "9.999E-5"},
        {0.00005L, "5E-5"},
        {-1.5e-10L, "-1.5E-10"},
        // 9.99999999999999990e-5 carries to 1E-4, which is written fixed again.
        {0.00009999999999999999L, "0.0001"},
        {999999999999999.0L, "999999999999999"},
        {1e14L, "100000000000000"},
        {1e15L, "1E15"},
        {-1e15L, "-1E15"},
        {1e20L, "1E20"},
        {123456789012345678.0L, "1.23456789012346E17"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value, '.'), c.text) << c.text;
}

TEST(DecimalText, longest_texts_fit_the_buffer_a_field_is_written_from)
{
    // Fifteen digits after four zeros, and scientific with fifteen digits and a
    // four-digit exponent, each with a separator of four bytes: the widest texts.
    const char32_t wide = U'\U0001F600';
    // The values press on each limit in turn: fixed notation with leading zeros, negative
    // four-digit exponents, fifteen whole digits, and the largest and smallest magnitudes.
    const long double values[]
        = {-0.000123456789012345L, -1.23456789012345e-4000L, 123456789012345.0L,
           -std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min()};
    for (const long double value : values) {
        // The text from reference::decimalText serves as the yardstick, and both the buffer form
        // and the string form must equal it.
        const std::string text = reference::decimalText(value, wide);
        EXPECT_EQ(decimalChars(value, wide).view(), text);
        EXPECT_EQ(decimalText(value, wide), text);
    }
    // The smallest integer has the longest text, eleven characters with its sign.
    EXPECT_EQ(integerChars(kMin).view(), "-2147483648");
}

TEST(DecimalText, cuts_eighteen_digits_to_fifteen_rounding_the_sixteenth_half_up)
{
    const struct {
        long double value;
        const char *text;
    } cases[] = {
        // 9.99999999999999500e14: 16th digit 5 carries through every 9 into 1E15.
        {999999999999999.5L, "1E15"},
        // 9.99999999999999400e14 (nearest extended of .4 starts 0.39996...): dropped.
        {999999999999999.4L, "999999999999999"},
        // 1.00000000000000500e0 only after the 18-digit rounding; a direct
        // 15-digit rounding would give "1".
        {1.0000000000000049999L, "1.00000000000001"},
        // 1.00000000000000490e0: 16th digit 4, dropped with the rest.
        {1.0000000000000049L, "1"},
        // 16 significant digits ending in 5 inside fixed notation.
        {100000000000000.5L, "100000000000001"},
        {-2.000000000000025L, "-2.00000000000003"},
    };
    // Rounding works on the magnitude, so a half moves away from zero for negative values too:
    // -2.000000000000025 becomes -2.00000000000003.
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value, '.'), c.text) << c.text;
}

TEST(DecimalText, hides_extended_noise_in_the_window_formulas)
{
    // Neither 0.1 nor 0.2 is exact in binary. The error in their sum lies far beyond the fifteenth
    // digit, so it disappears from the text.
    EXPECT_EQ(decimalText(0.1L + 0.2L, '.'), "0.3");

    // Environmental factor: 1.4 - 0.03 * total of the ratings.
    const struct {
        long double total;
        const char *text;
    } fca[] = {
        {13.5L, "0.995"},
        {22.5L, "0.725"},
        {-10.0L, "1.7"},
        {32.5L, "0.425"},
    };
    // For a total of 13.5 this is 1.4 - 0.405 = 0.995, and a negative total of -10 raises the
    // factor to 1.7.
    for (const auto &c : fca)
        EXPECT_EQ(decimalText(1.4L - 0.03L * c.total, '.'), c.text) << c.total;

    // Technical factor: 0.6 + 0.01 * total.
    const struct {
        long double total;
        const char *text;
    } fct[] = {
        {42.0L, "1.02"},
        {0.5L, "0.605"},
    };
    for (const auto &c : fct)
        EXPECT_EQ(decimalText(c.total * 0.01L + 0.6L, '.'), c.text) << c.total;

    // The product is 20 * 0.995 * 1.02 = 20.298. It stays unrounded as it goes into the next
    // multiplication by 20, and only the text of 405.96 is rounded.
    const long double points = 20.0L * (1.4L - 0.03L * 13.5L) * (42.0L * 0.01L + 0.6L);
    EXPECT_EQ(decimalText(points, '.'), "20.298");
    EXPECT_EQ(decimalText(points * 20.0L, '.'), "405.96");
    EXPECT_EQ(decimalText(points * 20.0L, ','), "405,96");
    EXPECT_EQ(decimalText(100.0L * 1.1L * 0.9L, '.'), "99");
}

TEST(DecimalText, writes_the_extremes_of_the_extended_range)
{
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // Values that are not finite are written as words. readDecimal refuses those words in a later
    // test, so they cannot make the round trip.
    const struct {
        long double value;
        const char *text;
    } cases[] = {
        {LDBL_MAX, "1.18973149535723E4932"},
        {-LDBL_MAX, "-1.18973149535723E4932"},
        {LDBL_MIN, "3.36210314311209E-4932"},
        {tiny, "3.64519953188247E-4951"},
        {-tiny, "-3.64519953188247E-4951"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value, '.'), c.text) << c.text;
}

// ---------------------------------------------------------- decimal reading

TEST(ReadDecimal, reads_the_accepted_forms)
{
    // Some odd forms are valid: a lone separator is 0, and an exponent letter without digits adds
    // nothing, so 5E is 5. The exponents with eighteen or more digits check that an oversized one
    // neither wraps around nor turns a zero into an overflow.
    const struct {
        std::string text;
        char32_t sep;
        long double value;
    } cases[] = {
        {"7.5", '.', 7.5L},
        {"7,5", ',', 7.5L},
        {"7" + kArabicUtf8 + "5", kArabic, 7.5L},
        {"-1" + kMiddleDotUtf8 + "25", kMiddleDot, -1.25L},
        {".", '.', 0.0L},
        {",", ',', 0.0L},
        {"  +.  ", '.', 0.0L},
        {"5.", '.', 5.0L},
        {".5", '.', 0.5L},
        {"-,5", ',', -0.5L},
        {"5E", '.', 5.0L},
        {"5e+", '.', 5.0L},
        {"5e-", '.', 5.0L},
        {"+5e-1", '.', 0.5L},
        {"1E3", '.', 1000.0L},
        {"2.5e+2", '.', 250.0L},
        {"   -12.25   ", '.', -12.25L},
        {"00012.500", '.', 12.5L},
        // Correctly rounded to the nearest extended value.
        {"0.1", '.', 0.1L},
        {"1e-3", '.', 1e-3L},
        {"123456789012345678901234567890", '.', 123456789012345678901234567890.0L},
        {"0.99999999999999999999999", '.', 0.99999999999999999999999L},
        {"0e999999999999999999", '.', 0.0L},
        {"1e-999999999999999999", '.', 0.0L},
        {"1e00000000000000000000000003", '.', 1000.0L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readDecimal(c.text, c.sep), c.value) << '"' << c.text << '"';

    // Leading zeros of the digits and the exponent offset each other exactly.
    const std::string longFraction = "0." + std::string(5000, '0') + "1e5001";
    // The fraction alone is 10^-5001, below the smallest subnormal, and 10^5001 alone is beyond
    // the largest value. Only combining the zeros with the exponent before scaling gives 1.
    EXPECT_EQ(readDecimal(longFraction, '.'), 1.0L);
}

TEST(ReadDecimal, accepts_tiny_values_as_zero_or_the_nearest_subnormal)
{
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // Near zero the representable values are whole multiples of the smallest subnormal, about
    // 3.645e-4951, so text reads as the nearest multiple and 1e-4960 becomes 0.
    const struct {
        const char *text;
        long double value;
    } cases[] = {
        {"1e-4960", 0.0L},
        {"4e-4951", tiny}, // 1.097 steps of the smallest subnormal
        {"6e-4951", 2 * tiny}, // 1.646 steps rounds to 2
        {"-4e-4951", -tiny},
        {"3.36210314311209350626e-4932", LDBL_MIN},
        // Half an ulp above LDBL_MAX is the overflow threshold; this is below it.
        {"1.189731495357231765e4932", LDBL_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readDecimal(c.text, '.'), c.value) << c.text;
    // Negative and positive zero compare equal, so the table could not show that the sign
    // survives; signbit can.
    EXPECT_TRUE(std::signbit(readDecimal("-1e-4960", '.')));
}

TEST(ReadDecimal, rejects_values_beyond_the_extended_range)
{
    const char *cases[] = {
        "1e4933",
        "-1e4933",
        "1e999999999999999999",
        "-1e999999999999999999",
        // The 18-digit text of LDBL_MAX lies 77 ulps above it, past the threshold.
        "1.18973149535723177e4932",
    };
    // Overflow is an error, unlike underflow, which the test above accepts as zero.
    for (const std::string text : cases)
        EXPECT_EQ(errorOf([&] { readDecimal(text, '.'); }), decimalMessage(text)) << text;
}

TEST(ReadDecimal, rejects_everything_else_naming_the_text_unchanged)
{
    // Only the separator passed in counts: 1.5 is refused when it is a comma, and digit grouping
    // is refused under either mark. Unlike in readInteger, blanks may follow the number, but tabs
    // and line breaks may not.
    const struct {
        std::string text;
        char32_t sep;
    } cases[] = {
        {"", '.'},
        {"   ", '.'},
        {"+", '.'},
        {"-", '.'},
        {" - ", '.'},
        {"1.5", ','},
        {"1,5", '.'},
        {"1,000.5", '.'},
        {"1.000,5", ','},
        {"1.5", kArabic},
        {"1" + kArabicUtf8 + "5", '.'},
        {"1\xD9", kArabic}, // a separator cut short
        {"1.2.3", '.'},
        {"..5", '.'},
        {"++5", '.'},
        {"- 5", '.'},
        {"5 5", '.'},
        {"E5", '.'},
        {"e", '.'},
        {"5e5.5", '.'},
        {"1e+-3", '.'},
        {"5ee3", '.'},
        {"5e 3", '.'},
        {"inf", '.'},
        {"INF", '.'},
        {"nan", '.'},
        {"-infinity", '.'},
        {"0x1p3", '.'},
        {"$10", '.'},
        {"\t5", '.'},
        {"5\t", '.'},
        {"5\n", '.'},
        {"abc", '.'},
        {"5x", '.'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { readDecimal(c.text, c.sep); }), decimalMessage(c.text)) << '"' << c.text << '"';

    EXPECT_THROW(readDecimal("", '.'), EConvertError);
    // The full message is spelled out here so that the expectation does not rest on decimalMessage
    // alone.
    EXPECT_STREQ(errorOf([] { readDecimal("1,5", '.'); }).c_str(), "'1,5' is not a valid floating point value");
}

TEST(ReadDecimal, reads_back_what_decimal_text_writes)
{
    // These mix values with binary noise, values at the switches of notation, and the ends of the
    // range. LDBL_MAX can be read back because its fifteen-digit text is rounded down; rounded up,
    // it could overflow.
    const long double values[] = {
        7.0L,
        -5.0L,
        0.1L + 0.2L,
        1.0L / 3.0L,
        -2.0L / 3.0L,
        -123456.789L,
        20.0L * (1.4L - 0.03L * 13.5L) * (42.0L * 0.01L + 0.6L),
        0.0001L,
        0.00005L,
        999999999999999.0L,
        999999999999999.5L,
        1e15L,
        1e-300L,
        LDBL_MAX,
        -LDBL_MAX,
        LDBL_MIN,
        std::numeric_limits<long double>::denorm_min(),
    };
    for (const char32_t sep : {U'.', U',', kArabic}) {
        for (const long double value : values) {
            const std::string text = decimalText(value, sep);
            // Texts are compared and not values, since fifteen digits do not bring back every
            // extended value: 1/3 returns slightly changed, yet must be written the same again.
            EXPECT_EQ(decimalText(readDecimal(text, sep), sep), text);
        }
    }
}

// ------------------------------------------------------------ wrap-around

TEST(WrapArithmetic, wraps_around_like_32_bit_twos_complement)
{
    // Signed overflow is undefined in C++, so these sums need wrapAdd instead of a plain +. kMax +
    // kMax is 4294967294, and taking off 2^32 leaves -2.
    const struct {
        std::int32_t a, b, sum;
    } sums[] = {
        {kMax, 1, kMin},
        {kMin, -1, kMax},
        {kMax, kMax, -2},
        {-5, 3, -2},
    };
    for (const auto &c : sums)
        EXPECT_EQ(wrapAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;

    // The product is reduced modulo 2^32 and read as signed. 1000000000 * 3 is 3000000000, less
    // 4294967296, which is -1294967296, while 65536 * 65536 is exactly 2^32 and leaves 0.
    const struct {
        std::int32_t a, b, product;
    } products[] = {
        {1000000000, 3, -1294967296}, {kMin, -1, kMin}, {65536, 65536, 0},
        {46341, 46341, -2147479015},  {-7, 6, -42},     {kMax, kMax, 1},
    };
    for (const auto &c : products)
        EXPECT_EQ(wrapMul(c.a, c.b), c.product) << c.a << " * " << c.b;

    // kMin has no positive counterpart in 32 bits, so its negation wraps back to itself.
    const struct {
        std::int32_t a, negated;
    } negations[] = {
        {5, -5},
        {0, 0},
        {kMax, -kMax},
        {kMin, kMin},
    };
    for (const auto &c : negations)
        EXPECT_EQ(wrapNeg(c.a), c.negated) << c.a;
}

TEST(TwoReadings, a_mark_before_exactly_three_digits_reads_two_ways_and_nothing_else_does)
{
    const struct {
        const char *text;
        const char *grouped; // nullptr: reads one way only
        // The decimal rewriting keeps the value but avoids three digits after the mark. Trailing
        // zeros go, down to one digit, so 2,000 becomes 2,0; where there is none to drop, one is
        // added, so -12,345 becomes -12,3450.
        const char *decimal;
    } cases[] = {
        {"2,000", "2000", "2,0"},        {"2.000", "2000", "2.0"},
        {" 1.500 ", "1500", "1.5"},      {"-12,345", "-12345", "-12,3450"},
        {"999.050", "999050", "999.05"}, {"0,500", nullptr, nullptr}, // no one groups a lone 0
        {"0,5", nullptr, nullptr},       {"12.25", nullptr, nullptr},
        {"2,0000", nullptr, nullptr},    {"1234,567", nullptr, nullptr}, // four digits before the mark: not a group
        {"1,000,000", nullptr, nullptr}, // two marks: no number at all
        {"1,500e2", nullptr, nullptr},   {"2000", nullptr, nullptr},
        {",500", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TwoReadings> readings = twoReadings(c.text);
        // ASSERT ends the test on a mismatch, so the checks below run only for a case that is
        // expected to have two readings.
        ASSERT_EQ(readings.has_value(), c.grouped != nullptr);
        if (readings) {
            EXPECT_EQ(readings->grouped, c.grouped);
            EXPECT_EQ(readings->decimal, c.decimal);
            // Each rewriting reads one way only, as the value it names.
            EXPECT_FALSE(twoReadings(readings->grouped));
            // A rewriting that was itself ambiguous would leave the choice between the readings
            // unsettled.
            EXPECT_FALSE(twoReadings(readings->decimal));
        }
    }
}
