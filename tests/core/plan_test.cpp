// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's headline: the effort at the chosen rate as a planner writes it, its
// range, and the warning when the calibration's method is not the estimate's.

#include "estimate/plan.h"

#include <gtest/gtest.h>

using namespace estimate;

namespace {

// Leaves the counting method unset and the mixed flag at its default, so a test that depends on
// either has to set it afterwards.
Calibration calibrationOf(std::size_t projects, long double rate, long double p25, long double p75)
{
    Calibration calibration;
    calibration.projects = projects;
    calibration.rate = rate;
    calibration.p25 = p25;
    calibration.p75 = p75;
    return calibration;
}

} // namespace

TEST(PlanHeadline, a_calibrated_plan_gives_rounded_figures_its_source_range_and_cost)
{
    EffortPlan plan;
    plan.rate = RateSource::Calibrated;
    plan.calibration = calibrationOf(25, 24.9864130434783L, 20.125L, 30.5L);
    // In order: hours a day, hours a month, cost per hour and currency, as the expected texts
    // below show.
    plan.workload = {8, 160, 95.5L, "R$"};
    const long double ptuc = 142.6782L;
    // The last argument is the Schneider and Winters suggestion. With a calibrated source it has
    // no effect: the hours below come from 24.98... and not from 20.
    const PlanHeadline headline = planHeadline(ptuc, plan, 20);
    ASSERT_TRUE(headline.rate);
    // Exact equality holds because the hours stay the plain product, about 3565.016; rounding
    // belongs to the texts alone.
    EXPECT_EQ(headline.figures.hours, ptuc * 24.9864130434783L);

    const HeadlineTexts texts = headlineTexts(headline, plan, Method::Karner, U',');
    EXPECT_EQ(texts.effort, "3565 h");
    EXPECT_EQ(texts.source, "calibrada com 25 projetos concluídos, 24,99 h por ponto");
    EXPECT_EQ(texts.days, "445,6 pessoas-dia (8 h por dia)");
    EXPECT_EQ(texts.months, "22,3 pessoas-mês (160 h por mês)");
    // The cost comes from the unrounded hours: 3565.016 x 95.5 gives 340,459.07, whereas the
    // printed 3565 h would give 340,457.50.
    EXPECT_EQ(texts.cost, "R$ 340.459,07 (R$ 95,50 por hora)");
    // The quartile rates times the points: 142.6782 x 20.125 is about 2871.4 and 142.6782 x 30.5
    // about 4351.7.
    EXPECT_EQ(texts.range, "de 2871 a 4352 h, pela metade central dos projetos concluídos");
    EXPECT_EQ(texts.method, "Karner (casos de uso 1, 2, 3)");
    EXPECT_EQ(texts.warning, ""); // the history did not say its method
}

TEST(PlanHeadline, each_source_names_itself_and_one_without_a_rate_says_so)
{
    EffortPlan plan;
    // A blank currency here and a "€" passed to headlineTexts below: neither brings out a cost
    // text while the plan has no cost per hour.
    plan.workload.currency = "";
    // One row per rate source, on 10 points. The typed row shows that effort and rate are rounded
    // separately: 15.254 x 10 = 152.54 prints as 153 h, while the rate prints as 15,25. A
    // suggestion with no hours still names its source.
    const struct {
        RateSource source;
        std::optional<std::int32_t> schneiderWinters;
        std::optional<long double> typed;
        const char *effort;
        const char *source_;
    } cases[] = {
        {RateSource::Window, std::nullopt, std::nullopt, "200 h", "20 horas por ponto"},
        {RateSource::SchneiderWinters, 28, std::nullopt, "280 h", "sugestão de Schneider e Winters, 28,00 h por ponto"},
        {RateSource::SchneiderWinters, std::nullopt, std::nullopt, "sem horas por ponto para este projeto",
         "sugestão de Schneider e Winters"},
        {RateSource::Typed, std::nullopt, 15.254L, "153 h", "informada, 15,25 h por ponto"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.effort);
        // The plan is shared by the rows, so both the source and the typed rate are set on each
        // pass; otherwise a typed rate could leak into a later row.
        plan.rate = c.source;
        plan.typedRate = c.typed;
        const HeadlineTexts texts
            = headlineTexts(planHeadline(10, plan, c.schneiderWinters), plan, Method::Adaptado, U',', "€");
        EXPECT_EQ(texts.effort, c.effort);
        EXPECT_EQ(texts.source, c.source_);
        EXPECT_EQ(texts.cost, ""); // no cost per hour
        // No calibration was put in the plan, so there are no quartiles to give a range from.
        EXPECT_EQ(texts.range, "");
        EXPECT_EQ(texts.method, "Adaptado (casos de uso 5, 10, 15)");
    }
}

// Takes one calibration through four states: method unknown, same as the estimate's, different,
// and mixed. Only the last two warn, since an unknown method gives nothing to compare.
TEST(MethodWarning, a_calibration_counted_under_another_method_or_both_warns)
{
    Calibration calibration = calibrationOf(10, 20, 18, 22);
    EXPECT_EQ(projectsMethodText(calibration), "desconhecido");
    EXPECT_EQ(methodWarning(calibration, Method::Karner), "");

    calibration.method = Method::Karner;
    EXPECT_EQ(methodWarning(calibration, Method::Karner), "");
    calibration.method = Method::Adaptado;
    EXPECT_EQ(projectsMethodText(calibration), "Adaptado (casos de uso 5, 10, 15)");
    EXPECT_EQ(methodWarning(calibration, Method::Karner),
              "Atenção: a calibração vem de projetos contados com Adaptado (casos de uso 5, 10, 15) e esta "
              "estimativa usa Karner (casos de uso 1, 2, 3); suas horas por ponto não valem para ela.");

    // Cleared first, so that the mixed flag alone has to produce the warning.
    calibration.method.reset();
    calibration.mixedMethods = true;
    EXPECT_EQ(projectsMethodText(calibration), "os dois métodos");
    EXPECT_NE(methodWarning(calibration, Method::Adaptado).find("os dois métodos"), std::string::npos);
}
