// SPDX-License-Identifier: GPL-3.0-or-later
// Effort in days, months and money: the arithmetic, the rounding of what a
// person reads, and the workloads refused.

#include "estimate/effort.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace estimate;

TEST(RoundedText, rounds_to_the_nearest_and_never_shows_minus_zero_and_groups_in_threes_when_asked)
{
    // A case that omits the last member goes to roundedText, one that sets it to groupedText. The
    // group mark is a point when the separator is a comma, and a comma for the other separators
    // tried. Infinity and NaN give an empty text.
    const struct {
        long double value;
        int decimals;
        char32_t separator;
        const char *text;
        bool grouped = false; // as money is written, with the other mark
    } cases[] = {
        {83.333333L, 1, U',', "83,3"},
        {83.36L, 1, U'.', "83.4"},
        {0.04L, 1, U',', "0,0"},
        {-0.04L, 1, U',', "0,0"},
        {-2.25L, 1, U'.', "-2.2"}, // an exact tie goes to the even digit, as to_chars does
        {16000, 2, U',', "16000,00"},
        {1e20L, 0, U',', "100000000000000000000"},
        {2.5L, 1, U'\u066B', "2\u066B5"},
        {std::numeric_limits<long double>::infinity(), 1, U'.', ""},
        {std::numeric_limits<long double>::quiet_NaN(), 1, U'.', ""},
        {340459.0664L, 2, U',', "340.459,07", true},
        {340459.0664L, 2, U'.', "340,459.07", true},
        {999.996L, 2, U',', "1.000,00", true}, // rounding carries into a new group
        {999, 0, U',', "999", true},
        {1000, 0, U'.', "1,000", true},
        {-1234567.5L, 1, U',', "-1.234.567,5", true},
        {-0.001L, 2, U',', "0,00", true},
        {1234.5L, 1, U'\u066B', "1,234\u066B5", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ((c.grouped ? numbers::groupedText : numbers::roundedText)(c.value, c.decimals, c.separator), c.text);
    }
}

TEST(Effort, hours_become_days_months_and_money_at_the_workload_given)
{
    Workload workload;
    EffortFigures figures = effortFigures(2000, workload);
    EXPECT_EQ(figures.days, 250);
    // 12.5 has an exact binary form, so comparing long doubles for equality is reliable here.
    EXPECT_EQ(figures.months, 12.5L);
    // The default workload has no price: cost stays empty and so does its text.
    EXPECT_FALSE(figures.cost);
    EXPECT_EQ(costText(figures, workload, U','), "");

    // 1000 / 6 = 166.67 days, 1000 / 120 = 8.33 months and 1000 x 85.5 = 85,500 in cost.
    workload = {6, 120, 85.5L, "R$"};
    figures = effortFigures(1000, workload);
    EXPECT_EQ(daysText(figures, U','), "166,7");
    EXPECT_EQ(monthsText(figures, U','), "8,3");
    EXPECT_EQ(costText(figures, workload, U','), "R$ 85.500,00");
    EXPECT_EQ(costText(figures, workload, U',', "€"), "R$ 85.500,00"); // the typed currency wins
    // The currency enters only the text, so the figures need no new calculation. With none typed
    // the last argument is used, and without that the amount stands alone.
    workload.currency.clear();
    EXPECT_EQ(costText(figures, workload, U'.'), "85,500.00");
    EXPECT_EQ(costText(figures, workload, U'.', "$"), "$ 85,500.00");
}

TEST(Effort, a_workload_that_cannot_divide_or_price_is_refused)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // A price of 0 is usable, but zero or negative hours are not. NaN needs a case of its own
    // because it fails every ordered comparison, so a check such as hours <= 0 would let it by.
    const struct {
        Workload workload;
        bool usable;
    } cases[] = {
        {{8, 160, std::nullopt, ""}, true},  {{8, 160, 0, ""}, true},
        {{0, 160, std::nullopt, ""}, false}, {{-8, 160, std::nullopt, ""}, false},
        {{8, nan, std::nullopt, ""}, false}, {{8, 160, -1, ""}, false},
        {{8, 160, inf, ""}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workloadProblem(c.workload).empty(), c.usable);
}

TEST(Effort, rate_sources_have_stable_keys)
{
    // The round trip also proves the four keys distinct, for two sources sharing a key could not
    // both come back.
    for (const RateSource source :
         {RateSource::Window, RateSource::SchneiderWinters, RateSource::Calibrated, RateSource::Typed})
        EXPECT_EQ(rateSourceFromKey(rateSourceKey(source)), source);
    // Keys are matched exactly; the enumerator's spelling is not one.
    EXPECT_FALSE(rateSourceFromKey("Window"));
}

TEST(Effort, each_rate_source_gives_its_hours_per_point_or_none)
{
    EffortPlan calibrated;
    calibrated.rate = RateSource::Calibrated;
    EffortPlan calibratedWithFigures = calibrated;
    // The optional must hold a Calibration before its rate can be set; -> on an empty one is
    // undefined.
    calibratedWithFigures.calibration = Calibration {};
    calibratedWithFigures.calibration->rate = 23.5L;
    EffortPlan typed;
    typed.rate = RateSource::Typed;
    typed.typedRate = 31.25L;
    EffortPlan schneiderWinters;
    schneiderWinters.rate = RateSource::SchneiderWinters;
    // Where the suggestion is not the source, it differs from the expected rate, so taking it by
    // mistake would show.
    const struct {
        const char *what;
        EffortPlan plan;
        std::optional<std::int32_t> suggestion;
        std::optional<long double> rate;
    } cases[] = {
        {"the window's, whatever the suggestion", EffortPlan {}, 28, 20},
        {"Schneider and Winters' 28", schneiderWinters, 28, 28},
        {"Schneider and Winters' rule asking to rethink", schneiderWinters, std::nullopt, std::nullopt},
        {"the calibrated median", calibratedWithFigures, 20, 23.5L},
        {"calibrated without figures", calibrated, 20, std::nullopt},
        {"typed", typed, 20, 31.25L},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(planRate(c.plan, c.suggestion), c.rate);
    }
}

TEST(Effort, an_estimate_is_judged_against_the_actual_hours)
{
    // The percentage is of the actual hours: 766 / 6000 is 12.8, shown as 13. Equality is decided
    // by the rounded hours and not by the percentage: 0.4 hours becomes 0 and reads as equal,
    // while 100 hours in 1e12 is 0% and still reads as above.
    const struct {
        long double estimated;
        long double actual;
        char32_t separator;
        const char *text;
    } cases[] = {
        {5234, 6000, U',', "13% abaixo do real (766 horas a menos)"},
        {6160, 6000, U'.', "3% acima do real (160 horas a mais)"},
        {6000, 6000, U',', "igual ao real"},
        {6000.4L, 6000, U',', "igual ao real"}, // nothing left once rounded as shown
        {1e12L + 100, 1e12L, U',', "0% acima do real (100 horas a mais)"},
        {30, 10, U',', "200% acima do real (20 horas a mais)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(estimateErrorText(c.estimated, c.actual, c.separator), c.text);
    }
}
