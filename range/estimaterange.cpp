// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/estimaterange.h"

#include "range/cone.h"
#include "range/history.h"

namespace range {

std::optional<EffortRange> estimateRange(long double ptuc, std::optional<long double> rate,
                                         const estimate::Calibration *calibration, std::optional<estimate::Stage> stage,
                                         const ThreePoint &threePoint)
{
    if (calibration)
        if (auto fromHistory = historyRange(ptuc, calibration->rate, *calibration))
            return fromHistory;
    if (!rate || !(ptuc * *rate > 0))
        return std::nullopt;
    const long double hours = ptuc * *rate;
    if (threePoint)
        if (auto simulated = threePoint(hours))
            return simulated;
    if (stage)
        return coneRange(hours, *stage);
    return std::nullopt;
}

std::optional<EffortRange> planRange(long double ptuc, const estimate::EffortPlan &plan,
                                     std::optional<estimate::Stage> stage, std::optional<std::int32_t> schneiderWinters)
{
    return estimateRange(ptuc, estimate::planRate(plan, schneiderWinters),
                         plan.calibration ? &*plan.calibration : nullptr, stage);
}

} // namespace range
