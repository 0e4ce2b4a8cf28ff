// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --compare A.ucp B.ucp: two estimate files side by side (estimate::compare), as a
// table, JSON or CSV. A file that cannot be read is named and nothing is written.

#include "cli/formats.h"
#include "cli/options.h"
#include "cli/program.h"

#include "estimate/comparison.h"

#include <string>
#include <string_view>

namespace cli {

// `a` and `b` are the files' names; their details describe the items added and removed.
void appendComparison(std::string &out, Format format, const estimate::Comparison &comparison, std::string_view a,
                      std::string_view b, const estimate::Details &detailsA, const estimate::Details &detailsB,
                      char32_t separator);

// The comparison the options ask for, in `text`; the exit status.
int comparisonOfOptions(const Options &options, const Streams &streams, std::string &text);

} // namespace cli
