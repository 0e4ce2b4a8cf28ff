// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scenarios: named "what if"s of one estimate ("equipe experiente", "sem o módulo
// de relatórios"), each a whole estimate of its own kept in the base's details,
// and the table that sets them beside the base. Every figure in it is what the
// calculator shows for the same inputs: the core's steps, in order, on them.

#include "estimate/details.h"
#include "estimate/estimate.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

// A base and at most six scenarios fit side by side on a page.
inline constexpr std::size_t mostScenarios = 6;

// The name as it is kept: blanks around it dropped.
std::string scenarioName(std::string_view typed);
// Why `typed` cannot name a scenario among `scenarios`: it is empty, or another's
// name, case aside (the one at `renamed` is left out, as it is the one being
// renamed). In the user's language; empty when it can.
std::string scenarioNameProblem(const std::vector<Scenario> &scenarios, std::string_view typed,
                                std::optional<std::size_t> renamed = std::nullopt);

// A copy of an estimate as a scenario: its inputs, list, reasons and effort plan,
// never its properties or scenarios.
Scenario scenarioOf(std::string_view name, const Inputs &inputs, const Details &details);

// Each says what stops it, in the user's language, and leaves everything as it was;
// empty when done.
std::string addScenario(Details &details, Scenario scenario);
std::string renameScenario(Details &details, std::size_t index, std::string_view typed);
void removeScenario(Details &details, std::size_t index);
// The scenario at `index` becomes the base (inputs, list, reasons, effort plan), and
// the base takes its place as a scenario named `formerBase`; the properties stay.
std::string makeBase(Inputs &inputs, Details &details, std::size_t index, std::string_view formerBase);
// What is wrong with scenarios read from a file: more than six, a name empty or
// repeated; empty when they can be kept.
std::string scenariosProblem(const std::vector<Scenario> &scenarios);
// "há 7 cenários, e o máximo é 6".
std::string tooManyScenarios(std::size_t count);

// ---- side by side ----

// One estimate's figures: the 38 texts the calculator would show, and its effort
// plan applied to that PTUC.
struct ScenarioFigures {
    Sheet sheet;
    std::optional<long double> rate; // hours per point; none when the plan gives none
    std::optional<long double> plannedHours;
};
ScenarioFigures scenarioFigures(const Inputs &inputs, const EffortPlan &plan, char32_t separator);

struct ScenarioRow {
    enum class Kind { Input, Result, Change };
    Kind kind = Kind::Result;
    std::string label;
    std::vector<std::string> cells; // the base's first, then each scenario's
};
struct ScenarioTable {
    std::vector<std::string> columns; // "Base", then the scenarios' names
    std::vector<ScenarioRow> rows;
};
// The hours at P50 and P80 of one column's effort range, from its inputs, PTUC and
// plan; none when they give no range. The range's sources lie above this library,
// so its caller hands them in (report/ScenarioRanges).
struct ScenarioPercentiles {
    long double p50 = 0;
    long double p80 = 0;
};
using ScenarioRange
    = std::function<std::optional<ScenarioPercentiles>(const Inputs &inputs, long double ptuc, const EffortPlan &plan)>;

// The inputs that differ between any two of them, then TPNAA to PTUC, the effort
// at 20 hours a point and at each one's rate, P50 and P80 when `range` gives any
// column a range, then each scenario's change from the base (PTUC in per cent,
// the planned effort in hours and per cent). The base's own change cells are "—",
// as is a figure there is none of.
ScenarioTable scenarioTable(const Inputs &inputs, const Details &details, char32_t separator,
                            const ScenarioRange &range = {});

// "+12,5%", "-3,0%", "0,0%": a change to one decimal place; "—" from zero.
std::string changePercentText(long double from, long double to, char32_t separator);
// "+766", "-120", "0": a change in whole hours.
std::string changeHoursText(long double from, long double to, char32_t separator);

} // namespace estimate
