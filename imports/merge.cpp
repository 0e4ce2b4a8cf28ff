// SPDX-License-Identifier: GPL-3.0-or-later
#include "imports/merge.h"

#include <string>
#include <unordered_map>

namespace imports {

using namespace estimate;

namespace {

// Maps each name, as plainWords reduces it, to the item's position. Positions rather than
// pointers, because listAfterImport appends to the same vectors while it still uses the map.
template <class Item> std::unordered_map<std::string, std::size_t> byName(const std::vector<Item> &items)
{
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t at = 0; at < items.size(); ++at)
        names.emplace(plainWords(items[at].name), at); // the first of a repeated name
    return names;
}

} // namespace

Inventory listAfterImport(const Inventory &current, const Imported &read, ImportMode mode)
{
    Inventory list = mode == ImportMode::Merge ? current : Inventory {};
    // Both maps are built before anything is appended, so the file is matched against the current
    // list only: a new name that the file gives twice is added twice, and mergeCounts counts it as
    // two added. In Replace mode the list starts empty and every item is appended.
    const auto actors = byName(list.actors);
    const auto useCases = byName(list.useCases);
    for (const ImportedActor &item : read.actors) {
        const auto there = actors.find(plainWords(item.actor.name));
        if (there == actors.end()) {
            list.actors.push_back(withPackage(item.actor, item.package));
            continue;
        }
        Actor &actor = list.actors[there->second];
        if (!item.interfaceGuessed)
            actor.interface = item.actor.interface;
        if (!item.actor.note.empty())
            actor.note = item.actor.note;
        if (!item.package.empty())
            actor.package = item.package;
    }
    for (const ImportedUseCase &item : read.useCases) {
        const auto there = useCases.find(plainWords(item.useCase.name));
        if (there == useCases.end()) {
            list.useCases.push_back(withPackage(item.useCase, item.package));
            continue;
        }
        UseCase &useCase = list.useCases[there->second];
        // A missing count comes with a placeholder, fewestTransactions when a use case document
        // was read, which must not overwrite a real number.
        if (!item.transactionsMissing)
            useCase.transactions = item.useCase.transactions;
        if (!item.useCase.note.empty())
            useCase.note = item.useCase.note;
        if (!item.package.empty())
            useCase.package = item.package;
    }
    return list;
}

MergeCounts mergeCounts(const Inventory &current, const Imported &read)
{
    MergeCounts counts;
    const auto actors = byName(current.actors);
    const auto useCases = byName(current.useCases);
    // The conditional yields a reference to one of the two counters, and ++ raises that one. Two
    // rows naming the same known actor count as two updates.
    for (const ImportedActor &item : read.actors)
        ++(actors.contains(plainWords(item.actor.name)) ? counts.updated : counts.added);
    for (const ImportedUseCase &item : read.useCases)
        ++(useCases.contains(plainWords(item.useCase.name)) ? counts.updated : counts.added);
    return counts;
}

} // namespace imports
