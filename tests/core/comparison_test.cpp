// SPDX-License-Identifier: GPL-3.0-or-later
// Two estimates compared: what differs in the inputs, the list, the properties and
// the reasons, and each result of both, computed as the calculator computes them.

#include "estimate/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace estimate;

namespace {

// A valid starting point shared by the tests: three actor and three use case counts by class, then
// the eight factors F1 to F8 and the thirteen T1 to T13. Tests change a copy, so each expected
// difference can be read off the lines that change it.
Inputs sample()
{
    Inputs inputs;
    inputs.actors = {2, 3, 4};
    inputs.useCases = {5, 12, 25};
    inputs.environmental = {3, 4, 2, 3, 5, 1, 4, 3};
    inputs.technical = {3, 3, 2, 4, 5, 0, 1, 3, 3, 2, 4, 3, 3};
    return inputs;
}

// Joins the differences into one string, so a single comparison checks keys, values, order and
// that nothing extra is there. An empty side leaves two spaces, as in "typed-rate:  -> 22.5".
std::string keys(const std::vector<Difference> &differences)
{
    std::string out;
    for (const Difference &d : differences)
        out += (out.empty() ? "" : " | ") + d.key + ": " + d.a + " -> " + d.b;
    return out;
}

// Writes each item as kind, name, # and occurrence, then its changed attributes as key=a>b.
// Occurrences count from 0 among items of the same name, so "Pagar#2" is the third Pagar in its
// list.
std::string items(const std::vector<ItemDifference> &list)
{
    std::string out;
    for (const ItemDifference &item : list) {
        out += (out.empty() ? "" : " | ") + std::string(itemKindKey(item.kind)) + " " + item.name + "#"
            + std::to_string(item.occurrence);
        for (const Difference &d : item.attributes)
            out += " " + d.key + "=" + d.a + ">" + d.b;
    }
    return out;
}

} // namespace

TEST(Comparison, an_estimate_against_itself_differs_in_nothing)
{
    Details details;
    // Two identical items, so the pairing of repeated names is exercised even where nothing
    // differs.
    details.inventory.useCases = {{"Comprar", 5, {}, {}}, {"Comprar", 5, {}, {}}};
    details.properties.project = "Loja";
    details.reasons[3] = "equipe nova";
    details.effort.rate = RateSource::SchneiderWinters;
    const Inputs inputs = sample();
    const Comparison same = compare({inputs, details}, {inputs, details}, U',');
    EXPECT_TRUE(same.same());
    // One result for each field of the sheet and a last one for the planned hours.
    ASSERT_EQ(same.results.size(), std::size_t(fieldCount) + 1);
    for (const ResultDifference &result : same.results) {
        EXPECT_EQ(result.shownA, result.shownB) << result.key;
        EXPECT_EQ(result.delta, 0.0L) << result.key;
    }
}

TEST(Comparison, inputs_and_plan_differ_by_key_and_every_result_is_the_calculators)
{
    const Inputs a = sample();
    Inputs b = sample();
    b.method = Method::Adaptado;
    b.useCases[2] = 30;
    b.environmental[0] = 4;
    // Index 12 is T13, since the factors count from 1 in the keys.
    b.technical[12] = 1;
    Details da, db;
    db.effort.rate = RateSource::Typed;
    db.effort.typedRate = 22.5L;
    db.effort.workload.hoursPerDay = 6;
    db.effort.actualHours = 4100;
    const Comparison c = compare({a, da}, {b, db}, U',');
    EXPECT_FALSE(c.same());
    // The keys come in a set order: method, counts, factors, then the plan. Settings left
    // untouched in A show their defaults, such as window and 8 hours a day, while values that were
    // never given are empty.
    EXPECT_EQ(keys(c.inputs),
              "method: karner -> adaptado | UUC complex: 25 -> 30 | F1: 3 -> 4 | T13: 3 -> 1 | "
              "rate: window -> typed | typed-rate:  -> 22.5 | hours-per-day: 8 -> 6 | "
              "actual-hours:  -> 4100");
    const auto typed = std::find_if(c.inputs.begin(), c.inputs.end(), [](auto &d) { return d.key == "typed-rate"; });
    // The plain value above keeps a point whatever the separator; only the shown text follows the
    // comma passed to compare.
    EXPECT_EQ(typed->shownB, "22,5");
    EXPECT_TRUE(typed->numeric);

    const Sheet sa = calculated(a, U',');
    const Sheet sb = calculated(b, U',');
    for (int number = 1; number <= fieldCount; ++number) {
        // Fields count from 1 and the results from 0.
        const ResultDifference &result = c.results[std::size_t(number - 1)];
        const Field field = fieldAt(number);
        EXPECT_EQ(result.key, keyOf(field));
        EXPECT_EQ(result.shownA, sa.shown(field));
        EXPECT_EQ(result.shownB, sb.shown(field));
        // The delta is B minus A, taken from the numbers as displayed and not from the
        // full-precision ones, so it agrees with what a reader gets by subtracting the two shown
        // figures.
        EXPECT_EQ(result.delta,
                  numbers::readDecimal(sb.shown(field), U',') - numbers::readDecimal(sa.shown(field), U','));
    }
    // Planned: PTUC x 20 in A, PTUC x 22.5 in B.
    const ResultDifference &planned = c.results.back();
    EXPECT_EQ(planned.key, "planned-hours");
    // The planned hours also start from the PTUC as shown, read back with the same separator.
    EXPECT_EQ(planned.a, numbers::readDecimal(sa.shown(Field::Ptuc), U',') * 20);
    EXPECT_EQ(planned.b, numbers::readDecimal(sb.shown(Field::Ptuc), U',') * 22.5L);
    EXPECT_EQ(planned.delta, *planned.b - *planned.a);
}

TEST(Comparison, list_items_pair_by_name_and_repeated_names_in_order)
{
    Details da, db;
    da.inventory.actors = {{"Cliente", ActorInterface::Gui, {}, {}}, {"Banco", ActorInterface::Api, {}, {}}};
    da.inventory.useCases = {{"Comprar", 5, {}, {}},
                             {"Pagar", 2, {}, {}},
                             {"Pagar", 9, {}, {}},
                             {"Sair", 1, {}, {}},
                             {"Relatório", 4, {}, {}}};
    db.inventory.actors = {{"Cliente", ActorInterface::Protocol, {}, {}}, {"Banco", ActorInterface::Api, {}, {}}};
    db.inventory.useCases = {{"Entrar", 3, {}, {}}, {" Comprar ", 5, {}, "confirmado"},
                             {"Pagar", 3, {}, {}},  {"Relatório", 4, Complexity::Complex, {}},
                             {"Pagar", 9, {}, {}},  {"Pagar", 1, {}, {}}};
    // Both sides share the same inputs, so what differs comes from the lists alone.
    const Inputs inputs = sample();
    const Comparison c = compare({inputs, da}, {inputs, db}, U'.');
    // " Comprar " pairs with "Comprar", so spaces around a name do not count. The first Pagar goes
    // from 2 to 3 transactions, and the second has 9 in both lists and is not reported, though its
    // position moved. A class is listed only when it changes: the interface of Cliente lowers its
    // class, while Relatório keeps its 4 transactions and gets its class by hand.
    EXPECT_EQ(items(c.changed),
              "actor Cliente#0 interface=gui>protocol class=complex>average | "
              "use case Comprar#0 note=>confirmado | "
              "use case Pagar#0 transactions=2>3 | "
              "use case Relatório#0 class=average>complex set-by-hand=>complex");
    EXPECT_EQ(items(c.removed), "use case Sair#0");
    // B has three Pagar and A has two, so the third finds no partner.
    EXPECT_EQ(items(c.added), "use case Entrar#0 | use case Pagar#2");
    // The position in B's own use case list, counted from 0, not the occurrence among equal names.
    EXPECT_EQ(c.added[1].inB, 5U);
    EXPECT_FALSE(c.same());

    // Swapped, what was added is removed.
    const Comparison back = compare({inputs, db}, {inputs, da}, U'.');
    EXPECT_EQ(items(back.removed), "use case Entrar#0 | use case Pagar#2");
    EXPECT_EQ(items(back.added), "use case Sair#0");
}

TEST(Comparison, properties_and_reasons_that_differ)
{
    Details da, db;
    // The values are positional: project, estimator, date and notes.
    da.properties = {"Loja", "Ana", "2026-11-30", ""};
    db.properties = {"Loja", "Bruno", "2026-12-30", "revisada"};
    da.reasons[0] = "time conhece o processo";
    // The same reason on both sides, which must not appear among the differences.
    db.reasons[0] = "time conhece o processo";
    // The reasons hold the eight environmental factors first and then the technical ones, so index
    // 20 is 8 + 12, which is T13.
    db.reasons[20] = "treinamento de caixas";
    const Inputs inputs = sample();
    const Comparison c = compare({inputs, da}, {inputs, db}, U'.');
    EXPECT_EQ(keys(c.properties), "estimator: Ana -> Bruno | date: 2026-11-30 -> 2026-12-30 | notes:  -> revisada");
    EXPECT_EQ(keys(c.reasons), "reason T13:  -> treinamento de caixas");
    EXPECT_EQ(c.reasons[0].name, "T13 - Treinamento especial aos usuários");
    EXPECT_TRUE(c.inputs.empty());
    // The inputs are equal, so differing texts alone are enough for two estimates not to be the
    // same.
    EXPECT_FALSE(c.same());
}
