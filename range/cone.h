// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The range without a history: the literature's cone of uncertainty at the
// project's stage (estimate::stages), never the team's own.
//
// The cone's bounds at a stage, low x and high x the estimate, hold about 80 %
// of outcomes: they are taken as the 10th and 90th percentiles of a lognormal
// whose median is the estimate. The table's bounds are not all symmetric about
// it in logarithms (0.67x to 1.5x, 0.9x to 1.1x), so each side has a sigma of
// its own, sigma = |ln bound| / z_0.9: P10 and P90 are the table's bounds
// exactly and P50 is the estimate.

#include "estimate/stage.h"
#include "range/range.h"

namespace range {

// `hours` > 0: the estimate at the plan's rate.
EffortRange coneRange(long double hours, estimate::Stage stage);

} // namespace range
