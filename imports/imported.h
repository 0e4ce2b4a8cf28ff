// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader of another tool's file (a UML model, a use case document, a
// tracker's export) found, before it becomes the list: each item with where it
// came from and what was read or guessed, so that the import preview can show
// the user every guess before anything changes. Readers never fetch anything and
// never guess silently.

#include "estimate/inventory.h"

#include <cstddef>
#include <string>
#include <vector>

namespace imports {

// A name longer than this is a paragraph read as a heading, or a wrong column:
// refused, naming the place.
inline constexpr std::size_t mostImportedNameCharacters = 500;

// Where an item was read: the file, and a line (from 1) or an element's id.
struct Origin {
    std::string file;
    std::size_t line = 0; // 0 when the format has no lines worth naming
    std::string element; // the model's id, when it has one

    bool operator==(const Origin &) const = default;
};

struct ImportedActor {
    estimate::Actor actor;
    std::string package; // "Vendas/Pedidos", empty at the top
    Origin origin;
    bool interfaceGuessed = false; // no stereotype, tag or plain word said it
    bool connected = true; // associated with at least one use case, where the format says
    std::vector<std::string> remarks; // what was read or guessed, in the user's language

    bool operator==(const ImportedActor &) const = default;
};

struct ImportedUseCase {
    estimate::UseCase useCase;
    std::string package;
    Origin origin;
    bool transactionsMissing = false; // nothing gave them: "transações a informar"
    bool transactionsGuessed = false; // counted from what the file did not label as a flow or a number
    bool abstractOrIncluded = false; // abstract, or only included or extended: counted by some teams only
    std::vector<std::string> remarks; // how the transactions were counted (which lines), guesses

    bool operator==(const ImportedUseCase &) const = default;
};

// A whole reading: the items in the file's order, or, when the file cannot be
// read, an error naming the file and the place, and no items.
struct Imported {
    std::vector<ImportedActor> actors;
    std::vector<ImportedUseCase> useCases;
    std::vector<std::string> warnings; // about the file as a whole, in the user's language
    std::string error; // empty when read

    bool ok() const { return error.empty(); }
};

// The item as the list keeps it, with the package the reader found beside it.
template <class Item> Item withPackage(Item item, const std::string &package)
{
    item.package = package;
    return item;
}

} // namespace imports
