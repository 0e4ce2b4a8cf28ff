// SPDX-License-Identifier: GPL-3.0-or-later
// The fast number conversions against the reference ones (std::to_chars and
// std::from_chars, numbers::reference), not a test: run by hand after a change to
// either, it takes minutes.
//
// 1. Every value the calculator can produce, under '.' in full: each factor's
//    weighted rating, every total the ratings can add up to (the sums the steps
//    form, factor after factor, from the texts read back), FCA and FCT of each, every
//    PTNA text, and for every PTNA x FCA x FCT the PTUC and the effort at every
//    number of hours a point the window or the productivity suggestion uses. Each text is compared with the
//    reference's, and each reading of it, bit for bit. Under ',' the same texts but for the separator.
// 2. Beyond the calculator: random values over the whole range decimalText computes
//    itself and past it, values with short significands (whose digits end early, so
//    that ties occur), and random decimal texts for readDecimal.
// Prints what it covered and every difference; exits 1 at any.
// Usage: conversions_check [random count, default 20000000]

#include "estimate/estimate.h"
#include "estimate/productivity.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<std::uint64_t> textsChecked {0}, readingsChecked {0}, differences {0};
std::mutex printing;

bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

void differ(const std::string &what)
{
    if (differences++ < 50) {
        const std::lock_guard lock(printing);
        std::printf("DIFFERENCE %s\n", what.c_str());
    }
}

std::string show(long double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.25Lg", value);
    return buf;
}

// The text of `value` both ways; returns the reference's.
std::string checkedText(long double value, char32_t separator)
{
    const std::string reference = numbers::reference::decimalText(value, separator);
    const std::string fast = numbers::decimalText(value, separator);
    ++textsChecked;
    if (fast != reference)
        differ("decimalText(" + show(value) + ") = '" + fast + "', reference '" + reference + "'");
    return reference;
}

// The reading of `text` both ways; returns the reference's.
long double checkedReading(const std::string &text, char32_t separator)
{
    long double reference = 0, fast = 0;
    std::string referenceError, fastError;
    try {
        reference = numbers::reference::readDecimal(text, separator);
    } catch (const numbers::EConvertError &error) {
        referenceError = error.what();
    }
    try {
        fast = numbers::readDecimal(text, separator);
    } catch (const numbers::EConvertError &error) {
        fastError = error.what();
    }
    ++readingsChecked;
    if (!sameBits(fast, reference) || fastError != referenceError)
        differ("readDecimal('" + text + "') = " + show(fast) + " " + fastError + ", reference " + show(reference) + " "
               + referenceError);
    return reference;
}

// Under ',' only the separator differs: the digits come from the same arithmetic.
void checkComma(long double value, const std::string &dotText)
{
    std::string expected = dotText;
    std::replace(expected.begin(), expected.end(), '.', ',');
    const std::string fast = numbers::decimalText(value, U',');
    ++textsChecked;
    if (fast != expected)
        differ("decimalText(" + show(value) + ", ',') = '" + fast + "', expected '" + expected + "'");
    if (!sameBits(numbers::readDecimal(fast, U','), numbers::readDecimal(dotText, U'.')))
        differ("readDecimal('" + fast + "', ',') differs from '" + dotText + "'");
    ++readingsChecked;
}

// Both separators, the reference under each.
std::string checkedBoth(long double value)
{
    const std::string dot = checkedText(value, U'.');
    checkedText(value, U',');
    checkedReading(dot, U'.');
    checkedReading(numbers::reference::decimalText(value, U','), U',');
    return dot;
}

// Every total `factors` can add up to, as the steps add them: 0, then each
// factor's weighted rating as its text reads back, left to right.
template <std::size_t N> std::set<long double> totalsOf(const std::array<estimate::Factor, N> &factors)
{
    std::set<long double> sums {0.0L};
    for (const estimate::Factor &factor : factors) {
        std::set<long double> next;
        for (std::int32_t rating = 0; rating <= estimate::maxRating; ++rating) {
            const long double value = estimate::weighted(factor.weight, rating);
            const long double read = checkedReading(checkedBoth(value), U'.');
            for (const long double sum : sums)
                next.insert(sum + read);
        }
        sums = std::move(next);
    }
    return sums;
}

// Each total's text read back, then the factor line's value shown and read back.
std::vector<long double> factorsOf(const std::set<long double> &totals, const estimate::FactorLine &line)
{
    std::vector<long double> factors;
    for (const long double total : totals) {
        const long double read = checkedReading(checkedBoth(total), U'.');
        factors.push_back(checkedReading(checkedBoth(read * line.perPoint + line.base), U'.'));
    }
    return factors;
}

void checkCalculator()
{
    const std::set<long double> environmentalTotals = totalsOf(estimate::environmentalFactors);
    const std::set<long double> technicalTotals = totalsOf(estimate::technicalFactors);
    const std::vector<long double> fca = factorsOf(environmentalTotals, estimate::fcaLine);
    const std::vector<long double> fct = factorsOf(technicalTotals, estimate::fctLine);
    // Actors weigh 0..6000, use cases 0..6000 (Karner) or multiples of 5 to 30000:
    // PTNA is every whole number from 0 to 36000.
    const auto heaviest
        = [](const estimate::Weights &weights) { return estimate::maxCount * (weights[0] + weights[1] + weights[2]); };
    const std::int32_t maxPtna = heaviest(estimate::actorWeights)
        + std::max(heaviest(estimate::methodInfo(estimate::Method::Karner).weights),
                   heaviest(estimate::methodInfo(estimate::Method::Adaptado).weights));
    std::printf("calculator: %zu environmental totals, %zu technical totals, PTNA 0..%d: %zu PTUC values\n",
                environmentalTotals.size(), technicalTotals.size(), maxPtna,
                std::size_t(maxPtna + 1) * fca.size() * fct.size());
    std::fflush(stdout);

    // The window's hours a point, and every one the productivity suggestion gives.
    std::set<std::int32_t> hoursSet {estimate::hoursPerPoint};
    estimate::EnvironmentalRatings ratings {};
    for (int index = 0; index < 1 << 8; ++index) {
        for (std::size_t i = 0; i < ratings.size(); ++i)
            ratings[i] = (index >> i) & 1 ? 0 : estimate::maxRating;
        if (const auto hours = estimate::productivity(ratings).hoursPerPoint)
            hoursSet.insert(*hours);
    }
    const std::vector<std::int32_t> hoursList(hoursSet.begin(), hoursSet.end());
    std::printf("hours a point:");
    for (const std::int32_t hours : hoursList)
        std::printf(" %d", hours);
    std::printf("\n");

    std::atomic<std::int32_t> nextPtna {0};
    const auto work = [&] {
        for (std::int32_t ptna; (ptna = nextPtna++) <= maxPtna;) {
            if (ptna % 2000 == 0) {
                const std::lock_guard lock(printing);
                std::printf("PTNA %d...\n", ptna);
                std::fflush(stdout);
            }
            const std::string ptnaText = numbers::integerText(ptna);
            const long double ptnaRead = checkedReading(ptnaText, U'.');
            checkedReading(ptnaText, U',');
            for (const long double a : fca) {
                for (const long double t : fct) {
                    long double product = ptnaRead;
                    product *= a;
                    product *= t;
                    const std::string ptucText = checkedText(product, U'.');
                    checkComma(product, ptucText);
                    const long double ptuc = checkedReading(ptucText, U'.');
                    for (const std::int32_t hours : hoursList) {
                        const long double effort = ptuc * hours;
                        checkComma(effort, checkedText(effort, U'.'));
                    }
                }
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();
}

void checkRandom(std::uint64_t count)
{
    std::mt19937_64 random(20261215);
    // Values from 1e-6 to 1e17 (past both ends of fixed notation), any significand,
    // and with few significant bits, either sign.
    for (std::uint64_t i = 0; i < count; ++i) {
        const int binaryExponent = int(random() % 77) - 20;
        std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        if (i % 2)
            significand &= ~std::uint64_t(0) << (random() % 64); // digits that end early
        long double value = std::ldexp(static_cast<long double>(significand), binaryExponent - 63);
        if (random() % 2)
            value = -value;
        checkedBoth(value);
    }
    // Decimal texts: 1 to 22 digits, the separator anywhere or absent, leading and
    // trailing zeros, either sign, now and then an exponent.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const std::size_t digits = 1 + random() % 22;
        const std::size_t separatorAt = random() % (digits + 2);
        for (std::size_t d = 0; d < digits; ++d) {
            if (d == separatorAt)
                text += '.';
            const std::uint64_t kind = random() % 8;
            text += char('0' + (kind == 0 ? 0 : random() % 10));
        }
        if (separatorAt == digits)
            text += '.';
        if (random() % 16 == 0)
            text += "e" + std::to_string(int(random() % 40) - 20);
        checkedReading(text, U'.');
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::uint64_t randomCount = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20000000;
    checkCalculator();
    std::printf("after the calculator's values: %llu texts, %llu readings, %llu differences\n",
                (unsigned long long)textsChecked, (unsigned long long)readingsChecked, (unsigned long long)differences);
    std::fflush(stdout);
    checkRandom(randomCount);
    std::printf("after %llu random values and %llu random texts: %llu texts, %llu readings, %llu differences\n",
                (unsigned long long)randomCount, (unsigned long long)randomCount, (unsigned long long)textsChecked,
                (unsigned long long)readingsChecked, (unsigned long long)differences);
    return differences ? 1 : 0;
}
