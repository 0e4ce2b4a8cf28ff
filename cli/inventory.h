// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --inventory: the list of actors and use cases read whole, or refused with each of
// its problems said by line and column.

#include "cli/program.h"

#include "estimate/inventory.h"
#include "imports/formats.h"

#include <optional>
#include <string>

namespace cli {

// The list at `path` ("-": standard input), whole; or nothing, each of its problems
// reported on standard error by line and column. Names given twice are warned of.
// The file may be any format imports reads, told by its content unless `format`
// is given; what a reader guessed is said on standard error, a line an item.
std::optional<estimate::Inventory> readInventory(const std::string &path, const Streams &streams,
                                                 std::optional<imports::ImportFormat> format = std::nullopt,
                                                 const std::optional<imports::TrackerMapping> &mapping = std::nullopt);

} // namespace cli
