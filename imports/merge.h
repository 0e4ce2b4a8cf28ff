// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an import does to the list: replace it, or merge into it by name.

#include "imports/imported.h"

namespace imports {

enum class ImportMode { Replace, Merge };

// The list after importing `imported` into `current`. Merging matches names case
// and accents aside: an item already there keeps its place and class set by
// hand, and takes the file's transactions (unless the file leaves them to be
// given), its interface (unless guessed), its note and its package (unless
// blank); the rest
// come after, in the file's order.
estimate::Inventory listAfterImport(const estimate::Inventory &current, const Imported &read, ImportMode mode);

// How many of the file's items merging would update, and how many it would add.
struct MergeCounts {
    std::size_t updated = 0;
    std::size_t added = 0;
};
MergeCounts mergeCounts(const estimate::Inventory &current, const Imported &read);

} // namespace imports
