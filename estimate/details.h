// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the numbers alone do not say: which actors and use cases were counted,
// whose estimate it is, why each factor got its rating, and how its points
// become hours, days and money. An estimate without
// any of it is just its inputs, as the first files were.

#include "estimate/effort.h"
#include "estimate/inventory.h"

#include <array>
#include <string>
#include <tuple>

namespace estimate {

struct Properties {
    std::string project;
    std::string estimator; // who estimated
    std::string date; // "YYYY-MM-DD" when picked; an older file's free text, kept as it was
    std::string notes;

    bool empty() const { return project.empty() && estimator.empty() && date.empty() && notes.empty(); }
    bool operator==(const Properties &) const = default;
};

// A reason for each rating, F1 to F8 then T01 to T13; empty when none was given.
inline constexpr std::size_t factorCount
    = std::tuple_size_v<EnvironmentalRatings> + std::tuple_size_v<TechnicalRatings>;
using Reasons = std::array<std::string, factorCount>;

struct Details {
    Inventory inventory;
    Properties properties;
    Reasons reasons;
    EffortPlan effort;

    bool empty() const;
    bool operator==(const Details &) const = default;
};

inline bool Details::empty() const
{
    for (const std::string &reason : reasons)
        if (!reason.empty())
            return false;
    return inventory.empty() && properties.empty() && effort.empty();
}

} // namespace estimate
