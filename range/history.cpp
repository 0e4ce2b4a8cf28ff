// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/history.h"

#include <cmath>

namespace range {

std::optional<EffortRange> historyRange(long double ptuc, long double rate, const estimate::Calibration &calibration)
{
    const long double scale = ptuc * rate;
    // The negated comparison refuses NaN as well as zero and negative products; isfinite refuses
    // infinity.
    if (calibration.outOfSampleRatios.empty() || !(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    EffortRange range;
    range.source = Source::History;
    // With a scale of 2000 hours, a ratio of 1.1 stands for 2200 hours.
    range.distribution = Distribution::fromSample(scale, calibration.outOfSampleRatios);
    range.projects = calibration.projects;
    return range;
}

bool restsOnFewProjects(const EffortRange &range)
{
    // Nine projects count as few, ten do not.
    return range.source == Source::History && range.projects < fewProjects;
}

} // namespace range
