// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The range from the team's own finished projects. Leaving each project out in
// turn, e_i = r_i / r_-i = a_i / (PTUC_i x r_-i) says how far its estimate from the others'
// median rate fell from what it took (calibration::calibrate keeps them). The
// effort at confidence p is then
//   E_p = PTUC x rate x Q_p(e_1..e_n)
// with Q_p the calibration's own quantile rule: the same history gives the same
// figures to the last digit, on any machine.

#include "estimate/effort.h"
#include "range/range.h"

#include <cstddef>
#include <optional>

namespace range {

// Below this many projects the outer percentiles rest on a few of them.
inline constexpr std::size_t fewProjects = 10;

// `rate`: the hours per point the estimate is centred on, the calibrated median
// for the formula above. None when the calibration keeps no ratios (a file of an
// earlier version) or PTUC x rate is not positive.
std::optional<EffortRange> historyRange(long double ptuc, long double rate, const estimate::Calibration &calibration);

// Whether the range's outer percentiles rest on fewer than fewProjects projects.
bool restsOnFewProjects(const EffortRange &range);

} // namespace range
