// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two estimates side by side (this one and last month's file, or another
// project's): the inputs that differ, the list's items added, removed and changed,
// the properties and reasons that differ, and every result of both with its
// difference. The results are computed from each one's inputs (calculated()), as
// the command line computes an estimate file, so that both say the same.
//
// Items are matched by name, blanks around it aside; a name held by several items
// pairs the first with the first, the second with the second, and so on, so that
// repeated names give one answer whatever else the lists hold.
//
// Keys (English, for outputs programs read): inputs "method", "UAW simple" ..
// "UUC complex", "F1" .. "T13", the plan's "rate", "typed-rate", "hours-per-day",
// "hours-per-month", "cost-per-hour", "currency", "calibration", "actual-hours";
// properties "project", "estimator", "date", "notes"; reasons "reason F1" ..;
// an item's "interface", "transactions", "class", "set-by-hand", "note".

#include "estimate/details.h"
#include "estimate/estimate.h"
#include "estimate/inventory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace estimate {

// One value that differs.
struct Difference {
    std::string key;
    std::string name; // in the user's language
    // For programs: a number with "." ("23.5"), a key ("schneider-winters"), or the text.
    std::string a, b;
    // For people: in the user's language, numbers with the separator of the comparison.
    std::string shownA, shownB;
    bool numeric = false; // a and b are numbers (or empty, where one side has none)
};

enum class ItemKind { Actor, UseCase };

struct ItemDifference {
    ItemKind kind = ItemKind::UseCase;
    std::string name; // trimmed
    std::size_t occurrence = 0; // among the items of this name, from 0
    // What it is in A and in B (index into that side's list); one missing when added or removed.
    std::optional<std::size_t> inA, inB;
    std::vector<Difference> attributes; // what changed, when in both
};

struct ResultDifference {
    std::string key; // "Edit1".."Edit38", then "planned-hours"
    std::string name; // fieldName, or "Esforço planejado (h)"
    std::string shownA, shownB; // as the calculator shows them; empty when none
    std::optional<long double> a, b, delta;
};

struct Comparison {
    std::vector<Difference> inputs;
    std::vector<ItemDifference> added, removed, changed;
    std::vector<Difference> properties;
    std::vector<Difference> reasons;
    std::vector<ResultDifference> results; // every one, differing or not
    // Nothing differs: the inputs, the list, the properties, the reasons and the plan.
    bool same() const
    {
        return inputs.empty() && added.empty() && removed.empty() && changed.empty() && properties.empty()
            && reasons.empty();
    }
};

struct Compared {
    const Inputs &inputs;
    const Details &details;
};

Comparison compare(const Compared &a, const Compared &b, char32_t separator);

// B - A as it is shown: whole hours for the planned effort, points for the
// results; empty when either side has none.
std::string deltaText(const ResultDifference &result, char32_t separator);
// The PTNA panel's copies of TPNAA and TPNAUC, which a reader of the differences
// needs once.
bool repeatsAnother(const ResultDifference &result);

// "ator", "caso de uso", in the user's language; "actor", "use case" for programs.
std::string itemKindName(ItemKind kind);
const char *itemKindKey(ItemKind kind);

} // namespace estimate
