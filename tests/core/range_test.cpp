// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/range.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using range::Distribution;

TEST(Distribution, SampleReadsBothWays)
{
    // Hours at p: 10 x the quantile of 1, 2, 4, 8 (positions 0 to 3).
    const Distribution d = Distribution::fromSample(10, {1, 2, 4, 8});
    struct Case {
        long double p;
        long double hours;
    };
    // The four values sit at positions 0 to 3, so p = 0.5 falls at 1.5, halfway between 2 and 4:
    // 3, times 10, is 30 hours. The same pairs are then read backwards through chanceWithin.
    for (const Case c : {Case {0, 10}, Case {1.0L / 3, 20}, Case {0.5L, 30}, Case {5.0L / 6, 60}, Case {1, 80}}) {
        EXPECT_NEAR(static_cast<double>(d.hoursAt(c.p)), static_cast<double>(c.hours), 1e-12)
            << static_cast<double>(c.p);
        EXPECT_NEAR(static_cast<double>(d.chanceWithin(c.hours)), static_cast<double>(c.p), 1e-12)
            << static_cast<double>(c.hours);
    }
    // Past either end of the sample (10 to 80 hours) the chance is exactly 0 or 1, with no
    // extrapolation.
    EXPECT_EQ(d.chanceWithin(9.99L), 0);
    EXPECT_EQ(d.chanceWithin(1e9L), 1);
}

TEST(Distribution, RepeatedValuesGiveTheLowestChanceThatReachesThem)
{
    const Distribution d = Distribution::fromSample(1, {1, 2, 2, 2, 3});
    // The 2s fill positions 1 to 3 of 0 to 4, so p from 0.25 to 0.75 all give 2; the chance
    // reported is the first, 1 / 4.
    EXPECT_EQ(d.chanceWithin(2), 0.25L);
    EXPECT_EQ(d.hoursAt(0.25L), 2);
    // With one value there is no neighbour to interpolate with: reaching it is certain, and it is
    // the answer at 0.9 too.
    EXPECT_EQ(Distribution::fromSample(1, {5}).chanceWithin(5), 1);
    EXPECT_EQ(Distribution::fromSample(1, {5}).hoursAt(0.9L), 5);
}

TEST(Distribution, LognormalMatchesItsTable)
{
    // A cone of 0.5x to 2x around 100 hours, holding 80 % of outcomes.
    const long double sigma = std::log(4.0L) / (2 * range::normalQuantile(0.9L));
    const Distribution d = Distribution::lognormal(100, sigma);
    EXPECT_NEAR(static_cast<double>(d.hoursAt(0.5L)), 100, 1e-9);
    // Sigma times the 0.9 quantile is ln 4 / 2 = ln 2, so the tails are 100 / 2 and 100 x 2.
    EXPECT_NEAR(static_cast<double>(d.hoursAt(0.1L)), 50, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.hoursAt(0.9L)), 200, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.chanceWithin(200)), 0.9, 1e-12);
    EXPECT_EQ(d.chanceWithin(0), 0);
}

TEST(Normal, QuantileInvertsTheDistributionFunction)
{
    // Known values of the standard normal, and the round trip in both tails.
    EXPECT_NEAR(static_cast<double>(range::normalQuantile(0.975L)), 1.959963984540054, 1e-14);
    EXPECT_NEAR(static_cast<double>(range::normalQuantile(0.9L)), 1.2815515655446004, 1e-14);
    EXPECT_NEAR(static_cast<double>(range::normalCdf(-1)), 0.15865525393145707, 1e-15);
    // The round trip is compared as a ratio to p, since an absolute tolerance of 1e-13 would
    // hardly test 1e-10.
    for (const long double p : {1e-10L, 0.001L, 0.02L, 0.3L, 0.5L, 0.7L, 0.98L, 0.999999L})
        EXPECT_NEAR(static_cast<double>(range::normalCdf(range::normalQuantile(p)) / p), 1, 1e-13)
            << static_cast<double>(p);
}

} // namespace
