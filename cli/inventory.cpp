// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/inventory.h"

#include "cli/causes.h"
#include "cli/historyreport.h"
#include "cli/sniffing.h"

#include "csv/csv.h"
#include "imports/inventorycsv.h"
#include "language/language.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

namespace {

// "\"Cliente\", \"Banco\""
std::string quotedNames(const std::vector<std::string> &names)
{
    return listedNames(std::vector<std::string_view>(names.begin(), names.end()));
}

} // namespace

std::optional<estimate::Inventory> readInventory(const std::string &path, const Streams &streams)
{
    const bool fromInput = path == "-";
    const std::string source = fromInput ? language::translate("CliRun", "standard input") : path;
    std::FILE *file = fromInput ? streams.in : openWhole(path, streams.err);
    if (!file)
        return std::nullopt;
    csv::LineReader lines(file, imports::maxInventoryLineBytes);
    imports::InventoryCsvReading reading = imports::readInventoryCsv(lines);
    const int readError = lines.readError();
    const bool readFailed = lines.readFailed();
    const bool abandoned = lines.abandoned();
    if (!fromInput)
        std::fclose(file);
    if (readFailed) {
        const std::string problem = abandoned
            ? language::arg(language::translate("CliRun", "%1: line %2 runs past %3 bytes: the rest is not read"),
                            {source, std::to_string(lines.lineCount()),
                             std::to_string(imports::maxInventoryLineBytes + csv::maxSkippedBytes)})
            : language::arg(language::translate("CliRun", "%1: cannot read: %2"), {source, causeOf(readError)});
        std::fprintf(streams.err, "%s: %s\n", programName, problem.c_str());
        return std::nullopt;
    }
    if (!reading.inventory) {
        // The messages are the core's, in the language of the window; where they
        // stand is said as the batch says it.
        for (const imports::InventoryCsvError &error : reading.errors) {
            std::string where = source;
            if (error.line)
                where += ":" + std::to_string(error.line);
            if (!error.column.empty())
                where += ": " + language::arg(language::translate("CliRun", "column %1"), {error.column});
            std::fprintf(streams.err, "%s: %s: %s\n", programName, where.c_str(), error.message.c_str());
        }
        const std::string refused
            = language::arg(language::translate("CliRun", "%1: the list is refused, nothing computed"), {source});
        std::fprintf(streams.err, "%s: %s\n", programName, refused.c_str());
        return std::nullopt;
    }
    const auto warn = [&](const std::string &pattern, const std::vector<std::string> &names) {
        if (!names.empty())
            std::fprintf(streams.err, "%s: %s\n", programName,
                         language::arg(pattern, {source, quotedNames(names)}).c_str());
    };
    warn(language::translate("CliRun", "%1: warning: actors named more than once: %2"),
         estimate::repeatedNames(reading.inventory->actors));
    warn(language::translate("CliRun", "%1: warning: use cases named more than once: %2"),
         estimate::repeatedNames(reading.inventory->useCases));
    return std::move(reading.inventory);
}

} // namespace cli
