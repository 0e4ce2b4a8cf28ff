// SPDX-License-Identifier: GPL-3.0-or-later
// decimalText and readDecimal compute most texts by integer arithmetic of their own;
// here they meet the reference conversions (std::to_chars and std::from_chars) on
// the factor values and totals the calculator produces, at the edges of what they
// compute themselves, and on random values. tests/tools/conversions_check.cpp
// covers every value the calculator can produce; this is the quick part of it.

#include "estimate/estimate.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace {

// Compares only the 10 bytes that hold an x87 extended value. The rest of a long double is padding
// with unspecified content, which could make equal values look different. Comparing bytes also
// tells 0 from -0, which == does not.
bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// The text both ways under both separators, and its reading both ways.
void expectSameAsReference(long double value)
{
    for (const char32_t separator : {U'.', U','}) {
        const std::string text = numbers::reference::decimalText(value, separator);
        // ASSERT leaves only this helper, not the test that called it, so the caller goes on with
        // its next value.
        ASSERT_EQ(numbers::decimalText(value, separator), text) << static_cast<double>(value);
        // Infinities and NaN are compared as text only; they are not read back.
        if (std::isfinite(value)) {
            // Both readers get the reference's text, so a difference here lies in the reading and
            // not in the writing.
            const long double fast = numbers::readDecimal(text, separator);
            const long double reference = numbers::reference::readDecimal(text, separator);
            ASSERT_TRUE(sameBits(fast, reference)) << text;
        }
    }
}

// Each pass adds every rating of one factor to every sum so far, and the set keeps equal sums
// once. The work thus grows with the distinct totals and not with the combinations of ratings,
// which for 13 factors rated 0 to 5 would be 6^13, about 13 billion.
template <std::size_t N> std::set<long double> totalsOf(const std::array<estimate::Factor, N> &factors)
{
    // The starting 0 gives the first factor something to add to; from an empty set every pass
    // would stay empty.
    std::set<long double> sums {0.0L};
    for (const estimate::Factor &factor : factors) {
        std::set<long double> next;
        for (std::int32_t rating = 0; rating <= estimate::maxRating; ++rating)
            for (const long double sum : sums)
                next.insert(sum + estimate::weighted(factor.weight, rating));
        sums = std::move(next);
    }
    return sums;
}

} // namespace

TEST(FastConversions, agree_on_every_total_and_factor_line)
{
    std::size_t checked = 0;
    for (const auto &[totals, line] : {std::pair {totalsOf(estimate::environmentalFactors), estimate::fcaLine},
                                       std::pair {totalsOf(estimate::technicalFactors), estimate::fctLine}}) {
        for (const long double total : totals) {
            expectSameAsReference(total);
            const long double factor = total * line.perPoint + line.base;
            expectSameAsReference(factor);
            // A few projects' PTUC and effort from this factor.
            for (const std::int32_t ptna : {1, 7, 52, 999, 4038, 36000}) {
                expectSameAsReference(ptna * factor);
                expectSameAsReference(ptna * factor * 20);
            }
            ++checked;
        }
    }
    // Totals go in steps of 0.5: from -10 to 32.5 for the environmental factors, 86 values, and
    // from 0 to 70 for the technical ones, 141.
    EXPECT_EQ(checked, 86u + 141u);
}

TEST(FastConversions, agree_at_the_edges_of_what_they_compute_themselves)
{
    const long double edges[] = {
        1e-4L,
        1e15L,
        1e14L,
        0x1p46L,
        0x1p-1L,
        1.0L,
        0.5L,
        999999999999999.5L,
        99999999999999.5L,
        0.99999999999999995L,
        9.9999999999999995L,
        0.00099999999999999995L,
        0.000099999999999999995L,
        std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(),
        std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
        1.0L / 3.0L,
        2.0L / 3.0L,
        1.445L,
        0.995L,
        5805.73545L,
    };
    for (const long double edge : edges) {
        // Each edge is tried with its neighbours towards 0 and towards 1e300. The one below
        // denorm_min is 0, so 0 and -0 are covered too; for max and infinity both directions lead
        // down, since 1e300 is smaller.
        for (const long double value : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, 1e300L)}) {
            expectSameAsReference(value);
            expectSameAsReference(-value);
        }
    }
}

TEST(FastConversions, agree_on_random_values_and_on_values_whose_digits_end_early)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        // The shift is at most 63, so the top bit survives and the significand is never 0.
        if (i % 2)
            significand &= ~std::uint64_t(0) << (random() % 64); // a short binary expansion: ties
        // Exponents run from -16 to 43, so values lie from 2^-16, about 0.000015, to just under
        // 2^44, about 1.8e13.
        const int exponent = int(random() % 60) - 16;
        expectSameAsReference(std::ldexp(static_cast<long double>(significand), exponent - 63));
    }
}

TEST(FastConversions, read_texts_as_the_reference_does_or_fail_alike)
{
    const char *const texts[] = {
        "0",
        "-0",
        "+0",
        ".",
        "-.",
        "5.",
        ".5",
        "-1.5",
        "+3",
        "00012.500",
        "0.995",
        "5805.73545",
        "1234567890123456789",
        "12345678901234567890",
        "0.1234567890123456789",
        "0.000000000000000000000000001",
        "0.0000000000000000000000000001",
        "1e5",
        "1E-5",
        "1e",
        " 1.5 ",
        "1,5",
        "1.2.3",
        "",
        "-",
        "abc",
        "1 5",
        "9999999999999999999",
        "18446744073709551616",
    };
    for (const char32_t separator : {U'.', U','}) {
        for (const char *text : texts) {
            long double fast = 0, reference = 0;
            // Equal starting values let two failures pass the bit comparison as 0 against 0; if
            // only one reader throws, the messages differ.
            std::string fastError = "none", referenceError = "none";
            try {
                fast = numbers::readDecimal(text, separator);
            } catch (const numbers::EConvertError &error) {
                fastError = error.what();
            }
            try {
                reference = numbers::reference::readDecimal(text, separator);
            } catch (const numbers::EConvertError &error) {
                referenceError = error.what();
            }
            EXPECT_EQ(fastError, referenceError) << text;
            EXPECT_TRUE(sameBits(fast, reference)) << text;
        }
    }
}
