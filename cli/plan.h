// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort plan an estimate file's outputs use: the one it keeps, with the
// effort options and --history given beside it over it; the options' alone for a
// file that keeps none.

#include "cli/formats.h"
#include "cli/options.h"

#include "estimate/effort.h"

namespace cli {

// `given` is what the options and --history ask of every project. `out` is
// rewritten; its calibration may point into its own plan, so it is used where it
// stands and never copied.
void fileEffort(const EffortOutput &given, const Options &options, const estimate::EffortPlan &kept, EffortOutput &out);

} // namespace cli
