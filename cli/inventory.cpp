// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/inventory.h"

#include "cli/causes.h"
#include "cli/historyreport.h"
#include "cli/sniffing.h"

#include "csv/csv.h"
#include "estimate/batchcolumns.h"
#include "imports/inventorycsv.h"
#include "language/language.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

namespace {

// "\"Cliente\", \"Banco\""
std::string quotedNames(const std::vector<std::string> &names)
{
    // The views borrow from `names` and are used only during this call, so nothing outlives the
    // strings.
    return listedNames(std::vector<std::string_view>(names.begin(), names.end()));
}

// "casos.md:12: use case «Pagar»: guessed: ...": each item a line whose reading
// rests on a guess or leaves something to be given.
void sayGuesses(const imports::Imported &imported, const Streams &streams)
{
    // Joins the remarks with spaces into one reason and prints a single line for the item.
    const auto say = [&](const imports::Origin &origin, const std::string &pattern, const std::string &name,
                         const std::vector<std::string> &remarks) {
        std::string why;
        for (const std::string &remark : remarks)
            why += (why.empty() ? "" : " ") + remark;
        const std::string where = origin.line ? origin.file + ":" + std::to_string(origin.line) : origin.file;
        std::fprintf(streams.err, "%s: %s: %s\n", programName, where.c_str(),
                     language::arg(pattern, {estimate::quoted(name), why}).c_str());
    };
    // An actor is reported for either reason, a guessed interface or a missing connection, but
    // gets only one line when both hold.
    for (const imports::ImportedActor &actor : imported.actors)
        if (actor.interfaceGuessed || !actor.connected)
            say(actor.origin, language::translate("CliRun", "actor %1: guessed: %2"), actor.actor.name, actor.remarks);
    for (const imports::ImportedUseCase &useCase : imported.useCases) {
        // Missing transactions are tested first, so a use case that is both missing and guessed
        // gets only the stronger message, which says it counts as 1.
        if (useCase.transactionsMissing)
            say(useCase.origin,
                language::translate("CliRun", "use case %1: transactions to be given, counted as 1: %2"),
                useCase.useCase.name, useCase.remarks);
        else if (useCase.transactionsGuessed)
            say(useCase.origin, language::translate("CliRun", "use case %1: guessed: %2"), useCase.useCase.name,
                useCase.remarks);
    }
    // These warnings are printed as they come, with only the program's name in front.
    for (const std::string &warning : imported.warnings)
        std::fprintf(streams.err, "%s: %s\n", programName, warning.c_str());
}

// The rest of a file after its head, up to the bound of an import.
bool readRest(std::FILE *file, std::string &text)
{
    // Appends to what `text` already holds, so the bytes of the head count towards the bound. The
    // bound is tested before each read, so the text may end past it by up to one chunk; that still
    // returns true, and the size shows that the bound was passed.
    std::vector<char> chunk(csv::chunkBytes);
    while (text.size() <= imports::mostImportBytes) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
        // A read of zero bytes means either the end of the file or a failure, and only ferror
        // tells them apart. A short read that is not empty just goes on to the next one.
        if (got == 0)
            return !std::ferror(file);
        text.append(chunk.data(), got);
    }
    return true;
}

} // namespace

// Settles the format first, then takes one of two ways: an import reads the whole text into
// memory, while the list is parsed as it streams. Each refusal here prints its reason and returns
// nothing, so the caller never gets a partial inventory. Guesses and repeated names are only
// reported, and the inventory is still returned.
std::optional<estimate::Inventory> readInventory(const std::string &path, const Streams &streams,
                                                 std::optional<imports::ImportFormat> format,
                                                 const std::optional<imports::TrackerMapping> &mapping)
{
    const bool fromInput = path == "-";
    const std::string source = fromInput ? language::translate("CliRun", "standard input") : path;
    // Standard input belongs to the caller and stays open; this is why each fclose below is
    // guarded by `fromInput`.
    std::FILE *file = fromInput ? streams.in : openWhole(path, streams.err);
    if (!file)
        return std::nullopt;
    // The first bytes tell the format; the list's CSV then goes on from them as it streams.
    std::string head(imports::headBytes, '\0');
    // With the format given, nothing is read ahead and the head becomes empty. Otherwise it is cut
    // to the bytes really read: a file of 40 bytes leaves a head of 40, without the zero bytes it
    // was filled with.
    head.resize(format ? 0 : std::fread(head.data(), 1, head.size(), file));
    if (!format) {
        format = imports::detectFormat(head);
        // Refuses only when no format was found and there is a problem to tell. An unknown format
        // without a problem is read as the list.
        if (const std::string problem = imports::unknownFormatProblem(head, source); !format && !problem.empty()) {
            if (!fromInput)
                std::fclose(file);
            const std::string refused
                = language::arg(language::translate("CliRun", "%1: the list is refused, nothing computed"), {source});
            std::fprintf(streams.err, "%s: %s\n%s: %s\n", programName, problem.c_str(), programName, refused.c_str());
            return std::nullopt;
        }
        format = format.value_or(imports::ImportFormat::List);
    }
    if (*format != imports::ImportFormat::List) {
        // The head has already been taken from the stream, and standard input may not allow going
        // back, so the text starts from it.
        std::string text = std::move(head);
        const bool read = readRest(file, text);
        // Saved before fclose, which may change errno; it is used only when the read failed.
        const int readError = errno;
        if (!fromInput)
            std::fclose(file);
        if (!read) {
            const std::string problem
                = language::arg(language::translate("CliRun", "%1: cannot read: %2"), {source, causeOf(readError)});
            std::fprintf(streams.err, "%s: %s\n", programName, problem.c_str());
            return std::nullopt;
        }
        const imports::Imported imported = imports::importText(text, *format, source, mapping);
        if (!imported.ok()) {
            std::fprintf(streams.err, "%s: %s\n", programName, imported.error.c_str());
            const std::string refused
                = language::arg(language::translate("CliRun", "%1: the list is refused, nothing computed"), {source});
            std::fprintf(streams.err, "%s: %s\n", programName, refused.c_str());
            return std::nullopt;
        }
        // Said only once the import is accepted, so a refused one prints its error without remarks
        // on items that will not be used.
        sayGuesses(imported, streams);
        estimate::Inventory inventory = imports::inventoryOf(imported);
        if (const std::vector<std::string> names = estimate::repeatedNames(inventory.actors); !names.empty())
            std::fprintf(streams.err, "%s: %s\n", programName,
                         language::arg(language::translate("CliRun", "%1: warning: actors named more than once: %2"),
                                       {source, quotedNames(names)})
                             .c_str());
        return inventory;
    }
    // The reader is given the head as well as the file, so that the bytes already read come first
    // and the list is parsed from its beginning.
    csv::LineReader lines(head, file, imports::maxInventoryLineBytes);
    imports::InventoryCsvReading reading = imports::readInventoryCsv(lines);
    // The error is the one the reader kept, not errno, which the parsing may have changed since.
    const int readError = lines.readError();
    const bool readFailed = lines.readFailed();
    const bool abandoned = lines.abandoned();
    if (!fromInput)
        std::fclose(file);
    // Tested before the inventory, because a file cut short by a failed read could still parse as
    // a valid but shorter list.
    if (readFailed) {
        // An abandoned line is reported apart from a system error, with its number and the bound
        // in bytes, which is the longest line accepted plus the most that is skipped after it.
        const std::string problem = abandoned
            ? language::arg(language::translate("CliRun", "%1: line %2 runs past %3 bytes: the rest is not read"),
                            {source, std::to_string(lines.lineCount()),
                             std::to_string(imports::maxInventoryLineBytes + csv::maxSkippedBytes)})
            : language::arg(language::translate("CliRun", "%1: cannot read: %2"), {source, causeOf(readError)});
        std::fprintf(streams.err, "%s: %s\n", programName, problem.c_str());
        return std::nullopt;
    }
    // All the errors are printed before the refusal, so a list can be corrected in one pass.
    if (!reading.inventory) {
        // The messages are the core's, in the language of the window; where they
        // stand is said as the batch says it.
        for (const imports::InventoryCsvError &error : reading.errors) {
            // Builds the place from what is known: the source, then the line unless it is 0, then
            // the column unless its name is empty.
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
    // Both patterns take the source as %1 and the names as %2. Nothing is printed when no name
    // repeats.
    const auto warn = [&](const std::string &pattern, const std::vector<std::string> &names) {
        if (!names.empty())
            std::fprintf(streams.err, "%s: %s\n", programName,
                         language::arg(pattern, {source, quotedNames(names)}).c_str());
    };
    warn(language::translate("CliRun", "%1: warning: actors named more than once: %2"),
         estimate::repeatedNames(reading.inventory->actors));
    warn(language::translate("CliRun", "%1: warning: use cases named more than once: %2"),
         estimate::repeatedNames(reading.inventory->useCases));
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // inventory would be copied.
    return std::move(reading.inventory);
}

} // namespace cli
