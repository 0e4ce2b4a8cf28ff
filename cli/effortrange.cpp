// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/effortrange.h"

#include "range/cone.h"
#include "range/history.h"

namespace cli {

std::optional<range::EffortRange> threePointRange(const estimate::Inputs &, long double)
{
    // The estimate holds no three-point inputs yet: the simulation fills this in.
    return std::nullopt;
}

std::optional<range::EffortRange> projectRange(const RangeAsked &asked, const estimate::Inputs &inputs,
                                               long double ptuc, std::optional<long double> rate,
                                               const estimate::Calibration *calibration)
{
    if (calibration)
        if (auto fromHistory = range::historyRange(ptuc, calibration->rate, *calibration))
            return fromHistory;
    const long double hours = ptuc * rate.value_or(static_cast<long double>(estimate::hoursPerPoint));
    if (!(hours > 0))
        return std::nullopt;
    if (auto simulated = threePointRange(inputs, hours))
        return simulated;
    if (asked.stage)
        return range::coneRange(hours, *asked.stage);
    return std::nullopt;
}

} // namespace cli
