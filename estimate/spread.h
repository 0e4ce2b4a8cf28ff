// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rule of a least and a most around a likely value, in one sentence that
// names the value and the rule: the list's CSV, the estimate file, the window and
// the command line refuse a bad range in the same words.

#include "estimate/inventory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

// `least` to `most` around `likely`, within `lowest` to `highest`; `what` names
// the input in the sentence ("a nota de F3"). Empty when it holds.
std::string spreadProblem(std::string_view what, std::int64_t least, std::int64_t likely, std::int64_t most,
                          std::int64_t lowest, std::int64_t highest);
// A use case's least and most transactions around its likely number; empty
// when it holds or gives neither.
std::string useCaseSpreadProblem(const UseCase &useCase);

} // namespace estimate
