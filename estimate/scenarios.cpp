// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/scenarios.h"

#include "csv/names.h"
#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <utility>

namespace estimate {

namespace {

// Keeps the named alternatives of an estimate and compares them with its base. The base is not in
// the list: it is the Inputs and Details the caller holds, and makeBase exchanges it with a
// scenario. Adding, renaming and exchanging share one name check; they return an empty text on
// success, or a translated problem with the data left as it was. For the comparison,
// scenarioFigures computes each column and scenarioTable builds the rows from the results: inputs
// that differ, results, then changes from the base.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string label(const char *kind)
{
    // "Atores simples: outro sistema..." names its row by what comes before the colon.
    const std::string text = translated(kind);
    // A text without a colon is kept whole, since find then gives npos.
    return text.substr(0, text.find(':'));
}

// Fills a cell that has no value to show.
const std::string dash = "—";

// A rise is written with its "+", as a fall is with its "-"; no change with neither.
std::string withSign(std::string text)
{
    // The sign is judged from the rounded text, not the number: a small rise that rounds to "0,0"
    // has no digit from 1 to 9 and gets no "+".
    const bool rises = !text.empty() && text.front() != '-' && text.find_first_of("123456789") != std::string::npos;
    return rises ? "+" + text : text;
}

} // namespace

// Trims spaces, tabs and line breaks at both ends and keeps those inside. A name of blanks alone
// becomes empty, which scenarioNameProblem refuses.
std::string scenarioName(std::string_view typed)
{
    while (!typed.empty() && isBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isBlank(typed.back()))
        typed.remove_suffix(1);
    return std::string(typed);
}

std::string scenarioNameProblem(const std::vector<Scenario> &scenarios, std::string_view typed,
                                std::optional<std::size_t> renamed)
{
    const std::string name = scenarioName(typed);
    if (name.empty())
        return translated(UCP_TRANSLATE_NOOP("estimate", "o cenário precisa de um nome"));
    // Case and accents aside, as a person tells two names apart.
    const std::string folded = csv::foldedName(name);
    // The scenario being renamed is skipped, so it can keep its name or change only its case. When
    // renamed is empty it compares unequal to every index, and the whole list is checked.
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        if (i != renamed && csv::foldedName(scenarios[i].name) == folded)
            return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "já há um cenário chamado \"%1\"")),
                                 {scenarios[i].name});
    return {};
}

Scenario scenarioOf(std::string_view name, const Inputs &inputs, const Details &details)
{
    // Only the inventory, reasons and effort are copied below; the list in details.scenarios is
    // left behind, so a scenario does not carry its siblings.
    Scenario scenario {scenarioName(name), inputs, {}};
    scenario.details.inventory = details.inventory;
    scenario.details.reasons = details.reasons;
    scenario.details.effort = details.effort;
    return scenario;
}

std::string addScenario(Details &details, Scenario scenario)
{
    // Refuses at the limit, not past it, because one more is about to be added; scenariosProblem
    // checks a finished list and so uses a plain "greater than".
    if (details.scenarios.size() >= mostScenarios)
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "uma estimativa tem no máximo %1 cenários")),
                             {std::to_string(mostScenarios)});
    if (std::string problem = scenarioNameProblem(details.scenarios, scenario.name); !problem.empty())
        return problem;
    // The check trimmed a copy of its own, so the name has to be trimmed again before it is
    // stored.
    scenario.name = scenarioName(scenario.name);
    details.scenarios.push_back(std::move(scenario));
    return {};
}

std::string renameScenario(Details &details, std::size_t index, std::string_view typed)
{
    if (std::string problem = scenarioNameProblem(details.scenarios, typed, index); !problem.empty())
        return problem;
    // The index must be that of an existing scenario; at() throws otherwise.
    details.scenarios.at(index).name = scenarioName(typed);
    return {};
}

void removeScenario(Details &details, std::size_t index)
{
    // The index must be below the size, as erase does not check it. Later scenarios move down by
    // one, so indexes held elsewhere have to be adjusted.
    details.scenarios.erase(details.scenarios.begin() + std::ptrdiff_t(index));
}

std::string makeBase(Inputs &inputs, Details &details, std::size_t index, std::string_view formerBase)
{
    // Checked before anything changes. The chosen scenario's own name is left out of the check
    // because it leaves the list, so the former base may take that very name.
    if (std::string problem = scenarioNameProblem(details.scenarios, formerBase, index); !problem.empty())
        return problem;
    Scenario &chosen = details.scenarios.at(index);
    // The base has to be captured before the next lines overwrite it, or its inputs and details
    // would be lost.
    Scenario former = scenarioOf(formerBase, inputs, details);
    inputs = chosen.inputs;
    details.inventory = std::move(chosen.details.inventory);
    details.reasons = chosen.details.reasons;
    details.effort = std::move(chosen.details.effort);
    // The former base takes the chosen one's place, so the list keeps its length and order. The
    // chosen name is overwritten here; a caller that needs it must read it before the call.
    chosen = std::move(former);
    return {};
}

std::string tooManyScenarios(std::size_t count)
{
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "há %1 cenários, e o máximo é %2")),
                         {std::to_string(count), std::to_string(mostScenarios)});
}

std::string scenariosProblem(const std::vector<Scenario> &scenarios)
{
    if (scenarios.size() > mostScenarios)
        return tooManyScenarios(scenarios.size());
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        // Each name is checked only against those before it, so a repeat is reported at its later
        // place: "A", "B", "a" names scenario 3. The copy made on each turn stays small, as the
        // size was checked above.
        const std::vector<Scenario> before(scenarios.begin(), scenarios.begin() + std::ptrdiff_t(i));
        if (std::string problem = scenarioNameProblem(before, scenarios[i].name); !problem.empty())
            return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "o cenário %1: %2")),
                                 {std::to_string(i + 1), problem});
    }
    return {};
}

ScenarioFigures scenarioFigures(const Inputs &inputs, const EffortPlan &plan, char32_t separator)
{
    ScenarioFigures figures;
    figures.sheet = calculated(inputs, separator);
    // Read back from the sheet's text, so the planned hours follow from the PTUC a reader sees.
    const std::optional<long double> ptuc = numbers::shownValue(figures.sheet.shown(Field::Ptuc), separator);
    // The 0 only lets planHeadline run and give its rate when there is no PTUC; the hours it would
    // lead to are withheld below.
    const PlanHeadline headline
        = planHeadline(ptuc.value_or(0), plan, productivity(inputs.environmental).hoursPerPoint);
    figures.rate = headline.rate;
    if (ptuc && headline.rate)
        figures.plannedHours = headline.figures.hours;
    return figures;
}

std::string changePercentText(long double from, long double to, char32_t separator)
{
    // A change from zero has no percentage, and the division below would fail.
    if (from == 0)
        return dash;
    // The change is relative to the first value: from 200 to 250 is 50 / 200 * 100, a rise of 25%.
    return withSign(numbers::roundedText((to - from) / from * 100, 1, separator)) + "%";
}

std::string changeHoursText(long double from, long double to, char32_t separator)
{
    // From the hours as shown, so that the change is what a reader subtracts.
    const auto shown
        = [separator](long double hours) { return numbers::readDecimal(hoursText(hours, separator), separator); };
    // If 100.4 hours are shown as 100 and 101.6 as 102, the change is +2, though the exact
    // difference is 1.2.
    return withSign(hoursText(shown(to) - shown(from), separator));
}

ScenarioTable scenarioTable(const Inputs &inputs, const Details &details, char32_t separator,
                            const ScenarioRange &range)
{
    ScenarioTable comparison;
    // all, plans and the columns run in parallel: index 0 is the base and index i is scenario i -
    // 1. The pointers refer to the caller's inputs and details, which must not change while the
    // table is built.
    std::vector<const Inputs *> all {&inputs};
    std::vector<const EffortPlan *> plans {&details.effort};
    comparison.columns.push_back(translated(UCP_TRANSLATE_NOOP("estimate", "Base")));
    for (const Scenario &scenario : details.scenarios) {
        all.push_back(&scenario.inputs);
        plans.push_back(&scenario.details.effort);
        comparison.columns.push_back(scenario.name);
    }
    using Kind = ScenarioRow::Kind;
    // Calls cell once for each column, so a row has as many cells as there are columns.
    const auto row = [&](Kind kind, const std::string &label, auto cell) {
        ScenarioRow made {kind, label, {}};
        for (std::size_t i = 0; i < all.size(); ++i)
            made.cells.push_back(cell(i));
        return made;
    };
    // An input row only where two of them differ: the rest is the same everywhere.
    const auto inputRow = [&](const std::string &label, auto cell) {
        ScenarioRow made = row(Kind::Input, label, cell);
        // Looks for two neighbours that differ; when there are none, all cells are equal. So 3, 3,
        // 4 is kept and 3, 3, 3 dropped. With no scenarios there is a single cell, and no input
        // row appears.
        if (std::adjacent_find(made.cells.begin(), made.cells.end(), std::not_equal_to<>()) != made.cells.end())
            comparison.rows.push_back(std::move(made));
    };
    inputRow(translated(UCP_TRANSLATE_NOOP("estimate", "Método")),
             [&](std::size_t i) { return translated(methodInfo(all[i]->method).name); });
    for (std::size_t k = 0; k < 3; ++k)
        inputRow(label(actorKinds[k]), [&](std::size_t i) { return numbers::integerText(all[i]->actors[k]); });
    for (std::size_t k = 0; k < 3; ++k)
        inputRow(label(useCaseKinds[k]), [&](std::size_t i) { return numbers::integerText(all[i]->useCases[k]); });
    for (std::size_t k = 0; k < environmentalFactors.size(); ++k)
        inputRow(translated(environmentalFactors[k].label),
                 [&](std::size_t i) { return numbers::integerText(all[i]->environmental[k]); });
    for (std::size_t k = 0; k < technicalFactors.size(); ++k)
        inputRow(translated(technicalFactors[k].label),
                 [&](std::size_t i) { return numbers::integerText(all[i]->technical[k]); });
    // Compares the names of the sources only. Two plans with the same source but different rates
    // give no row here; the difference shows in the hours per point below.
    inputRow(translated(UCP_TRANSLATE_NOOP("estimate", "Fonte das horas por ponto")),
             [&](std::size_t i) { return rateSourceName(plans[i]->rate); });

    std::vector<ScenarioFigures> figures;
    // Computed once for each column, as the results, the percentiles and the changes all draw on
    // them.
    for (std::size_t i = 0; i < all.size(); ++i)
        figures.push_back(scenarioFigures(*all[i], *plans[i], separator));
    const auto shownOr = [](const std::string &text) { return text.empty() ? dash : text; };
    for (const Field field :
         {Field::Tpnaa, Field::Tpnauc, Field::Ptna, Field::Fca, Field::Fct, Field::Ptuc, Field::Effort})
        comparison.rows.push_back(
            row(Kind::Result, fieldName(field), [&](std::size_t i) { return shownOr(figures[i].sheet.shown(field)); }));
    comparison.rows.push_back(
        row(Kind::Result, translated(UCP_TRANSLATE_NOOP("estimate", "Horas por ponto")),
            [&](std::size_t i) { return figures[i].rate ? rateText(*figures[i].rate, separator) : dash; }));
    // May be a dash beside a known rate, when the column has no PTUC that reads.
    comparison.rows.push_back(
        row(Kind::Result, translated(UCP_TRANSLATE_NOOP("estimate", "Esforço planejado (h)")), [&](std::size_t i) {
            return figures[i].plannedHours ? hoursText(*figures[i].plannedHours, separator) : dash;
        }));
    // An empty range leaves the percentile rows out altogether.
    if (range) {
        // Hours whole, as the range's dialog shows its percentiles.
        std::vector<std::optional<ScenarioPercentiles>> percentiles;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::optional<long double> shownPtuc
                = numbers::shownValue(figures[i].sheet.shown(Field::Ptuc), separator);
            // The range is asked only where there is a PTUC to start from; a column without one,
            // or for which it gives nothing, shows a dash.
            percentiles.push_back(shownPtuc ? range(*all[i], *shownPtuc, *plans[i]) : std::nullopt);
        }
        // The rows appear once at least one column has percentiles, so the table does not gain two
        // rows of dashes.
        if (std::any_of(percentiles.begin(), percentiles.end(), [](const auto &each) { return each.has_value(); })) {
            // The pointer to member picks the percentile, so one lambda serves both rows.
            const auto percentileRow = [&](const char *label, long double ScenarioPercentiles::*hours) {
                comparison.rows.push_back(row(Kind::Result, translated(label), [&](std::size_t i) {
                    return percentiles[i] ? hoursText((*percentiles[i]).*hours, separator) : dash;
                }));
            };
            percentileRow(UCP_TRANSLATE_NOOP("estimate", "P50 (h)"), &ScenarioPercentiles::p50);
            percentileRow(UCP_TRANSLATE_NOOP("estimate", "P80 (h)"), &ScenarioPercentiles::p80);
        }
    }

    const auto ptuc
        = [&](std::size_t i) { return numbers::shownValue(figures[i].sheet.shown(Field::Ptuc), separator); };
    // Each scenario is compared with the base, not with the column before it; the base's own cell
    // is a dash.
    const auto change = [&](const std::string &label, auto text) {
        comparison.rows.push_back(row(Kind::Change, label, [&](std::size_t i) { return i == 0 ? dash : text(i); }));
    };
    change(translated(UCP_TRANSLATE_NOOP("estimate", "Variação do PTUC (%)")),
           [&](std::size_t i) { return ptuc(0) && ptuc(i) ? changePercentText(*ptuc(0), *ptuc(i), separator) : dash; });
    const auto planned = [&](std::size_t i) { return figures[i].plannedHours; };
    // Needs planned hours on both sides: if the base has none, the whole row is dashes.
    change(translated(UCP_TRANSLATE_NOOP("estimate", "Variação do esforço planejado (h)")), [&](std::size_t i) {
        return planned(0) && planned(i) ? changeHoursText(*planned(0), *planned(i), separator) : dash;
    });
    change(translated(UCP_TRANSLATE_NOOP("estimate", "Variação do esforço planejado (%)")), [&](std::size_t i) {
        return planned(0) && planned(i) ? changePercentText(*planned(0), *planned(i), separator) : dash;
    });
    return comparison;
}

} // namespace estimate
