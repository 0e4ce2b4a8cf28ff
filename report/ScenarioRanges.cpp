// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScenarioRanges.h"

#include "estimate/productivity.h"
#include "range/estimaterange.h"
#include "range/words.h"

namespace report {

// Turns the effort range into the P50 and P80 that estimate::scenarioTable asks for through a
// callback, using the inputs, PTUC and plan of the scenario passed in but the base's stage.
estimate::ScenarioRange scenarioRanges(std::optional<estimate::Stage> stage)
{
    // The stage is captured by value, because the function returned outlives this call.
    return [stage](const estimate::Inputs &inputs, long double ptuc,
                   const estimate::EffortPlan &plan) -> std::optional<estimate::ScenarioPercentiles> {
        const std::optional<range::EffortRange> range
            = range::planRange(ptuc, plan, stage, estimate::productivity(inputs.environmental).hoursPerPoint);
        // No range, no percentiles: none is returned rather than zeros.
        if (!range)
            return std::nullopt;
        return estimate::ScenarioPercentiles {range::hoursAtPercent(*range, 50), range::hoursAtPercent(*range, 80)};
    };
}

estimate::ScenarioTable scenarioTableWithRanges(const estimate::Inputs &inputs, const estimate::Details &details,
                                                std::optional<estimate::Stage> stage, char32_t separator)
{
    return estimate::scenarioTable(inputs, details, separator, scenarioRanges(stage));
}

} // namespace report
