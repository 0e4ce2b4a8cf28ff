// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/calibration.h"
#include "estimate/stage.h"
#include "range/cone.h"
#include "range/estimaterange.h"
#include "range/history.h"
#include "range/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Five finished projects (PTUC, actual hours) whose rates are 15, 20, 25, 30, 40 h
// a point: the calibrated rate is their median, 25.
// Leaving each out, the others' median rate and e_i = rate_i / that median:
//   15: of 20 25 30 40, 27.5 -> 15 / 27.5 = 6/11
//   20: of 15 25 30 40, 27.5 -> 20 / 27.5 = 8/11
//   25: of 15 20 30 40, 25   -> 1
//   30: of 15 20 25 40, 22.5 -> 30 / 22.5 = 4/3
//   40: of 15 20 25 30, 22.5 -> 40 / 22.5 = 16/9
// Q_p at position 4p of 6/11, 8/11, 1, 4/3, 16/9:
//   P10 (0.4) = 6/11 + 0.4 x 2/11 = 6.8/11;  P50 (2) = 1;
//   P80 (3.2) = 4/3 + 0.2 x 4/9 = 12.8/9;    P90 (3.6) = 4/3 + 0.6 x 4/9 = 1.6.
// An estimate of 80 points at 25 h is 2000 h: P10 = 13600/11, P50 = 2000,
// P80 = 25600/9, P90 = 3200.
calibration::Project finished(long double ptuc, long double actualHours)
{
    calibration::Project project;
    project.ptuc = ptuc;
    project.actualHours = actualHours;
    return project;
}

// The sizes differ on purpose: the rates 15, 20, 25, 30 and 40 only come out if hours are divided
// by points. Ordering by hours alone would put the 50-point project first.
const std::vector<calibration::Project> handWorked {finished(100, 1500), finished(100, 2000), finished(50, 1250),
                                                    finished(200, 6000), finished(100, 4000)};

// The formula written out on its own: e_i by re-sorting the others for each
// project, then PTUC x r x Q_p(e) with type 7 interpolation.
std::vector<long double> leaveOneOutRatios(const std::vector<calibration::Project> &projects)
{
    // An independent check on the library, kept slow and literal: it sorts the others afresh for
    // each project. It needs at least two projects, since with one there are no others to take a
    // median of.
    std::vector<long double> ratios;
    for (std::size_t i = 0; i < projects.size(); ++i) {
        std::vector<long double> others;
        for (std::size_t j = 0; j < projects.size(); ++j)
            if (j != i)
                others.push_back(projects[j].actualHours / projects[j].ptuc);
        std::sort(others.begin(), others.end());
        const std::size_t m = others.size();
        // An odd number of others has a middle rate; an even number takes the mean of the two
        // middle ones.
        const long double median = m % 2 ? others[m / 2] : (others[m / 2 - 1] + others[m / 2]) / 2;
        ratios.push_back(projects[i].actualHours / projects[i].ptuc / median);
    }
    // Ascending order is what typeSeven expects, and it is also the order of the calibration's
    // stored ratios, which the tests compare element by element.
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

// Linear interpolation between the two values around position p x (n - 1). The values must be
// sorted and not empty: with none, the unsigned size minus one would wrap round.
long double typeSeven(const std::vector<long double> &sorted, long double p)
{
    const long double position = p * static_cast<long double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At p = 1 the position is the last index, so there is no next value to interpolate towards;
    // with five values, position 4 would otherwise read index 5.
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (position - static_cast<long double>(below)) * (sorted[below + 1] - sorted[below]);
}

// Checks the library twice: exactly against the formula written out above, and within a small
// tolerance against the fractions worked by hand.
TEST(HistoryRange, EqualsTheFormulaToTheLastDigit)
{
    const auto calibration = calibration::calibrate(handWorked);
    ASSERT_TRUE(calibration);
    // Every figure below assumes this rate, so the test stops if it is anything else.
    ASSERT_EQ(calibration->rate, 25);
    const std::vector<long double> ratios = leaveOneOutRatios(handWorked);
    EXPECT_EQ(calibration->outOfSampleRatios, ratios);

    const auto range = range::historyRange(80, calibration->rate, *calibration);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->source, range::Source::History);
    EXPECT_EQ(range->projects, 5u);
    struct Case {
        int percent;
        long double byHand;
    };
    for (const Case c : {Case {10, 13600.0L / 11}, Case {50, 2000}, Case {80, 25600.0L / 9}, Case {90, 3200}}) {
        const long double hours = range::hoursAtPercent(*range, c.percent);
        // Exact equality is possible because 80 x 25 = 2000 carries no rounding, which leaves the
        // same single multiplication by the quantile on both sides.
        EXPECT_EQ(hours, 80 * 25.0L * typeSeven(ratios, static_cast<long double>(c.percent) / 100)) << c.percent;
        EXPECT_NEAR(static_cast<double>(hours), static_cast<double>(c.byHand), 1e-9) << c.percent;
    }
    // The budget question the other way: within 2000 h half the time, 3200 h nine in ten.
    EXPECT_NEAR(static_cast<double>(range->distribution.chanceWithin(2000)), 0.5, 1e-15);
    // The inverse of the P90 row: 3200 h is the 90 per cent point, so the chance of staying within
    // it is 0.9.
    EXPECT_NEAR(static_cast<double>(range->distribution.chanceWithin(3200)), 0.9, 1e-12);
    // The lowest ratio, 6/11, puts the least effort at about 1090.9 h; a budget under that has no
    // chance at all, exactly zero.
    EXPECT_EQ(range->distribution.chanceWithin(1000), 0);
}

// Each refusal is tried on its own: bad hours while the ratios are still there, then good hours
// once the ratios are gone. Clearing them has to come last.
TEST(HistoryRange, NoneWithoutRatiosOrHours)
{
    auto calibration = calibration::calibrate(handWorked);
    ASSERT_TRUE(calibration);
    EXPECT_FALSE(range::historyRange(0, 25, *calibration));
    // A NaN compares false with everything, so a plain test for hours at or below zero would let
    // it through.
    EXPECT_FALSE(range::historyRange(80, std::nanl(""), *calibration));
    calibration->outOfSampleRatios.clear(); // a calibration from a file of version 2
    EXPECT_FALSE(range::historyRange(80, 25, *calibration));
}

TEST(HistoryRange, FewProjectsAreSaidBelowTen)
{
    std::vector<calibration::Project> projects = handWorked;
    // The sizes lie on both sides of ten and must ascend: resize keeps the five hand-worked
    // projects and appends copies at 23 h a point, whereas a smaller size would cut projects off.
    for (const std::size_t n : {std::size_t(5), std::size_t(9), std::size_t(10), std::size_t(12)}) {
        projects.resize(n, finished(10, 230));
        const auto range = range::historyRange(80, 25, *calibration::calibrate(projects));
        ASSERT_TRUE(range);
        EXPECT_EQ(range::restsOnFewProjects(*range), n < range::fewProjects) << n;
        // The note is empty exactly when the history is large enough; otherwise it has to state
        // the number of projects.
        EXPECT_EQ(range::fewProjectsNote(*range).empty(), n >= range::fewProjects) << n;
        if (n < range::fewProjects) {
            EXPECT_NE(range::fewProjectsNote(*range).find(std::to_string(n)), std::string::npos);
        }
    }
}

// Above the bound the calibration keeps a thinned set of ratios. Up to the bound they must match
// the formula exactly; beyond it the whole per cents must still agree with the full set.
TEST(HistoryRange, ALargeHistoryKeepsItsQuantilesAtEachWholePerCent)
{
    std::vector<calibration::Project> projects;
    // Fixed arithmetic instead of random numbers, so each run sees the same history. Points fall
    // in 50 to 150 and hours in 900 to 2899; for i = 1 that is 87 points and 2819 h, about 32.4 h
    // a point.
    for (std::size_t i = 0; i < 1500; ++i)
        projects.push_back(
            finished(static_cast<long double>(50 + (i * 37) % 101), static_cast<long double>(900 + (i * 7919) % 2000)));
    // Up to the bound, every ratio, each the formula's to the last bit, whether the
    // others' median is one rate (an even count left) or two.
    for (const std::size_t n : {std::size_t(1000), estimate::mostKeptRatios}) {
        // Takes the first n projects, so the bound may not exceed the 1500 built above or the end
        // iterator would run past them. The test of thinning needs it to be lower still.
        const std::vector<calibration::Project> some(projects.begin(), projects.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(calibration::calibrate(some)->outOfSampleRatios, leaveOneOutRatios(some)) << n;
    }
    const auto calibration = calibration::calibrate(projects);
    ASSERT_TRUE(calibration);
    // 1500 projects have to be cut to exactly the bound, neither more nor fewer.
    ASSERT_EQ(calibration->outOfSampleRatios.size(), estimate::mostKeptRatios);
    const std::vector<long double> all = leaveOneOutRatios(projects);
    // Thinning must keep the lowest and highest ratios untouched, or the ends of the distribution
    // would move inwards.
    EXPECT_EQ(calibration->outOfSampleRatios.front(), all.front());
    EXPECT_EQ(calibration->outOfSampleRatios.back(), all.back());
    const auto range = range::historyRange(100, calibration->rate, *calibration);
    ASSERT_TRUE(range);
    for (const int percent : {1, 10, 37, 50, 80, 90, 99}) {
        const long double full = 100 * calibration->rate * typeSeven(all, percent / 100.0L);
        // Compares the quotient with 1, which makes the tolerance relative: the same 1e-15 applies
        // to the small hours at 1 per cent and the large ones at 99.
        EXPECT_NEAR(static_cast<double>(range::hoursAtPercent(*range, percent) / full), 1, 1e-15) << percent;
    }
}

// For each stage in the table, the low and high factors times the effort must land on P10 and P90,
// with the effort itself as the median. For 1000 h the bounds are therefore 1000 x low and 1000 x
// high.
TEST(ConeRange, ItsBoundsAreTheTablesP10AndP90)
{
    for (const estimate::StageInfo &stage : estimate::stages) {
        const range::EffortRange cone = range::coneRange(1000, stage.stage);
        EXPECT_EQ(cone.source, range::Source::Cone);
        // The range holds the stage as a plain integer, hence the cast.
        EXPECT_EQ(cone.stage, static_cast<int>(stage.stage));
        EXPECT_NEAR(static_cast<double>(range::hoursAtPercent(cone, 10)), static_cast<double>(1000 * stage.low), 1e-9)
            << stage.key;
        EXPECT_EQ(range::hoursAtPercent(cone, 50), 1000) << stage.key;
        EXPECT_NEAR(static_cast<double>(range::hoursAtPercent(cone, 90)), static_cast<double>(1000 * stage.high), 1e-9)
            << stage.key;
        // The same two bounds asked the other way round, from hours to chance, so that the two
        // directions of the distribution agree.
        EXPECT_NEAR(static_cast<double>(cone.distribution.chanceWithin(1000 * stage.high)), 0.9, 1e-12);
        EXPECT_NEAR(static_cast<double>(cone.distribution.chanceWithin(1000 * stage.low)), 0.1, 1e-12);
        // Each side's own width: P80 lies closer to P50 than P90 does, and above it.
        EXPECT_GT(range::hoursAtPercent(cone, 80), 1000);
        EXPECT_LT(range::hoursAtPercent(cone, 80), 1000 * stage.high);
    }
    EXPECT_NE(range::sourceText(range::coneRange(1000, estimate::Stage::RequirementsComplete)).find("requisitos"),
              std::string::npos);
}

// Each row removes or adds one source to show the order of preference, and which sources need the
// plan's rate: the history does without it, the cone does not.
TEST(EstimateRange, TakesTheHistoryThenTheThreePointInputsThenTheCone)
{
    const auto calibration = calibration::calibrate(handWorked);
    ASSERT_TRUE(calibration);
    // A copy, so that clearing its ratios leaves the full calibration usable in the rows that
    // expect the history.
    estimate::Calibration older = *calibration; // a file of version 2 keeps no ratios
    older.outOfSampleRatios.clear();
    const auto stage = estimate::Stage::ApprovedDefinition;
    const range::ThreePoint simulated = [](long double hours) {
        range::EffortRange r;
        r.source = range::Source::ThreePoint;
        r.distribution = range::Distribution::lognormal(hours, 0.1L);
        return std::optional(r);
    };
    struct Case {
        const char *what;
        std::optional<long double> rate;
        // A null pointer means that the plan has no calibration.
        const estimate::Calibration *calibration;
        std::optional<estimate::Stage> stage;
        range::ThreePoint threePoint;
        std::optional<range::Source> source;
    };
    for (const Case &c : {
             Case {"the history over the others", 20, &*calibration, stage, simulated, range::Source::History},
             Case {"the history needs no rate", std::nullopt, &*calibration, stage, {}, range::Source::History},
             Case {"three-point inputs over the cone", 20, &older, stage, simulated, range::Source::ThreePoint},
             Case {"the cone without ratios", 20, &older, stage, {}, range::Source::Cone},
             Case {"the cone needs a rate", std::nullopt, &older, stage, {}, std::nullopt},
             Case {"nothing to go on", 20, nullptr, std::nullopt, {}, std::nullopt},
         }) {
        const auto range = range::estimateRange(80, c.rate, c.calibration, c.stage, c.threePoint);
        // Compares optionals, so a missing range and a range from the wrong source both show up as
        // failures without dereferencing an empty result.
        EXPECT_EQ(range ? std::optional(range->source) : std::nullopt, c.source) << c.what;
    }
    // The cone is centred on the effort at the plan's rate, the history on the calibrated one.
    EXPECT_EQ(range::hoursAtPercent(*range::estimateRange(80, 20, &older, stage), 50), 1600);
    // The 20 passed in is set aside: 80 x 25 = 2000, where the cone above gives 80 x 20 = 1600.
    EXPECT_EQ(range::hoursAtPercent(*range::estimateRange(80, 20, &*calibration, stage), 50), 2000);
}

// Follows the three-point inputs from the estimate to the plan's range: first when they count as a
// source at all, then that the simulation runs at the plan's rate and gives way to a history.
TEST(EstimateRange, AnEstimatesThreePointInputsAreSimulatedAtThePlansRate)
{
    estimate::Inputs inputs;
    inputs.actors = {0, 0, 100};
    estimate::ThreePoint threePoint;
    // Only a seed and draws of its own: nothing unsure, no source.
    threePoint.seed = 5;
    threePoint.draws = 2000;
    EXPECT_FALSE(range::threePointInputs(inputs, {}, threePoint));
    // The spread has the same index as the count of 100 set above, and 80 to 150 contains it.
    threePoint.actorCounts[2] = estimate::Spread {80, 150};
    const auto simulation = range::threePointInputs(inputs, {}, threePoint);
    ASSERT_TRUE(simulation);
    // A rating moved out of its range: the inputs are set aside until mended.
    estimate::ThreePoint rated = threePoint;
    inputs.environmental[0] = 1;
    // The rating of 1 lies below the least of 3. One value outside its range is enough to set the
    // inputs aside, even though the actor spread is still good.
    rated.ratings[0] = estimate::Spread {3, 5};
    EXPECT_FALSE(range::threePointInputs(inputs, {}, rated));
    // A listed use case's least and most are three-point inputs too.
    estimate::Inventory list;
    estimate::UseCase useCase;
    useCase.name = "Pagar";
    useCase.transactions = 5;
    useCase.leastTransactions = 2;
    useCase.mostTransactions = 12;
    list.useCases.push_back(useCase);
    // The spreads passed here are empty, so the use case's 2 to 12 around 5 transactions is the
    // only thing unsure, and it suffices.
    EXPECT_TRUE(range::threePointInputs(inputs, list, estimate::ThreePoint {}));

    estimate::EffortPlan plan;
    plan.rate = estimate::RateSource::Typed;
    plan.typedRate = 30;
    // A stage is given as well, so the cone would be available; the simulation still has to win.
    const auto ranged = range::planRange(252, plan, estimate::Stage::InitialConcept, std::nullopt, &*simulation);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->source, range::Source::ThreePoint);
    EXPECT_EQ(ranged->draws, 2000u);
    // Draws and seed travel with the range, so a reader can tell which simulation produced it.
    EXPECT_EQ(ranged->seed, 5u);
    // The simulation's own figures at the plan's 30 h, not the window's 20.
    range::SimulationInputs at30 = *simulation;
    // Run on a copy with only the rate changed. Equality of the whole range relies on the same
    // seed giving the same draws.
    at30.rate = 30;
    EXPECT_EQ(*ranged, *range::simulate(at30).effort);
    EXPECT_LT(range::hoursAtPercent(*ranged, 10), range::hoursAtPercent(*ranged, 90));
    // A calibration that keeps its ratios still comes first.
    plan.calibration = *calibration::calibrate(handWorked);
    // The typed rate and the simulation are both still there, yet the history wins.
    EXPECT_EQ(range::planRange(252, plan, std::nullopt, std::nullopt, &*simulation)->source, range::Source::History);
}

TEST(Stage, ReadsEitherKeyCaseAndAccentsAside)
{
    struct Case {
        const char *typed;
        std::optional<estimate::Stage> stage;
    };
    // A key is accepted in English or Portuguese, with capitals, accents and outer spaces ignored,
    // but it must be complete: "requirements" alone names no stage, and neither does empty text.
    for (const Case c : {Case {"initial-concept", estimate::Stage::InitialConcept},
                         Case {"Concepção-Inicial", estimate::Stage::InitialConcept},
                         Case {" REQUIREMENTS-COMPLETE ", estimate::Stage::RequirementsComplete},
                         Case {"requisitos-completos", estimate::Stage::RequirementsComplete},
                         Case {"projeto-detalhado", estimate::Stage::DetailedDesignComplete},
                         Case {"interface-design-complete", estimate::Stage::InterfaceDesignComplete},
                         Case {"approved-definition", estimate::Stage::ApprovedDefinition},
                         Case {"requirements", std::nullopt}, Case {"", std::nullopt}})
        EXPECT_EQ(estimate::stageFromKey(c.typed), c.stage) << c.typed;
    // Runs over the table itself, so a stage added there is checked without a new row above.
    for (const estimate::StageInfo &stage : estimate::stages)
        EXPECT_EQ(estimate::stageFromKey(stage.key), stage.stage);
}

} // namespace
