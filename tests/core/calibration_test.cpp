// SPDX-License-Identifier: GPL-3.0-or-later
// The team's rate from its finished projects and the accuracy figures of the
// three models, against small tables worked out by hand and against the
// definitions computed the slow way.

#include "calibration/calibration.h"
#include "calibration/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace calibration;

namespace {

// Builds a history from (points, hours) pairs, in the order given. The names count from P1,
// because the size is read before the new project goes in. The last value leaves the project
// without a Schneider-Winters rate, and no method is set, so a test that needs either one sets it
// afterwards.
std::vector<Project> projectsOf(const std::vector<std::pair<long double, long double>> &ptucAndHours)
{
    std::vector<Project> projects;
    for (const auto &[ptuc, hours] : ptucAndHours)
        projects.push_back({"P" + std::to_string(projects.size() + 1), ptuc, hours, std::nullopt});
    return projects;
}

// Figures that are not binary fractions are compared to a few units in the last place.
void expectClose(long double actual, long double expected)
{
    // The tolerance is relative for large figures and absolute below 1: an expected 200 allows
    // 2e-10, an expected 0.5 allows 1e-12. Without the floor of 1, a figure expected to be 0 would
    // have to match exactly.
    EXPECT_NEAR(double(actual), double(expected), 1e-12 * std::max(1.0L, std::fabs(expected)));
}

// The count of predicted projects must match exactly; the other five figures may hold thirds or
// tenths and go through expectClose. A figure added to Accuracy needs a line here, or a wrong
// value in it passes unnoticed.
void expectAccuracy(const Accuracy &actual, const Accuracy &expected)
{
    EXPECT_EQ(actual.predicted, expected.predicted);
    expectClose(actual.mae, expected.mae);
    expectClose(actual.mmre, expected.mmre);
    expectClose(actual.mdmre, expected.mdmre);
    expectClose(actual.pred25, expected.pred25);
    expectClose(actual.sa, expected.sa);
}

} // namespace

TEST(Calibration, small_histories_give_the_figures_worked_out_by_hand)
{
    // The Accuracy values are positional: projects predicted, MAE, MMRE, MdMRE, PRED(25) and SA.
    // The calibrated ones come from leaving each project out in turn, the fixed ones from 20 hours
    // a point.
    const struct {
        const char *what;
        std::vector<Project> projects;
        long double rate, p25, p75, guessing;
        Accuracy calibrated, fixed;
    } cases[] = {
        // r = 10, 20, 40. Left out in turn: 30, 25 and 15 h a point.
        {"three projects, odd",
         projectsOf({{10, 100}, {10, 200}, {10, 400}}),
         20,
         15,
         30,
         200,
         {3, 500.0L / 3, 2.875L / 3, 0.625L, 1.0L / 3, 1 - (500.0L / 3) / 200},
         {3, 100, 0.5L, 0.5L, 1.0L / 3, 0.5L}},
        // r = 10, 20, 20, 50: a tie in the middle; every left-out median is 20.
        {"four projects, even, with a tie",
         projectsOf({{1, 20}, {1, 10}, {1, 50}, {1, 20}}),
         20,
         17.5L,
         27.5L,
         20,
         {4, 10, 0.4L, 0.3L, 0.5L, 0.5L},
         {4, 10, 0.4L, 0.3L, 0.5L, 0.5L}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Calibration> calibration = calibrate(c.projects);
        ASSERT_TRUE(calibration);
        EXPECT_EQ(calibration->projects, c.projects.size());
        // These four figures are exact in binary in both cases, so they are compared without a
        // tolerance.
        EXPECT_EQ(calibration->rate, c.rate);
        // The quartiles interpolate between sorted rates. With 10, 20, 40 the lower one sits at
        // position 0.25 x 2 = 0.5, giving 15. With 10, 20, 20, 50 it sits at 0.75, giving 17.5,
        // and the upper one at 2.25, giving 20 + 0.25 x 30 = 27.5.
        EXPECT_EQ(calibration->p25, c.p25);
        EXPECT_EQ(calibration->p75, c.p75);
        // Guessing predicts a project by the effort of another one, averaged over all the others.
        // For 100, 200 and 400 h the mean distances are 200, 150 and 250, so the figure is 200.
        EXPECT_EQ(calibration->guessingMae, c.guessing);
        // First case: the left-out rates 30, 25 and 15 predict 300, 250 and 150 h, with errors of
        // 200, 50 and 250 and an MAE of 500/3. The relative errors are 2, 0.25 and 0.625. PRED(25)
        // is 1/3, so an error of exactly 25% counts as a hit.
        expectAccuracy(calibration->calibrated, c.calibrated);
        // First case: 20 x 10 predicts 200 h for each project, with errors of 100, 0 and 200, so
        // the MAE is 100 and SA is 1 - 100/200 = 0.5. In the second case both models use 20
        // throughout, hence the equal rows.
        expectAccuracy(calibration->fixed, c.fixed);
        // No project here carries a Schneider-Winters rate, so that model must be absent rather
        // than present with zeros.
        EXPECT_FALSE(calibration->schneiderWinters);
    }
}

TEST(Calibration, fewer_than_three_projects_give_no_figures)
{
    // The type is spelled out because calibrate also takes ProjectColumns, and a bare {} would not
    // say which one is meant.
    EXPECT_FALSE(calibrate(std::vector<Project>()));
    EXPECT_FALSE(calibrate(projectsOf({{10, 100}, {10, 200}})));
    // The same two projects with one more: the count alone turns the result from empty to present.
    EXPECT_TRUE(calibrate(projectsOf({{10, 100}, {10, 200}, {10, 300}})));
}

TEST(Calibration, says_when_a_model_does_not_beat_guessing_and_when_the_fixed_rate_wins)
{
    // Efforts close together, sizes far apart: guessing from the others' efforts wins.
    std::vector<Project> projects = projectsOf({{1, 100}, {10, 110}, {1, 120}});
    // Only this project gets a rate of its own, so the third model has a single project to
    // predict.
    projects[0].schneiderWintersRate = 20;
    const std::optional<Calibration> calibration = calibrate(projects);
    ASSERT_TRUE(calibration);
    // The rates are 100, 11 and 120, so the left-out medians are 65.5, 110 and 55.5. The errors
    // are 34.5, 990 and 64.5, an MAE of 363 against about 13.3 for guessing, which puts SA far
    // below zero.
    EXPECT_LT(calibration->calibrated.sa, 0);
    // At 20 hours a point the errors are 80, 90 and 100, an MAE of 90. That is below 363 but still
    // above guessing, so all three sentences expected below apply.
    EXPECT_LT(calibration->fixed.mae, calibration->calibrated.mae);
    ASSERT_TRUE(calibration->schneiderWinters);
    EXPECT_EQ(calibration->schneiderWinters->predicted, 1U);
    // One point at 20 hours predicts 20 h where 100 were spent.
    EXPECT_EQ(calibration->schneiderWinters->mae, 80);
    // The order of the sentences is checked as well as their text. None of them speaks of the
    // Schneider-Winters model, although its error is also above that of guessing.
    EXPECT_EQ(
        verdicts(*calibration),
        (std::vector<std::string> {
            "A taxa calibrada não acerta mais que um palpite tirado do esforço real dos outros projetos (SA ≤ 0).",
            "A taxa fixa de 20 horas por ponto não acerta mais que um palpite tirado do esforço real dos outros "
            "projetos (SA ≤ 0).",
            "A taxa fixa de 20 horas por ponto errou menos que a taxa calibrada com estes projetos (MAE menor): "
            "a história da equipe ainda não diz mais que a regra.",
        }));

    // Here the rates lie between 28 and 31.25, while the efforts run from 140 to 610 h. The
    // calibrated MAE is 9.375, the fixed one 110 and guessing about 243, so no sentence applies.
    const std::optional<Calibration> good = calibrate(projectsOf({{10, 300}, {20, 610}, {5, 140}, {8, 250}}));
    ASSERT_TRUE(good);
    EXPECT_GT(good->calibrated.sa, 0);
    EXPECT_TRUE(verdicts(*good).empty());
}

// The fast leave-one-out and guessing figures against their definitions, on
// random histories with ties and both parities.
TEST(Calibration, fast_figures_equal_their_definitions_computed_pair_by_pair)
{
    // The seed is constant, so a failure repeats with the same histories on every run.
    std::mt19937 random(20261215);
    for (const std::size_t n : {3U, 4U, 7U, 50U, 51U}) {
        SCOPED_TRACE(n);
        std::vector<Project> projects;
        for (std::size_t i = 0; i < n; ++i)
            projects.push_back({"", static_cast<long double>(1 + random() % 200),
                                static_cast<long double>(100 + random() % 40 * 50), std::nullopt});
        const std::optional<Calibration> calibration = calibrate(projects);
        ASSERT_TRUE(calibration);

        // The slow way: for each project, one pass over the others gathers both the distances
        // between efforts and the rates for the left-out median.
        long double guessing = 0;
        long double absoluteErrors = 0;
        for (std::size_t i = 0; i < n; ++i) {
            long double sum = 0;
            std::vector<long double> others;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i) {
                    // The project itself is skipped. Its zero distance would lower the guessing
                    // figure, and its own rate would leak into its prediction.
                    sum += std::fabs(projects[i].actualHours - projects[j].actualHours);
                    others.push_back(projects[j].actualHours / projects[j].ptuc);
                }
            guessing += sum / static_cast<long double>(n - 1);
            std::sort(others.begin(), others.end());
            const std::size_t m = others.size();
            // The median is taken over n - 1 rates, so an even history takes the odd branch here
            // and an odd one averages the two middle rates.
            const long double median = m % 2 != 0 ? others[m / 2] : (others[m / 2 - 1] + others[m / 2]) / 2;
            absoluteErrors += std::fabs(projects[i].actualHours - median * projects[i].ptuc);
        }
        expectClose(calibration->guessingMae, guessing / static_cast<long double>(n));
        expectClose(calibration->calibrated.mae, absoluteErrors / static_cast<long double>(n));
    }
}

// The calibration dialog keeps a large history in columns: the same figures to the
// last bit, the same names and points, across the columns' blocks (4096 values,
// 64 KiB of names) and with a name longer than a block.
TEST(Calibration, projects_kept_in_columns_give_what_the_same_projects_give_in_a_vector)
{
    const struct {
        const char *what;
        std::size_t n;
        std::size_t nameLength; // 0: "Projeto N"
        int rated; // one project in this many has a Schneider-Winters rate; 0 for none
    } cases[] = {
        {"three, every one rated", 3, 0, 1},
        {"past a block of values, some rated", 9'000, 0, 3},
        {"none rated", 5'000, 0, 0},
        {"names past a block of names, and empty ones", 300, 70'000, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded by the size of the case, so each case builds the same history every time.
        std::mt19937 random(std::uint32_t(c.n));
        std::vector<Project> projects;
        ProjectColumns columns;
        for (std::size_t i = 0; i < c.n; ++i) {
            Project project;
            // Each non-empty name has its own length, 70,000 + i, so a name read from a wrong
            // offset or cut at a block boundary differs from the one expected. Every third name is
            // empty, which puts empty names between the long ones.
            project.name = c.nameLength == 0 ? "Projeto " + std::to_string(i)
                : i % 3 == 0                 ? std::string()
                                             : std::string(c.nameLength + i, char('a' + i % 26));
            // Dividing by 7, and by 3 below, gives values that mostly have no exact binary form,
            // so precision lost in storage would show in the exact comparisons.
            project.ptuc = static_cast<long double>(1 + random() % 900) / 7;
            project.actualHours = static_cast<long double>(100 + random() % 4000) / 3;
            if (c.rated != 0 && i % std::size_t(c.rated) == 0)
                project.schneiderWintersRate = i % 2 ? 20 : 28;
            // Every fifth project keeps its method unknown, so the columns must carry that state
            // too.
            if (i % 5 != 0)
                project.method = i % 2 ? estimate::Method::Adaptado : estimate::Method::Karner;
            // The columns are filled first, because the move on the next line leaves the project's
            // contents unspecified.
            columns.push_back(project);
            projects.push_back(std::move(project));
        }
        ASSERT_EQ(columns.size(), c.n);
        for (std::size_t i = 0; i < c.n; ++i) {
            // ASSERT stops at the first project that differs instead of reporting thousands.
            ASSERT_EQ(columns.name(i), projects[i].name) << i;
            ASSERT_EQ(columns.ptuc(i), projects[i].ptuc) << i;
            ASSERT_EQ(columns.actualHours(i), projects[i].actualHours) << i;
            ASSERT_EQ(columns.schneiderWintersRate(i), projects[i].schneiderWintersRate) << i;
        }
        const std::optional<Calibration> fromColumns = calibrate(columns);
        ASSERT_TRUE(fromColumns);
        EXPECT_EQ(fromColumns, calibrate(projects));
        EXPECT_EQ(fromColumns->schneiderWinters.has_value(), c.rated != 0);
        EXPECT_EQ(keptPoints(columns), keptPoints(projects));
    }
}

// A rate learned under one method's weights does not fit the other's: the
// calibration names the method only when every project was counted under it.
TEST(Calibration, knows_the_method_its_projects_share_and_when_they_mix_both)
{
    using estimate::Method;
    // An empty optional: the project's method is not known, or the calibration names none.
    constexpr std::optional<Method> unknown;
    const struct {
        const char *what;
        std::vector<std::optional<Method>> methods;
        std::optional<Method> method;
        bool mixed;
    } cases[] = {
        {"all Karner", {Method::Karner, Method::Karner, Method::Karner}, Method::Karner, false},
        {"all Adaptado", {Method::Adaptado, Method::Adaptado, Method::Adaptado}, Method::Adaptado, false},
        {"both", {Method::Karner, Method::Adaptado, Method::Karner}, unknown, true},
        {"both, and one unknown", {unknown, Method::Adaptado, Method::Karner}, unknown, true},
        {"one unknown among Adaptado", {Method::Adaptado, unknown, Method::Adaptado}, unknown, false},
        {"none known", {unknown, unknown, unknown}, unknown, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Project> projects = projectsOf({{10, 100}, {10, 200}, {10, 400}});
        ProjectColumns columns;
        for (std::size_t i = 0; i < projects.size(); ++i) {
            // Each case lists exactly three methods, one for each project built above.
            projects[i].method = c.methods[i];
            columns.push_back(projects[i]);
        }
        for (const std::optional<Calibration> &calibration : {calibrate(projects), calibrate(columns)}) {
            ASSERT_TRUE(calibration);
            // One unknown project is enough to leave the method unnamed, but mixed needs both
            // methods actually seen: Adaptado, unknown, Adaptado gives neither a method nor a mix.
            EXPECT_EQ(calibration->method, c.method);
            EXPECT_EQ(calibration->mixedMethods, c.mixed);
        }
    }
}

TEST(Calibration, quantiles_interpolate_between_order_statistics)
{
    // The position is p x (n - 1). For 0.1 it is 0.4, between 1 and 2, giving 1.4; for 0.9 it is
    // 3.6, between 8 and 16, giving 8 + 0.6 x 8 = 12.8.
    const std::vector<long double> sorted {1, 2, 4, 8, 16};
    const struct {
        long double p, expected;
    } cases[] = {{0, 1}, {0.25L, 2}, {0.5L, 4}, {0.75L, 8}, {1, 16}, {0.1L, 1.4L}, {0.9L, 12.8L}};
    for (const auto &c : cases)
        expectClose(quantile(sorted, c.p), c.expected);
    // With one value there is no neighbour to interpolate with, and that value is the answer for
    // the quartile.
    EXPECT_EQ(quantile({7}, 0.25L), 7);
}

TEST(CalibrationTexts, figures_read_as_rounded_percentages_and_a_dash_where_a_model_has_none)
{
    // Filled by hand, with schneiderWinters left unset, so its column must read as dashes.
    Calibration calibration;
    calibration.projects = 4;
    calibration.rate = 23.456L;
    calibration.p25 = 18.2L;
    calibration.p75 = 30.104L;
    calibration.calibrated = {4, 812.25L, 0.3449L, 0.2L, 0.75L, 0.4249L};
    calibration.fixed = {4, 1800.35L, 0.61L, 0.555L, 0.25L, -0.104L};
    const std::vector<FigureRow> rows = figureRows(calibration, U',');
    std::vector<std::array<std::string, 4>> shown;
    for (const FigureRow &row : rows) {
        EXPECT_FALSE(row.meaning.empty()) << row.label;
        shown.push_back({row.label, row.values[0], row.values[1], row.values[2]});
    }
    const std::vector<std::array<std::string, 4>> expected {
        {"Projetos previstos", "4", "4", "—"}, {"MAE (h)", "812", "1800", "—"}, {"MMRE", "34%", "61%", "—"},
        {"MdMRE", "20%", "56%", "—"},          {"PRED(25)", "75%", "25%", "—"}, {"SA", "0,42", "-0,10", "—"},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rateSummary(calibration, U'.'), "23.46 horas por ponto, metade dos 4 projetos entre 18.20 e 30.10");
    // The effort uses the unrounded rates: 200 x 23.456 = 4691.2 shows as 4691, where the
    // displayed 23.46 would give 4692. The upper end is 200 x 30.104 = 6020.8, shown as 6021.
    EXPECT_EQ(calibratedEffortText(calibratedEffort(200, calibration), U','), "4691 h (de 3640 a 6021 h)");
}

TEST(CalibrationTexts, an_estimate_keeps_a_bounded_even_sample_of_the_history_for_its_plot)
{
    for (const std::size_t n : {std::size_t(0), std::size_t(3), estimate::mostKeptPoints, std::size_t(4999)}) {
        SCOPED_TRACE(n);
        std::vector<Project> projects(n);
        for (std::size_t i = 0; i < n; ++i)
            projects[i] = {"P" + std::to_string(i), static_cast<long double>(i + 1), 20, std::nullopt};
        const std::vector<estimate::HistoryPoint> points = keptPoints(projects);
        ASSERT_EQ(points.size(), std::min(n, estimate::mostKeptPoints));
        // An empty result has no front or back to read, and n - 1 would wrap around.
        if (n == 0)
            continue;
        EXPECT_EQ(points.front().project, "P0");
        EXPECT_EQ(points.back().project, "P" + std::to_string(n - 1));
        // Evenly: neighbouring kept projects lie at most two apart in a history of 4999.
        for (std::size_t k = 1; k < points.size(); ++k) {
            // Project i has i + 1 points, so a difference in points is a distance in the history.
            const long double step = points[k].ptuc - points[k - 1].ptuc;
            // At least 1 means the order is kept and no project appears twice.
            EXPECT_GE(step, 1);
            // Up to the limit every project is kept, so the step must be exactly 1.
            EXPECT_LE(step, n > estimate::mostKeptPoints ? 3 : 1);
        }
    }
}
