// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/levers.h"

#include "cli/batch.h"
#include "cli/inventory.h"
#include "cli/plan.h"
#include "cli/sniffing.h"

#include "csv/csv.h"
#include "estimate/effort.h"
#include "estimatefile/estimatefile.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace cli {

namespace {

// Writes the result of a sensitivity run as a table, JSON or CSV, and works out that result for
// the project the options describe. leversOfOptions takes the project from the first estimate
// file, or else from the typed inputs and an optional inventory list, runs estimate::sensitivity
// on it and hands the levers to appendLevers, which picks one of three writers. The writers append
// to the caller's string and do no output of their own. JSON numbers use a point as decimal
// separator whatever the run's separator is, while the table and CSV follow the one they are
// given.
std::string jsonNumber(const std::optional<long double> &value)
{
    return value ? numbers::decimalText(*value, U'.') : std::string("null");
}

void appendTableLevers(std::string &out, const estimate::Sensitivity &levers, const estimate::EffortPlan &plan,
                       char32_t separator, std::string_view file)
{
    const estimate::LeverResult &base = levers.base;
    if (!file.empty())
        out += language::arg(language::translate("CliLevers", "File %1"), {std::string(file)}) + '\n';
    // A base without a rate still names the rate's source, so the reader sees which one gave no
    // hours per point.
    const std::string rate = base.rate
        ? language::arg(language::translate("CliLevers", "%1 h per point (%2)"),
                        {numbers::decimalText(*base.rate, separator), estimate::rateSourceName(plan.rate)})
        : language::arg(language::translate("CliLevers", "no hours per point (%1)"),
                        {estimate::rateSourceName(plan.rate)});
    out += language::arg(language::translate("CliLevers", "UCP %1, effort %2 at %3"),
                         {base.ptucText, base.hours ? estimate::hoursText(*base.hours, separator) + " h" : "-", rate})
        + '\n';
    out += language::translate("CliLevers", "What moves the effort most, largest first:") + '\n';
    struct Row {
        std::string key, ptuc, hours, delta, name;
    };
    std::vector<Row> rows;
    // The headings go in as an ordinary row, so the column widths below allow for translated
    // headings longer than the numbers under them.
    rows.push_back({language::translate("CliLevers", "change"), language::translate("CliLevers", "UCP"),
                    language::translate("CliLevers", "effort (h)"), language::translate("CliLevers", "moves (h)"),
                    language::translate("CliLevers", "lever")});
    for (const estimate::Lever &lever : levers.levers) {
        std::string name = estimate::leverName(lever);
        if (const std::string jump = estimate::jumpText(lever, base); !jump.empty())
            name += " (" + jump + ")";
        rows.push_back({lever.key, lever.result.ptucText,
                        lever.result.hours ? estimate::hoursText(*lever.result.hours, separator) : "-",
                        lever.deltaHours ? estimate::signedHoursText(*lever.deltaHours, separator) : "-",
                        std::move(name)});
    }
    // Four widths for five cells: the lever's name ends the line, so it is neither measured nor
    // padded.
    std::array<std::size_t, 4> widths {};
    for (const Row &row : rows)
        for (std::size_t i = 0; const std::string *cell : {&row.key, &row.ptuc, &row.hours, &row.delta})
            widths[i] = std::max(widths[i], widthOf(*cell)), ++i;
    for (const Row &row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; const std::string *cell : {&row.key, &row.ptuc, &row.hours, &row.delta}) {
            // The key to the left, the numbers to the right.
            const std::string pad(widths[i] - widthOf(*cell), ' ');
            line += i == 0 ? *cell + pad : pad + *cell;
            line += "  ";
            ++i;
        }
        out += line + row.name + '\n';
    }
}

// Assembles the object by hand. Hours and rates that are absent become null through jsonNumber,
// and the "file" key is left out altogether when `file` is empty.
void appendJsonLevers(std::string &out, const estimate::Sensitivity &levers, const estimate::EffortPlan &plan,
                      std::string_view file)
{
    const estimate::LeverResult &base = levers.base;
    out += "{\n";
    if (!file.empty()) {
        out += "  \"file\": ";
        appendJsonString(out, file);
        out += ",\n";
    }
    out += "  \"rate-source\": ";
    appendJsonString(out, estimate::rateSourceKey(plan.rate));
    out += ",\n  \"hours-per-point\": " + jsonNumber(base.rate);
    out += ",\n  \"ucp\": " + numbers::decimalText(base.ptuc, U'.');
    out += ",\n  \"effort-hours\": " + jsonNumber(base.hours);
    out += ",\n  \"sensitivity\": [";
    bool first = true;
    for (const estimate::Lever &lever : levers.levers) {
        // The comma is written before an object rather than after it, so the last one needs no
        // special case.
        out += first ? "\n    {" : ",\n    {";
        first = false;
        out += "\"change\": ";
        appendJsonString(out, lever.key);
        out += ", \"name\": ";
        appendJsonString(out, estimate::leverName(lever));
        out += ", \"ucp\": " + numbers::decimalText(lever.result.ptuc, U'.');
        out += ", \"effort-hours\": " + jsonNumber(lever.result.hours);
        out += ", \"delta-ucp\": " + numbers::decimalText(lever.deltaPtuc, U'.');
        out += ", \"delta-hours\": " + jsonNumber(lever.deltaHours);
        out += ", \"hours-per-point\": " + jsonNumber(lever.result.rate);
        out += ", \"schneider-winters-jump\": ";
        out += lever.schneiderWintersJump ? "true" : "false";
        out += '}';
    }
    // With no levers `first` is still true and the bracket closes at once, giving "sensitivity":
    // []; otherwise it closes on a line of its own.
    out += first ? "]\n}\n" : "\n  ]\n}\n";
}

// Writes one line a lever under a header line. The base figures and the rate's source are not part
// of this format, which is why no plan is passed in.
void appendCsvLevers(std::string &out, const estimate::Sensitivity &levers, char32_t separator, std::string_view file)
{
    const char delimiter = csvDelimiter(separator);
    // An absent value is an empty cell here, where the table shows "-" and JSON null.
    const auto number = [&](const std::optional<long double> &value) {
        return value ? numbers::decimalText(*value, separator) : std::string();
    };
    // These names are fixed keys, left untranslated, and their order must match the order in which
    // the loop below writes the cells.
    const std::vector<std::string> header {"change",
                                           "name",
                                           "ucp",
                                           "effort-hours",
                                           "delta-ucp",
                                           "delta-hours",
                                           "hours-per-point",
                                           "schneider-winters-jump"};
    // The header gets its "file" column under the same condition as the rows below; changing one
    // without the other would shift the columns.
    if (!file.empty())
        out += std::string("file") + delimiter;
    for (std::size_t i = 0; i < header.size(); ++i)
        out += (i ? std::string(1, delimiter) : std::string()) + header[i];
    out += '\n';
    for (const estimate::Lever &lever : levers.levers) {
        if (!file.empty()) {
            csv::appendTextField(out, file, delimiter);
            out += delimiter;
        }
        csv::appendField(out, lever.key, delimiter);
        out += delimiter;
        csv::appendTextField(out, estimate::leverName(lever), delimiter);
        for (const std::string &cell :
             {lever.result.ptucText, number(lever.result.hours), numbers::decimalText(lever.deltaPtuc, separator),
              number(lever.deltaHours), number(lever.result.rate),
              std::string(lever.schneiderWintersJump ? "true" : "false")}) {
            out += delimiter;
            csv::appendField(out, cell, delimiter);
        }
        out += '\n';
    }
}

} // namespace

// Appends to `out` in the chosen format. `messages` lives until the switch is done, so it is in
// place while the writers call translate.
void appendLevers(std::string &out, Format format, const estimate::Sensitivity &levers,
                  const estimate::EffortPlan &plan, char32_t separator, std::string_view file)
{
    // New output with no labels that scripts read yet: all of it in the run's language.
    const language::Messages messages;
    switch (format) {
    case Format::Table:
        appendTableLevers(out, levers, plan, separator, file);
        break;
    case Format::Json:
        appendJsonLevers(out, levers, plan, file);
        break;
    case Format::Csv:
        appendCsvLevers(out, levers, separator, file);
        break;
    }
}

// Returns exitOk with the levers appended to `text`, or exitBadInput with `text` untouched.
// Reading the first file alone is enough, because parseOptions refuses --sensitivity with more
// than one.
int leversOfOptions(Options &options, const Streams &streams, const EffortOutput &given, std::string &text)
{
    const Format format = options.format.value_or(Format::Table);
    if (!options.files.empty()) {
        const std::string &path = options.files.front();
        const language::Messages messages; // all the reading says is a refusal
        estimatefile::Opened opened = estimatefile::load(QString::fromStdString(path), options.separator);
        if (!opened.document) {
            std::fprintf(streams.err, "%s: %s: %s%s\n", programName, path.c_str(), opened.error.toStdString().c_str(),
                         misgivenFileHint(path).c_str());
            return exitBadInput;
        }
        EffortOutput effort;
        // From here the run uses effort.plan, which fileEffort settles from the given effort, the
        // options and what the file itself keeps, and not given.plan.
        fileEffort(given, options, opened.document->details.effort, effort);
        const estimate::Inventory &list = opened.document->details.inventory;
        const estimate::Sensitivity levers
            = estimate::sensitivity(opened.document->inputs, effort.plan, &list, options.separator);
        appendLevers(text, format, levers, effort.plan, options.separator, path);
        return exitOk;
    }
    // Declared outside the block because sensitivity() below is passed a pointer to it.
    std::optional<estimate::Inventory> inventory;
    if (options.inventory) {
        inventory = readInventory(*options.inventory, streams);
        if (!inventory)
            return exitBadInput;
        // The list's totals become the counts in the caller's options. parseOptions refuses
        // --actors and --use-cases beside --inventory, so no typed count is overwritten.
        options.inputs.actors = estimate::countsOf(estimate::totals(inventory->actors));
        options.inputs.useCases = estimate::countsOf(estimate::totals(inventory->useCases));
    }
    // Without a list the pointer is null, and the levers rest on the counts and ratings alone.
    const estimate::Sensitivity levers
        = estimate::sensitivity(options.inputs, given.plan, inventory ? &*inventory : nullptr, options.separator);
    appendLevers(text, format, levers, given.plan, options.separator, {});
    return exitOk;
}

} // namespace cli
