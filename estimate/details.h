// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the numbers alone do not say: which actors and use cases were counted,
// whose estimate it is, why each factor got its rating, and how its points
// become hours, days and money. An estimate without
// any of it is just its inputs, as the first files were.

#include "estimate/effort.h"
#include "estimate/inventory.h"
#include "estimate/stage.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace estimate {

struct Properties {
    std::string project;
    std::string estimator; // who estimated
    std::string date; // "YYYY-MM-DD" when picked; an older file's free text, kept as it was
    std::string notes;
    std::optional<Stage> stage; // how far the project had come when estimated: the cone's range

    bool empty() const { return project.empty() && estimator.empty() && date.empty() && notes.empty() && !stage; }
    bool operator==(const Properties &) const = default;
};

// The date as the date picker keeps it, "2026-12-15" exactly: a real day of the
// years 1 to 9999. None for any other text, such as an older file's free text.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
inline std::optional<CalendarDate> pickedDate(std::string_view text)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const CalendarDate date {digits(0, 4), digits(5, 2), digits(8, 2)};
    if (date.year < 1 || date.month < 0 || date.day < 0
        || !std::chrono::year_month_day(std::chrono::year(date.year), std::chrono::month(unsigned(date.month)),
                                        std::chrono::day(unsigned(date.day)))
                .ok())
        return std::nullopt;
    return date;
}

// A reason for each rating, F1 to F8 then T01 to T13; empty when none was given.
inline constexpr std::size_t factorCount
    = std::tuple_size_v<EnvironmentalRatings> + std::tuple_size_v<TechnicalRatings>;
using Reasons = std::array<std::string, factorCount>;

// The least and the most of a value the user is unsure of; the value itself (a
// rating, a typed count) is the likely one.
struct Spread {
    std::int64_t least = 0;
    std::int64_t most = 0;

    bool operator==(const Spread &) const = default;
};

inline constexpr std::uint64_t defaultDraws = 10'000;
inline constexpr std::uint64_t mostDraws = 10'000'000;
inline constexpr std::uint64_t defaultSeed = 1;

// The estimate's three-point inputs beyond its list's, and the simulation that
// reads them: its seed and number of draws are kept so that its figures come
// back the same when the estimate is opened again.
struct ThreePoint {
    std::array<std::optional<Spread>, factorCount> ratings; // F1 to F8, then T01 to T13
    // The count rows as typed; while the list holds items its totals are counted instead.
    std::array<std::optional<Spread>, 3> actorCounts;
    std::array<std::optional<Spread>, 3> useCaseCounts;
    std::uint64_t draws = defaultDraws; // 1 to mostDraws
    std::uint64_t seed = defaultSeed;

    bool empty() const { return *this == ThreePoint {}; }
    bool operator==(const ThreePoint &) const = default;
};

struct Scenario;

struct Details {
    Inventory inventory;
    Properties properties;
    Reasons reasons;
    EffortPlan effort;
    ThreePoint threePoint {};
    // The estimate's "what if"s (estimate/scenarios.h has their rules); a
    // scenario's own details hold none, nor properties: those are the base's.
    std::vector<Scenario> scenarios;

    bool empty() const;
    bool operator==(const Details &) const = default;
};

// A named copy of the estimate whose inputs may differ: kept whole rather than as
// its differences from the base, so that editing the base never changes it.
struct Scenario {
    std::string name;
    Inputs inputs;
    Details details;

    bool operator==(const Scenario &) const = default;
};

inline bool Details::empty() const
{
    for (const std::string &reason : reasons)
        if (!reason.empty())
            return false;
    return inventory.empty() && properties.empty() && effort.empty() && threePoint.empty() && scenarios.empty();
}

} // namespace estimate
