// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three-point inputs may hold, and the words that refuse anything else:
// the window, the command line and the estimate file refuse the same values with
// the same sentence, which names the value and the rule, before anything is
// computed from them.

#include "estimate/details.h"
#include "estimate/estimate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace range {

// 1 to estimate::mostDraws.
std::string drawsProblem(std::uint64_t draws);

// The first problem of the three-point inputs of an estimate, or an empty text:
// the ratings' ranges (0 to 5 around the rating), the typed counts' while the
// list is empty (0 to estimate::maxCount), each listed use case's transactions,
// and the number of draws.
std::string threePointProblem(const estimate::Inputs &inputs, const estimate::Inventory &inventory,
                              const estimate::ThreePoint &threePoint);

// The names the sentences give the inputs, in the user's language.
std::string ratingName(std::size_t factor); // F1 to F8, then T01 to T13
std::string actorCountName(std::size_t row);
std::string useCaseCountName(std::size_t row);

// The number of draws and the seed as typed (blanks around ignored): a whole
// number from 1 to estimate::mostDraws, and from 0 to 2^64 - 1.
struct WholeReading {
    std::optional<std::uint64_t> value;
    std::string error; // in the user's language
};
WholeReading readDraws(std::string_view text);
WholeReading readSeed(std::string_view text);

} // namespace range
