// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios of one estimate: their names and limit, "make this the base", and
// the table that sets them beside the base, each figure the calculator's own.

#include "estimate/scenarios.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace estimate;

namespace {

// A scenario with default inputs and details, for tests where only the name matters.
Scenario named(const std::string &name)
{
    return Scenario {name, {}, {}};
}

// Fills the list directly instead of through addScenario, so it can hold what that call refuses:
// empty names, repeated names and more than six scenarios.
std::vector<Scenario> namedScenarios(const std::vector<std::string> &names)
{
    std::vector<Scenario> scenarios;
    for (const std::string &name : names)
        scenarios.push_back(named(name));
    return scenarios;
}

// 3 actor points and 3 use case points, every rating 0: PTUC 6 x 1.4 x 0.6.
Inputs smallEstimate()
{
    // The counts go from simple to complex, so one actor and one use case of the last class are
    // set. The ratings stay at their default of 0, which leaves the factors at 1.4 and 0.6 and the
    // PTUC at 5.04.
    Inputs inputs;
    inputs.actors = {0, 0, 1};
    inputs.useCases = {0, 0, 1};
    return inputs;
}

// Finds the first row with this label. The pointer goes into the table's own rows, so the table
// must outlive it; null means there is no such row, which the tests of omitted rows rely on.
const ScenarioRow *rowNamed(const ScenarioTable &comparison, const std::string &label)
{
    for (const ScenarioRow &row : comparison.rows)
        if (row.label == label)
            return &row;
    return nullptr;
}

} // namespace

TEST(ScenarioNames, are_trimmed_not_empty_and_unique_case_and_accents_aside)
{
    const struct {
        std::vector<std::string> existing;
        std::string typed;
        // Index of the scenario being renamed, left out of the clash check; empty when the name is
        // for a new scenario.
        std::optional<std::size_t> renamed;
        std::string problem;
    } cases[] = {
        {{}, "  equipe experiente\t", {}, ""},
        {{}, "", {}, "o cenário precisa de um nome"},
        {{}, " \t ", {}, "o cenário precisa de um nome"},
        {{"equipe experiente"}, "Equipe Experiente", {}, "já há um cenário chamado \"equipe experiente\""},
        {{"sem relatórios"}, " SEM RELATORIOS ", {}, "já há um cenário chamado \"sem relatórios\""},
        // Renaming one to its own name in other letters is no clash with itself.
        {{"equipe experiente", "b"}, "EQUIPE experiente", 0, ""},
        {{"equipe experiente", "b"}, "B", 0, "já há um cenário chamado \"b\""},
    };
    // A clash is reported with the spelling already in the list, not the typed one: " SEM
    // RELATORIOS " is answered with "sem relatórios". Blanks are trimmed before both the empty
    // check and the comparison, so " \t " counts as empty.
    for (const auto &c : cases)
        EXPECT_EQ(scenarioNameProblem(namedScenarios(c.existing), c.typed, c.renamed), c.problem) << c.typed;
    EXPECT_EQ(scenarioName("  equipe experiente\t"), "equipe experiente");
}

TEST(Scenarios, are_added_trimmed_up_to_six_and_a_seventh_changes_nothing)
{
    Details details;
    // An empty string means success. The blanks around each name check that the trimmed form is
    // what gets stored.
    for (int i = 1; i <= 6; ++i)
        ASSERT_EQ(addScenario(details, named(" c" + std::to_string(i) + " ")), "");
    EXPECT_EQ(details.scenarios.front().name, "c1");
    // A copy of the whole Details, so that the refused seventh is shown to leave every compared
    // part alone, not just the number of scenarios.
    const Details six = details;
    EXPECT_EQ(addScenario(details, named("c7")), "uma estimativa tem no máximo 6 cenários");
    EXPECT_EQ(details, six);

    Details three;
    for (const char *name : {"a", "b", "c"})
        ASSERT_EQ(addScenario(three, named(name)), "");
    const Details before = three;
    // Three scenarios are below the limit, so these refusals come from the name alone: "A" clashes
    // with "a", and a rename to nothing is rejected before the old name is lost.
    EXPECT_EQ(addScenario(three, named("A")), "já há um cenário chamado \"a\"");
    EXPECT_EQ(renameScenario(three, 1, ""), "o cenário precisa de um nome");
    EXPECT_EQ(three, before);
    EXPECT_EQ(renameScenario(three, 1, " equipe nova "), "");
    EXPECT_EQ(three.scenarios[1].name, "equipe nova");
    // Removing the first shifts the rest down: the scenario renamed at index 1 is now at index 0.
    // Any index held from before a removal is stale.
    removeScenario(three, 0);
    ASSERT_EQ(three.scenarios.size(), 2U);
    EXPECT_EQ(three.scenarios[0].name, "equipe nova");
    // Scenarios alone make the details not empty, although everything else here still has its
    // default value.
    EXPECT_FALSE(three.empty());
}

TEST(Scenarios, a_copy_takes_the_numbers_list_reasons_and_plan_never_the_properties_nor_scenarios)
{
    // Each part is given a value of its own first, so that a part left out of the copy differs
    // from the base, and the empty properties and scenarios cannot come from an empty base.
    Details base;
    base.properties.project = "Loja";
    base.reasons[0] = "equipe nova";
    base.effort.rate = RateSource::Typed;
    base.effort.typedRate = 25;
    base.inventory.useCases.push_back({"Comprar", 5, std::nullopt, ""});
    base.scenarios.push_back(named("outro"));
    const Scenario copy = scenarioOf(" equipe experiente ", smallEstimate(), base);
    EXPECT_EQ(copy.name, "equipe experiente");
    EXPECT_EQ(copy.inputs, smallEstimate());
    EXPECT_EQ(copy.details.inventory, base.inventory);
    EXPECT_EQ(copy.details.reasons, base.reasons);
    EXPECT_EQ(copy.details.effort, base.effort);
    EXPECT_TRUE(copy.details.properties.empty());
    // A copy carries no scenarios of its own, so one made from a base that already has some does
    // not nest them.
    EXPECT_TRUE(copy.details.scenarios.empty());
}

TEST(Scenarios, editing_a_scenario_leaves_the_base_and_editing_the_base_leaves_the_scenario)
{
    Inputs inputs = smallEstimate();
    Details details;
    details.inventory.actors.push_back({"Cliente", ActorInterface::Gui, std::nullopt, ""});
    // The scenario is built from the details before it is added to them, so it holds its own copy
    // of the inventory with the one actor.
    ASSERT_EQ(addScenario(details, scenarioOf("equipe experiente", inputs, details)), "");
    const Inputs baseInputs = inputs;
    const Inventory baseList = details.inventory;

    // This reference points into the scenarios vector; it stays valid because nothing is added or
    // removed after it.
    Scenario &scenario = details.scenarios[0];
    scenario.inputs.environmental[0] = 5;
    scenario.details.inventory.actors[0].name = "Gerente";
    scenario.details.effort.rate = RateSource::SchneiderWinters;
    EXPECT_EQ(inputs, baseInputs);
    EXPECT_EQ(details.inventory, baseList);
    // The base's plan was never touched, so it must still equal a default one although the
    // scenario's rate source changed.
    EXPECT_EQ(details.effort, EffortPlan {});

    // The other direction: the base gets a new rating and loses its actors, while the scenario
    // must keep a 0 and its one actor.
    inputs.technical[3] = 4;
    details.inventory.actors.clear();
    EXPECT_EQ(details.scenarios[0].inputs.technical[3], 0);
    EXPECT_EQ(details.scenarios[0].details.inventory.actors.size(), 1U);
}

TEST(Scenarios, one_made_the_base_swaps_with_it_and_the_properties_stay)
{
    Inputs inputs = smallEstimate();
    Details details;
    details.properties.project = "Loja";
    details.reasons[2] = "da base";
    // The scenario is made to differ from the base in inputs, reasons and rate source, so that
    // each can be followed to the other side of the swap.
    Scenario other = scenarioOf("equipe experiente", inputs, details);
    other.inputs.actors = {4, 0, 0};
    other.details.reasons[2] = "do cenário";
    other.details.effort.rate = RateSource::SchneiderWinters;
    ASSERT_EQ(addScenario(details, other), "");
    ASSERT_EQ(addScenario(details, named("sem relatórios")), "");

    // Both halves of the estimate are kept, since makeBase changes inputs and details together;
    // they serve for the refused call and again for the return trip.
    const Inputs formerInputs = inputs;
    const Details before = details;
    // The former base may not take another scenario's name.
    EXPECT_EQ(makeBase(inputs, details, 0, "Sem relatórios"), "já há um cenário chamado \"sem relatórios\"");
    EXPECT_EQ(inputs, formerInputs);
    EXPECT_EQ(details, before);

    // The last argument names the former base, which takes over the slot of the scenario that
    // became the base. The slot index stays 0, and the scenario after it keeps its place.
    ASSERT_EQ(makeBase(inputs, details, 0, "base anterior"), "");
    EXPECT_EQ(inputs, other.inputs);
    EXPECT_EQ(details.reasons[2], "do cenário");
    EXPECT_EQ(details.effort.rate, RateSource::SchneiderWinters);
    EXPECT_EQ(details.properties.project, "Loja");
    ASSERT_EQ(details.scenarios.size(), 2U);
    EXPECT_EQ(details.scenarios[0].name, "base anterior");
    EXPECT_EQ(details.scenarios[0].inputs, formerInputs);
    EXPECT_EQ(details.scenarios[0].details.reasons[2], "da base");
    EXPECT_EQ(details.scenarios[1].name, "sem relatórios");

    // And back: the estimate is as it was, its scenario under the name it was given.
    ASSERT_EQ(makeBase(inputs, details, 0, "equipe experiente"), "");
    // Swapping twice must lose nothing: the whole Details is compared, so a reason, plan or
    // property left on the wrong side would show here.
    EXPECT_EQ(inputs, formerInputs);
    EXPECT_EQ(details, before);
}

TEST(Scenarios, read_from_a_file_are_refused_past_six_or_with_a_name_empty_or_repeated)
{
    const struct {
        std::vector<std::string> names;
        std::string problem;
    } cases[] = {
        {{"a", "b", "c", "d", "e", "f"}, ""},
        {{"a", "b", "c", "d", "e", "f", "g"}, "há 7 cenários, e o máximo é 6"},
        {{"a", ""}, "o cenário 2: o cenário precisa de um nome"},
        {{"equipe", "b", "Equipe"}, "o cenário 3: já há um cenário chamado \"equipe\""},
    };
    // The count is checked before the names, so seven get one message about the limit. Otherwise
    // the message starts with the position counted from 1, and a repeated name is blamed on the
    // later one: "Equipe" is scenario 3, clashing with "equipe" at 1.
    for (const auto &c : cases)
        EXPECT_EQ(scenariosProblem(namedScenarios(c.names)), c.problem) << c.problem;
}

TEST(ScenarioChanges, are_signed_rounded_and_nothing_from_zero)
{
    const struct {
        long double from, to;
        std::string percent, hours;
    } cases[] = {
        // 112,5 h is shown as 112 (to the even), as the plan's hours are.
        {100, 112.5L, "+12,5%", "+12"},
        {100, 97, "-3,0%", "-3"},
        {100, 100, "0,0%", "0"},
        {100, 99.96L, "0,0%", "0"},
        // The hours as shown, 100 and 101, and so a change of 1.
        {100.4L, 100.6L, "+0,2%", "+1"},
        {0, 5, "—", "+5"},
    };
    // The percentage comes from the unrounded values, but the hours from the rounded ones: 100.4
    // to 100.6 is +0,2% and +1. The sign follows rounding, so -0.04% reads "0,0%" without a minus.
    // From zero there is no percentage, only the hours.
    for (const auto &c : cases) {
        EXPECT_EQ(changePercentText(c.from, c.to, U','), c.percent) << double(c.to);
        EXPECT_EQ(changeHoursText(c.from, c.to, U','), c.hours) << double(c.to);
    }
}

TEST(ScenarioComparison, shows_only_the_inputs_that_differ_then_the_calculators_figures_and_the_changes)
{
    Inputs inputs = smallEstimate();
    Details details;
    Scenario bigger = scenarioOf("mais atores", inputs, details);
    // Each scenario differs from the base in known places only: this one in its complex actors,
    // the next in F1 and the rate. That fixes which input rows may appear.
    bigger.inputs.actors = {0, 0, 2};
    Scenario rated = scenarioOf("equipe experiente", inputs, details);
    rated.inputs.environmental[0] = 5;
    rated.details.effort.rate = RateSource::Typed;
    rated.details.effort.typedRate = 25;
    ASSERT_EQ(addScenario(details, bigger), "");
    ASSERT_EQ(addScenario(details, rated), "");

    const ScenarioTable comparison = scenarioTable(inputs, details, U',');
    EXPECT_EQ(comparison.columns, (std::vector<std::string> {"Base", "mais atores", "equipe experiente"}));
    std::vector<std::string> inputLabels;
    for (const ScenarioRow &row : comparison.rows)
        if (row.kind == ScenarioRow::Kind::Input)
            inputLabels.push_back(row.label);
    // The labels come in the order of the estimate: counts, ratings, then the rate source. The
    // hours per point have a row too, but not one of the Input kind.
    EXPECT_EQ(inputLabels,
              (std::vector<std::string> {"Atores complexos", "F1 - Familiaridade com o Processo Iterativo Unificado",
                                         "Fonte das horas por ponto"}));
    EXPECT_EQ(rowNamed(comparison, "Atores complexos")->cells, (std::vector<std::string> {"1", "2", "1"}));
    EXPECT_EQ(rowNamed(comparison, "Fonte das horas por ponto")->cells[2], rateSourceName(RateSource::Typed));

    // Each column's figures are the calculator's for its inputs, text for text.
    const std::vector<const Inputs *> columns {&inputs, &bigger.inputs, &rated.inputs};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Sheet sheet = calculated(*columns[i], U',');
        for (const Field field :
             {Field::Tpnaa, Field::Tpnauc, Field::Ptna, Field::Fca, Field::Fct, Field::Ptuc, Field::Effort}) {
            const ScenarioRow *row = rowNamed(comparison, fieldName(field));
            ASSERT_TRUE(row) << fieldName(field);
            EXPECT_EQ(row->cells[i], sheet.shown(field)) << fieldName(field) << " in column " << i;
        }
    }
    // PTUC 5,04 at 20 h is 100,8 h, shown as 101; twice the actor points, 7,56 and 151 h.
    EXPECT_EQ(rowNamed(comparison, "Horas por ponto")->cells, (std::vector<std::string> {"20,00", "20,00", "25,00"}));
    EXPECT_EQ(rowNamed(comparison, "Esforço planejado (h)")->cells[0], "101");
    EXPECT_EQ(rowNamed(comparison, "Esforço planejado (h)")->cells[1], "151");
    // The base has nothing to be compared with, so its own change cells hold a dash rather than
    // zero.
    EXPECT_EQ(rowNamed(comparison, "Variação do PTUC (%)")->cells[0], "—");
    EXPECT_EQ(rowNamed(comparison, "Variação do PTUC (%)")->cells[1], "+50,0%");
    // The difference of the hours shown, 151 - 101, while the percentage below is 151,2 against
    // 100,8.
    EXPECT_EQ(rowNamed(comparison, "Variação do esforço planejado (h)")->cells[1], "+50");
    EXPECT_EQ(rowNamed(comparison, "Variação do esforço planejado (%)")->cells[1], "+50,0%");
    // F1 at 5 (7,5 weighted) lowers the FCA from 1,4 to 1,175: PTUC 6 x 1,175 x 0,6 = 4,23, at 25 h 106 h.
    EXPECT_EQ(rowNamed(comparison, "PTUC")->cells[2], calculated(rated.inputs, U',').shown(Field::Ptuc));
    EXPECT_EQ(rowNamed(comparison, "Esforço planejado (h)")->cells[2], "106");
    EXPECT_EQ(rowNamed(comparison, "Variação do esforço planejado (h)")->cells[2], "+5");
}

TEST(ScenarioComparison, of_an_estimate_alone_has_no_input_rows)
{
    // A row of inputs needs a column that differs from the base, so with the base alone none is
    // left, and each remaining row has a single cell.
    const ScenarioTable comparison = scenarioTable(smallEstimate(), {}, U'.');
    EXPECT_EQ(comparison.columns.size(), 1U);
    for (const ScenarioRow &row : comparison.rows) {
        EXPECT_NE(row.kind, ScenarioRow::Kind::Input) << row.label;
        EXPECT_EQ(row.cells.size(), 1U);
    }
}

TEST(ScenarioComparison, gives_p50_and_p80_rows_only_when_a_column_has_a_range)
{
    Inputs inputs = smallEstimate();
    Details details;
    Scenario typed = scenarioOf("25 h por ponto", inputs, details);
    typed.details.effort.rate = RateSource::Typed;
    typed.details.effort.typedRate = 25;
    ASSERT_EQ(addScenario(details, typed), "");
    // A range for a typed rate only, from the PTUC shown (5,04) and the plan handed in.
    std::vector<long double> ptucs;
    // Stands in for the real range calculation and records each PTUC it is given, which shows how
    // often and with what the table asks. The typed rate is read only after the source is known to
    // be Typed, since it is optional.
    const ScenarioRange range
        = [&](const Inputs &, long double ptuc, const EffortPlan &plan) -> std::optional<ScenarioPercentiles> {
        ptucs.push_back(ptuc);
        if (plan.rate != RateSource::Typed)
            return std::nullopt;
        return ScenarioPercentiles {ptuc * *plan.typedRate + 0.6L, ptuc * *plan.typedRate * 1.5L};
    };
    const ScenarioTable comparison = scenarioTable(inputs, details, U',', range);
    // Asked once per column, the base included, although the base gets no range and so shows a
    // dash in both rows.
    EXPECT_EQ(ptucs, (std::vector<long double> {5.04L, 5.04L}));
    // 126,6 and 189 hours, whole as the range's dialog shows them.
    ASSERT_TRUE(rowNamed(comparison, "P50 (h)"));
    // 5.04 x 25 + 0.6 = 126.6, shown as 127: the added 0.6 makes rounding differ from cutting off
    // the decimals.
    EXPECT_EQ(rowNamed(comparison, "P50 (h)")->cells, (std::vector<std::string> {"—", "127"}));
    EXPECT_EQ(rowNamed(comparison, "P80 (h)")->cells, (std::vector<std::string> {"—", "189"}));

    const ScenarioRange none = [](const Inputs &, long double, const EffortPlan &) { return std::nullopt; };
    // A range function that answers nothing for every column and no function at all must look
    // alike: both rows are left out, not filled with dashes.
    for (const ScenarioTable &without :
         {scenarioTable(inputs, details, U',', none), scenarioTable(inputs, details, U',')})
        EXPECT_FALSE(rowNamed(without, "P50 (h)") || rowNamed(without, "P80 (h)"));
}
