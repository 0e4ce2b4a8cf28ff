// libFuzzer target for the list of actors and use cases as CSV: whatever the
// bytes, reading gives a list or the reasons, never both or neither, each reason
// naming a line of the file; a list read holds only what the rule allows, and
// written again it reads back the same and writes the same, under either delimiter.
//
// Input: the first byte picks the line limit (small, so that long lines are
// common, or the real one) and the delimiter written; the rest is the file.

#include "estimate/inventorycsv.h"
#include "tests/fuzz/InventoryChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t settings = data[0];
    const std::size_t maxBytes = (settings & 1) ? estimate::maxInventoryLineBytes : 16 + 8 * ((settings >> 1) & 7);
    const char delimiter = (settings & 0x10) ? ';' : ',';
    const std::string_view file(reinterpret_cast<const char *>(data + 1), size - 1);

    csv::LineReader lines(file, maxBytes);
    const estimate::InventoryCsvReading reading = estimate::readInventoryCsv(lines);
    require(reading.inventory.has_value() == reading.errors.empty(), "a list or reasons, never both or neither");
    require(reading.errors.size() <= estimate::maxInventoryErrors + 1, "reasons stop after the hundredth");
    for (const estimate::InventoryCsvError &error : reading.errors) {
        require(!error.message.empty(), "a reason says something");
        require(error.line <= lines.lineCount(), "a reason names a line of the file");
    }
    if (!reading.inventory)
        return 0;
    require(transactionsWithinTheRule(*reading.inventory), "transactions within the rule's range");

    const std::string written = estimate::inventoryCsv(*reading.inventory, delimiter);
    const estimate::InventoryCsvReading again = estimate::readInventoryCsv(written);
    require(again.inventory.has_value(), "a written list reads");
    require(*again.inventory == *reading.inventory, "a written list reads back the same");
    require(estimate::inventoryCsv(*again.inventory, delimiter) == written, "writing again writes the same");
    return 0;
}
