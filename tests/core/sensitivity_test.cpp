// SPDX-License-Identifier: GPL-3.0-or-later
// The levers: each one's figures are the calculator's for the changed inputs,
// written out here by hand and computed through calculated(); their order; where
// they stop; and Schneider and Winters' jump.

#include "estimate/inventory.h"
#include "estimate/productivity.h"
#include "estimate/sensitivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace estimate;

namespace {

Inputs sample()
{
    Inputs inputs;
    inputs.method = Method::Karner;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {5, 12, 25};
    inputs.environmental = {3, 4, 2, 3, 5, 1, 4, 3};
    inputs.technical = {3, 3, 2, 4, 5, 0, 1, 3, 3, 2, 4, 3, 3};
    return inputs;
}

const Lever *find(const Sensitivity &levers, std::string_view key)
{
    const auto at = std::find_if(levers.levers.begin(), levers.levers.end(),
                                 [&](const Lever &lever) { return lever.key == key; });
    return at == levers.levers.end() ? nullptr : &*at;
}

long double ptucOf(const Inputs &inputs, char32_t separator)
{
    return numbers::readDecimal(calculated(inputs, separator).shown(Field::Ptuc), separator);
}

} // namespace

TEST(Sensitivity, each_lever_is_the_calculation_of_its_changed_inputs)
{
    const Inputs base = sample();
    EffortPlan plan;
    plan.typedRate = 23.5L;
    const struct {
        const char *key;
        std::function<void(Inputs &)> change;
        std::optional<long double> rate; // the hours a point the lever computes with
    } cases[] = {
        {"F1+1", [](Inputs &i) { i.environmental[0] = 4; }, 20},
        {"F5-1", [](Inputs &i) { i.environmental[4] = 4; }, 20},
        {"T01-1", [](Inputs &i) { i.technical[0] = 2; }, 20},
        {"T13+1", [](Inputs &i) { i.technical[12] = 4; }, 20},
        {"UAW simple-10%", [](Inputs &i) { i.actors[0] = 1; }, 20}, // 2: by 1, more than a tenth
        {"UAW complex+10%", [](Inputs &i) { i.actors[2] = 5; }, 20},
        {"UUC average+10%", [](Inputs &i) { i.useCases[1] = 13; }, 20}, // 1.2 rounds to 1
        {"UUC complex+10%", [](Inputs &i) { i.useCases[2] = 28; }, 20}, // 2.5 rounds up to 3
        {"UUC complex-10%", [](Inputs &i) { i.useCases[2] = 22; }, 20},
        {"method", [](Inputs &i) { i.method = Method::Adaptado; }, 20},
        {"rate=typed", [](Inputs &) {}, 23.5L},
        // Three against the team (F3 and F6 below 3, F7 above): 28 hours a point.
        {"rate=schneider-winters", [](Inputs &) {}, 28},
    };
    for (const char32_t separator : {U'.', U','}) {
        const Sensitivity levers = sensitivity(base, plan, nullptr, separator);
        const long double basePtuc = ptucOf(base, separator);
        EXPECT_EQ(levers.base.ptucText, calculated(base, separator).shown(Field::Ptuc));
        ASSERT_TRUE(levers.base.hours);
        EXPECT_EQ(*levers.base.hours, basePtuc * 20);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.key);
            Inputs changed = base;
            c.change(changed);
            const Lever *lever = find(levers, c.key);
            ASSERT_NE(lever, nullptr);
            EXPECT_EQ(lever->inputs, changed);
            EXPECT_EQ(lever->result.ptucText, calculated(changed, separator).shown(Field::Ptuc));
            const long double ptuc = ptucOf(changed, separator);
            EXPECT_EQ(lever->deltaPtuc, ptuc - basePtuc);
            if (c.rate) {
                ASSERT_TRUE(lever->deltaHours);
                EXPECT_EQ(*lever->result.hours, ptuc * *c.rate);
                EXPECT_EQ(*lever->deltaHours, ptuc * *c.rate - basePtuc * 20);
            } else {
                EXPECT_FALSE(lever->result.hours);
                EXPECT_FALSE(lever->deltaHours);
            }
        }
    }
}

TEST(Sensitivity, levers_stop_at_the_bounds_and_come_largest_first)
{
    Inputs inputs = sample();
    inputs.environmental = {0, 3, 3, 3, 3, 3, 3, 3};
    inputs.technical = {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    inputs.actors[1] = 0;
    inputs.useCases[0] = maxCount;
    const Sensitivity levers = sensitivity(inputs, {}, nullptr, U'.');
    for (const char *gone :
         {"F1-1", "T01+1", "UAW average-10%", "UUC simple+10%", "rate=window", "rate=calibrated", "rate=typed"})
        EXPECT_EQ(find(levers, gone), nullptr) << gone;
    for (const char *there : {"F1+1", "T01-1", "UAW average+10%", "UUC simple-10%", "method", "rate=schneider-winters"})
        EXPECT_NE(find(levers, there), nullptr) << there;
    ASSERT_NE(find(levers, "UUC simple-10%"), nullptr);
    EXPECT_EQ(find(levers, "UUC simple-10%")->to, 900);
    // 21 ratings each way, less the two at their ends; 12 count levers less two; the method; one rate.
    EXPECT_EQ(levers.levers.size(), 40U + 10 + 1 + 1);

    // Largest first; a lever without hours after every one with them.
    bool hoursEnded = false;
    for (std::size_t i = 0; i + 1 < levers.levers.size(); ++i) {
        const Lever &a = levers.levers[i];
        const Lever &b = levers.levers[i + 1];
        if (!a.deltaHours)
            hoursEnded = true;
        EXPECT_FALSE(hoursEnded && b.deltaHours) << b.key;
        if (a.deltaHours && b.deltaHours) {
            EXPECT_GE(std::fabs(*a.deltaHours), std::fabs(*b.deltaHours)) << a.key << " before " << b.key;
        }
    }
    // Ties keep the fixed order: F2 and F4 are both weighted 0.5 (F3 and F5 1),
    // rated alike, so their levers are equal and the first factor's comes first.
    Inputs tied = sample();
    tied.environmental = {3, 3, 3, 3, 3, 3, 3, 3};
    const Sensitivity equal = sensitivity(tied, {}, nullptr, U'.');
    const auto position = [&](std::string_view key) {
        return std::find_if(equal.levers.begin(), equal.levers.end(), [&](const Lever &l) { return l.key == key; })
            - equal.levers.begin();
    };
    ASSERT_EQ(*find(equal, "F2+1")->deltaHours, *find(equal, "F4+1")->deltaHours);
    ASSERT_EQ(*find(equal, "F3-1")->deltaHours, *find(equal, "F5-1")->deltaHours);
    EXPECT_LT(position("F2+1"), position("F4+1"));
    EXPECT_LT(position("F3-1"), position("F5-1"));
}

TEST(Sensitivity, a_rating_across_schneider_and_winters_threshold_jumps_the_rate)
{
    Inputs inputs = sample();
    // Two against the team (F1 and F2 below 3): 20 hours a point.
    inputs.environmental = {2, 2, 3, 3, 3, 3, 3, 3};
    EffortPlan plan;
    plan.rate = RateSource::SchneiderWinters;
    const Sensitivity levers = sensitivity(inputs, plan, nullptr, U'.');
    ASSERT_EQ(levers.base.schneiderWinters, 20);

    // F3 to 2 makes three: 28 hours a point, a jump far past the rating's own weight.
    const Lever *jump = find(levers, "F3-1");
    ASSERT_NE(jump, nullptr);
    Inputs changed = inputs;
    changed.environmental[2] = 2;
    EXPECT_TRUE(jump->schneiderWintersJump);
    EXPECT_EQ(jump->result.rate, 28);
    EXPECT_EQ(*jump->deltaHours, ptucOf(changed, U'.') * 28 - ptucOf(inputs, U'.') * 20);
    EXPECT_EQ(jumpText(*jump, levers.base), "Schneider e Winters: de 20 h por ponto para 28 h por ponto");
    // The jump puts it ahead of F3's own weight's move upwards.
    EXPECT_GT(std::fabs(*jump->deltaHours), std::fabs(*find(levers, "F3+1")->deltaHours));

    // F1 to 3 leaves one against: still 20, no jump.
    EXPECT_FALSE(find(levers, "F1+1")->schneiderWintersJump);
    EXPECT_EQ(jumpText(*find(levers, "F1+1"), levers.base), "");
    // F7 above 3 counts too.
    EXPECT_TRUE(find(levers, "F7+1")->schneiderWintersJump);

    // From four against, a fifth gives no rate: no hours to compare, told apart.
    inputs.environmental = {2, 2, 2, 2, 3, 3, 3, 3};
    const Sensitivity rethink = sensitivity(inputs, plan, nullptr, U'.');
    const Lever *fifth = find(rethink, "F5-1");
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->schneiderWintersJump);
    EXPECT_FALSE(fifth->result.rate);
    EXPECT_FALSE(fifth->deltaHours);
    EXPECT_EQ(jumpText(*fifth, rethink.base), "Schneider e Winters: de 28 h por ponto para repensar o projeto");
    EXPECT_EQ(rethink.levers.back().deltaHours, std::nullopt);
}

TEST(Sensitivity, with_a_list_a_count_row_moves_as_items_added_or_removed)
{
    Inventory list;
    for (int i = 0; i < 1000; ++i)
        list.actors.push_back({"ator " + std::to_string(i), ActorInterface::Gui, {}, {}});
    for (int i = 0; i < 10; ++i)
        list.useCases.push_back({"caso " + std::to_string(i), 9, {}, {}});
    list.useCases.push_back({"consulta", 2, {}, {}});
    Inputs inputs = sample();
    inputs.actors = countsOf(totals(list.actors));
    inputs.useCases = countsOf(totals(list.useCases));
    const Sensitivity levers = sensitivity(inputs, {}, &list, U'.');

    // A list passes a typed count's bound: 1000 GUI actors become 1100.
    const Lever *more = find(levers, "UAW complex+10%");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->fromList);
    EXPECT_EQ(more->to, 1100);
    Inventory grown = list;
    for (int i = 0; i < 100; ++i)
        grown.actors.push_back({"novo", ActorInterface::Gui, {}, {}});
    Inputs changed = inputs;
    changed.actors = countsOf(totals(grown.actors));
    EXPECT_EQ(more->inputs, changed);
    EXPECT_EQ(more->result.ptucText, calculated(changed, U'.').shown(Field::Ptuc));
    EXPECT_EQ(leverName(*more), "Atores complexos na lista: de 1000 para 1100");

    // One complex use case fewer.
    const Lever *fewer = find(levers, "UUC complex-10%");
    ASSERT_NE(fewer, nullptr);
    Inventory shrunk = list;
    shrunk.useCases.erase(shrunk.useCases.begin());
    changed = inputs;
    changed.useCases = countsOf(totals(shrunk.useCases));
    EXPECT_EQ(fewer->inputs, changed);
    EXPECT_EQ(leverName(*fewer), "Casos de uso complexos na lista: de 10 para 9");

    const Sensitivity typed = sensitivity(sample(), {}, nullptr, U'.');
    EXPECT_EQ(leverName(*find(typed, "UUC complex+10%")), "Casos de uso complexos: de 25 para 28");
    EXPECT_EQ(leverName(*find(typed, "F6-1")), "F6 de 1 para 0");
    EXPECT_EQ(leverName(*find(typed, "method")), "Método: Adaptado (casos de uso 5, 10, 15)");
}
