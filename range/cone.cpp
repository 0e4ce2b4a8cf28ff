// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/cone.h"

#include <cmath>

namespace range {

EffortRange coneRange(long double hours, estimate::Stage stage)
{
    const estimate::StageInfo &info = estimate::stageInfo(stage);
    const long double z = normalQuantile(0.9L);
    EffortRange range;
    range.source = Source::Cone;
    // `low` is below 1, so the minus makes its sigma positive: bounds 0.67 and 1.5, with z about
    // 1.2816, give sigmas of about 0.312 and 0.316.
    range.distribution = Distribution::lognormal(hours, -std::log(info.low) / z, std::log(info.high) / z);
    range.stage = static_cast<int>(stage);
    return range;
}

} // namespace range
