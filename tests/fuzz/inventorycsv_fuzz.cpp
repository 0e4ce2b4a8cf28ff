// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the list of actors and use cases as CSV: whatever the
// bytes, reading gives a list or the reasons, never both or neither, each reason
// naming a line of the file; a list read holds only what the rule allows, and
// written again it reads back the same and writes the same, under either delimiter;
// no name or note written begins, after blanks and quotes, like a formula; and the
// names said to repeat are each named once and do occur twice or more.
//
// Input: the first byte picks the line limit (small, so that long lines are
// common, or the real one) and the delimiter written; the rest is the file.

#include "imports/inventorycsv.h"
#include "tests/fuzz/FormulaCheck.h"
#include "tests/fuzz/InventoryChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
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

template <class Item> void checkRepeatedNames(const std::vector<Item> &items)
{
    std::map<std::string, std::size_t, std::less<>> uses;
    for (const Item &item : items)
        ++uses[std::string(csv::trimmed(item.name))];
    const std::vector<std::string> repeated = estimate::repeatedNames(items);
    require(std::set<std::string>(repeated.begin(), repeated.end()).size() == repeated.size(),
            "a repeated name is named once");
    std::size_t expected = 0;
    for (const auto &[name, count] : uses)
        expected += count > 1;
    require(repeated.size() == expected, "every repeated name is named");
    for (const std::string &name : repeated)
        require(uses.contains(csv::trimmed(name)) && uses.find(csv::trimmed(name))->second > 1,
                "a name said to repeat occurs twice or more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t settings = data[0];
    const std::size_t maxBytes = (settings & 1) ? imports::maxInventoryLineBytes : 16 + 8 * ((settings >> 1) & 7);
    const char delimiter = (settings & 0x10) ? ';' : ',';
    const std::string_view file(reinterpret_cast<const char *>(data + 1), size - 1);

    csv::LineReader lines(file, maxBytes);
    const imports::InventoryCsvReading reading = imports::readInventoryCsv(lines);
    require(reading.inventory.has_value() == reading.errors.empty(), "a list or reasons, never both or neither");
    require(reading.errors.size() <= imports::maxInventoryErrors + 1, "reasons stop after the hundredth");
    for (const imports::InventoryCsvError &error : reading.errors) {
        require(!error.message.empty(), "a reason says something");
        require(error.line <= lines.lineCount(), "a reason names a line of the file");
    }
    if (!reading.inventory)
        return 0;
    require(transactionsWithinTheRule(*reading.inventory), "transactions within the rule's range");

    checkRepeatedNames(reading.inventory->actors);
    checkRepeatedNames(reading.inventory->useCases);

    const std::string written = imports::inventoryCsv(*reading.inventory, delimiter);
    csv::LineReader writtenLines(written, imports::maxInventoryLineBytes);
    csv::Line line;
    std::vector<std::string> fields;
    while (writtenLines.next(line)) {
        require(line.kind == csv::Line::Kind::Text && csv::split(line.text, delimiter, fields).empty()
                    && (fields.size() == imports::inventoryColumns.size()
                        || fields.size() == imports::inventoryColumns.size() + imports::inventoryRangeColumns.size()),
                "a written line holds its six cells, or eight with the transactions' range");
        if (line.number > 1)
            require(!runsAsFormula(fields[1]) && !runsAsFormula(fields[5]), "no name or note runs as a formula");
    }
    const imports::InventoryCsvReading again = imports::readInventoryCsv(written);
    require(again.inventory.has_value(), "a written list reads");
    require(*again.inventory == *reading.inventory, "a written list reads back the same");
    require(imports::inventoryCsv(*again.inventory, delimiter) == written, "writing again writes the same");
    return 0;
}
