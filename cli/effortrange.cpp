// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/effortrange.h"

#include "range/estimaterange.h"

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
    return range::estimateRange(ptuc, rate, calibration, asked.stage,
                                [&](long double hours) { return threePointRange(inputs, hours); });
}

} // namespace cli
