// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a tracker's CSV and its mapping: whatever the bytes, a
// reading gives items or an error naming the file, never both or neither; each
// item has a name within the bound, a line past the header and within the
// file, and transactions within the rule's range (one when still to be given);
// and a mapping that reads writes a text that reads back as the same mapping.
//
// Input: the first byte picks what is fuzzed: 0 to 127, the file through the
// mapping its header suggests (its first column as the name when none does);
// 128 and up, the mapping's text.

#include "imports/trackercsv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

std::size_t characters(std::string_view text)
{
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

template <class Item> void checkItem(const Item &item, const std::string &name, std::size_t lines)
{
    require(!name.empty(), "an item has a name");
    require(characters(name) <= imports::mostImportedNameCharacters, "a name within the bound");
    require(item.origin.line >= 2 && item.origin.line <= lines, "an item's line lies past the header");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] >= 128) {
        const imports::MappingReading reading = imports::readMapping(text);
        require(reading.mapping.has_value() == reading.error.empty(), "a mapping or why not");
        if (!reading.mapping)
            return 0;
        const std::string written = imports::mappingText(*reading.mapping);
        const imports::MappingReading again = imports::readMapping(written);
        require(again.mapping && *again.mapping == *reading.mapping, "a mapping's text reads back the same");
        require(imports::mappingText(*again.mapping) == written, "writing it again writes the same");
        return 0;
    }
    const std::vector<std::string> header = imports::trackerHeader(text);
    imports::TrackerMapping mapping = imports::guessedMapping(header);
    if (mapping.name.empty() && !header.empty())
        mapping.name = header.front();
    if (data[0] & 1) { // every row a use case
        mapping.kind.clear();
        mapping.actorValues.clear();
    }
    const imports::Imported read = imports::readTrackerCsv(text, mapping, "t.csv");
    const bool items = !read.actors.empty() || !read.useCases.empty();
    require(read.ok() == items, "items or an error, never both or neither");
    if (!read.ok()) {
        require(read.error.starts_with("t.csv"), "an error names the file");
        return 0;
    }
    const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const imports::ImportedActor &actor : read.actors)
        checkItem(actor, actor.actor.name, lines);
    for (const imports::ImportedUseCase &item : read.useCases) {
        checkItem(item, item.useCase.name, lines);
        require(item.useCase.transactions >= estimate::fewestTransactions
                    && item.useCase.transactions <= estimate::mostTransactions,
                "transactions within the rule's range");
        require(!item.transactionsMissing || item.useCase.transactions == estimate::fewestTransactions,
                "transactions to be given count as one");
    }
    return 0;
}
