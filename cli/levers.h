// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --sensitivity: what moves the effort most (estimate::sensitivity) for the project
// the options give, its list (--inventory) or one estimate file, as a table, JSON
// or CSV.

#include "cli/formats.h"
#include "cli/options.h"
#include "cli/program.h"

#include "estimate/sensitivity.h"

#include <string>
#include <string_view>

namespace cli {

// Appends the levers; `file` is empty for a project given by options.
void appendLevers(std::string &out, Format format, const estimate::Sensitivity &levers,
                  const estimate::EffortPlan &plan, char32_t separator, std::string_view file);

// The levers the options ask for, in `text`; the exit status (problems said on
// standard error).
int leversOfOptions(Options &options, const Streams &streams, const EffortOutput &given, std::string &text);

} // namespace cli
