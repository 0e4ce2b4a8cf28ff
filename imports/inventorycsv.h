// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of actors and use cases as a CSV file, to keep in a spreadsheet and
// hand to the command line: one item a line (or more, while a quoted cell holds a
// line break), columns named by the header in any
// order: kind ("actor" or "use-case"), name, interface (actors), transactions
// (use cases), class (set by hand, overriding the rule), note, and optionally a
// use case's least and most transactions and an item's package. A file is read
// whole or not at all: one bad line and no list comes back, only what is wrong.
// A header or a kind may also be in Portuguese (tipo, nome, interface, transações,
// classe, observação or nota, pacote; "ator", "caso de uso"), case and accents aside; what
// is written stays English, which every reader of the list reads.

#include "estimate/inventory.h"

#include "csv/csv.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace imports {

// The columns in the order they are written.
inline constexpr std::array<const char *, 6> inventoryColumns {"kind",         "name",  "interface",
                                                               "transactions", "class", "note"};
// Written after them when a use case is unsure of its transactions: its least
// and most (an empty cell: the likely number, in "transactions").
inline constexpr std::array<const char *, 2> inventoryRangeColumns {"transactions-least", "transactions-most"};
// Written last when an item came from a package of a model or a document ("Vendas/Pedidos").
inline constexpr const char *inventoryPackageColumn = "package";
inline constexpr const char *actorKind = "actor";
inline constexpr const char *useCaseKind = "use-case";

// A line holds a name and a note of ten thousand characters of any script with room to spare.
inline constexpr std::size_t maxInventoryLineBytes = std::size_t(256) * 1024;
// A longer list is refused rather than held in memory: at about 126 bytes an
// item, the limit keeps a reading under a few hundred MB, as the history's does.
inline constexpr std::size_t mostInventoryItems = 2'000'000;
// Past this many, reading stops: a file this wrong is the wrong file.
inline constexpr std::size_t maxInventoryErrors = 100;

struct InventoryCsvError {
    std::size_t line = 0; // from 1; 0 for the file as a whole
    std::string column; // the header's name for it ("transactions"), empty for the whole line
    std::string message; // Portuguese: what is wrong and what was expected

    bool operator==(const InventoryCsvError &) const = default;
};
// "linha 3, coluna transactions: ...", for a message box.
std::string describe(const InventoryCsvError &error);

// Either the list or why not, never both.
struct InventoryCsvReading {
    std::optional<estimate::Inventory> inventory;
    std::vector<InventoryCsvError> errors;
};
// `lines` should allow maxInventoryLineBytes a line. Blank lines are passed over;
// the first other line is the header.
InventoryCsvReading readInventoryCsv(csv::LineReader &lines);
InventoryCsvReading readInventoryCsv(std::string_view text);

// The list as CSV (actors first, each kind in its order), which reads back as the
// same list. Free text (a name, a note) that begins like a spreadsheet formula,
// after any apostrophes, is written after one more "'", which reading takes off; a
// line break in it is kept, quoted ("\r\n" and "\r" written "\n"), and read back as
// spreadsheets read it; another control character becomes a blank. No byte order mark.
std::string inventoryCsv(const estimate::Inventory &inventory, char delimiter = ',');

} // namespace imports
