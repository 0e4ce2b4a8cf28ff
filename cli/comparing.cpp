// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/comparing.h"

#include "cli/batch.h"
#include "cli/sniffing.h"

#include "csv/csv.h"
#include "estimatefile/estimatefile.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace cli {

namespace {

using estimate::Difference;
using estimate::ItemDifference;
using estimate::ResultDifference;

// The point is fixed, whatever separator the user has, because JSON accepts no other; a missing
// value becomes null, so the member is still there for a reader.
std::string jsonNumber(const std::optional<long double> &value)
{
    return value ? numbers::decimalText(*value, U'.') : std::string("null");
}

// A number's text for programs ("" when a side has none) as a JSON number, or a text as a string.
void appendJsonValue(std::string &out, const Difference &difference, const std::string &value)
{
    // A numeric value goes in without quotes, so its text must already be a valid JSON number:
    // "12.5" becomes 12.5 and "" becomes null. A text value is quoted even when empty, giving ""
    // and not null.
    if (!difference.numeric)
        appendJsonString(out, value);
    else
        out += value.empty() ? std::string("null") : value;
}

// One listed item as the outputs describe it: `kind` and `description` are worded for people,
// while the keys and the count go to JSON as they are.
struct Item {
    std::string kind; // for people
    std::string description; // "3 transactions, simple"
    std::string classKey;
    // Set for a use case only; the JSON leaves the member out for an actor.
    std::optional<std::int64_t> transactions;
    // Set for an actor only and null for a use case; the text is not owned here.
    const char *interfaceKey = nullptr;
};

// Looks the item up in the inventory of one side, so `details` and `inA` must name the same side,
// and the difference must have its index there: an added item has to be read from B and a removed
// one from A.
Item itemOf(const ItemDifference &difference, const estimate::Details &details, bool inA)
{
    Item item;
    item.kind = estimate::itemKindName(difference.kind);
    // The index counts within the list of the item's own kind, actors or use cases, so the kind
    // has to be tested before it is used.
    const std::size_t index = inA ? *difference.inA : *difference.inB;
    if (difference.kind == estimate::ItemKind::Actor) {
        const estimate::Actor &actor = details.inventory.actors[index];
        item.classKey = estimate::classKey(estimate::classOf(actor));
        item.interfaceKey = estimate::interfaceKey(actor.interface);
        item.description
            = estimate::interfaceName(actor.interface) + ", " + estimate::className(estimate::classOf(actor));
    } else {
        const estimate::UseCase &useCase = details.inventory.useCases[index];
        item.classKey = estimate::classKey(estimate::classOf(useCase));
        item.transactions = useCase.transactions;
        item.description
            = language::arg(language::translate("CliCompare", "%1 transactions, %2"),
                            {std::to_string(useCase.transactions), estimate::className(estimate::classOf(useCase))});
    }
    return item;
}

// Quoted whole: a comparison names each item in full.
std::string quotedName(const std::string &name)
{
    return "\"" + name + "\"";
}

// Gives "5 -> 8" for two values, or "(none) -> 8" when A has nothing to show, so that neither side
// of the arrow is left blank.
std::string pairText(const Difference &difference)
{
    const auto shown
        = [](const std::string &text) { return text.empty() ? language::translate("CliCompare", "(none)") : text; };
    return shown(difference.shownA) + " -> " + shown(difference.shownB);
}

// Builds the text in a fixed order: the two names, inputs, list, properties, reasons, results.
// Parts without differences are left out with their titles, but the results are printed even when
// both sides are the same. `da` and `db` must be the details the comparison was made from, since
// its items are indices into them.
void appendTableComparison(std::string &out, const estimate::Comparison &c, std::string_view a, std::string_view b,
                           const estimate::Details &da, const estimate::Details &db, char32_t separator)
{
    out += "A: " + std::string(a) + "\nB: " + std::string(b) + '\n';
    if (c.same())
        out += language::translate("CliCompare",
                                   "No differences: the same inputs, list, properties and reasons, the same results.")
            + '\n';
    // Writes one titled part, or nothing at all for an empty list, so callers need no test of
    // their own.
    const auto section = [&](const std::vector<Difference> &differences, const std::string &title) {
        if (differences.empty())
            return;
        out += '\n' + title + '\n';
        // First pass: the widest name sets the column. With names 5 and 12 wide, the first gets 12
        // - 5 + 2 = 9 spaces and the second 2, so both values start at the same place. Both passes
        // must measure with widthOf, or the unsigned subtraction could wrap.
        std::size_t width = 0;
        for (const Difference &d : differences)
            width = std::max(width, widthOf(d.name));
        for (const Difference &d : differences)
            out += "  " + d.name + std::string(width - widthOf(d.name) + 2, ' ') + pairText(d) + '\n';
    };
    section(c.inputs, language::translate("CliCompare", "Inputs that differ (A -> B):"));
    if (!c.added.empty() || !c.removed.empty() || !c.changed.empty()) {
        out += '\n' + language::translate("CliCompare", "List of actors and use cases:") + '\n';
        // Added items exist only in B, so they are described from `db`; the removed ones below
        // come from `da`.
        for (const ItemDifference &item : c.added) {
            const Item shown = itemOf(item, db, false);
            out += "  "
                + language::arg(language::translate("CliCompare", "added: %1 %2 (%3)"),
                                {shown.kind, quotedName(item.name), shown.description})
                + '\n';
        }
        for (const ItemDifference &item : c.removed) {
            const Item shown = itemOf(item, da, true);
            out += "  "
                + language::arg(language::translate("CliCompare", "removed: %1 %2 (%3)"),
                                {shown.kind, quotedName(item.name), shown.description})
                + '\n';
        }
        // A changed item takes one line, its attributes joined by "; ", and needs no description
        // because each attribute shows both its values.
        for (const ItemDifference &item : c.changed) {
            std::string changes;
            for (const Difference &d : item.attributes)
                changes += (changes.empty() ? "" : "; ") + d.name + " " + pairText(d);
            out += "  "
                + language::arg(language::translate("CliCompare", "changed: %1 %2: %3"),
                                {estimate::itemKindName(item.kind), quotedName(item.name), changes})
                + '\n';
        }
    }
    section(c.properties, language::translate("CliCompare", "Properties that differ:"));
    section(c.reasons, language::translate("CliCompare", "Reasons that differ:"));

    out += '\n' + language::translate("CliCompare", "Results:") + '\n';
    struct Row {
        std::string name, a, b, delta;
    };
    // The headings are a row like the others, so they count towards the widths and are padded by
    // the same code.
    std::vector<Row> rows {{"", "A", "B", "B - A"}};
    for (const ResultDifference &r : c.results) {
        rows.push_back({r.name, r.shownA, r.shownB, estimate::deltaText(r, separator)});
    }
    // One width for each of the four cells, starting at zero and raised by the widest cell of its
    // column; `i` moves along with the cells.
    std::array<std::size_t, 4> widths {};
    for (const Row &row : rows)
        for (std::size_t i = 0; const std::string *cell : {&row.name, &row.a, &row.b, &row.delta})
            widths[i] = std::max(widths[i], widthOf(*cell)), ++i;
    for (const Row &row : rows) {
        // Names are padded on the right and the three values on the left, so the values line up at
        // their right ends: in a column 6 wide, a cell 4 wide gets the 2 spaces between columns
        // and 2 more.
        std::string line = "  " + row.name + std::string(widths[0] - widthOf(row.name), ' ');
        for (std::size_t i = 1; const std::string *cell : {&row.a, &row.b, &row.delta})
            line += "  " + std::string(widths[i] - widthOf(*cell), ' ') + *cell, ++i;
        out += line + '\n';
    }
}

// `indent` is what stands before each object, and the closing bracket goes two characters further
// left: with four spaces, the bracket has two. It must therefore be at least two characters long,
// as substr throws past the end. An empty list is written as [] on the same line.
void appendJsonDifferences(std::string &out, const std::vector<Difference> &differences, const char *indent)
{
    out += '[';
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const Difference &d = differences[i];
        out += i ? ",\n" : "\n";
        out += indent;
        out += "{\"key\": ";
        appendJsonString(out, d.key);
        out += ", \"name\": ";
        appendJsonString(out, d.name);
        out += ", \"a\": ";
        appendJsonValue(out, d, d.a);
        out += ", \"b\": ";
        appendJsonValue(out, d, d.b);
        out += '}';
    }
    if (!differences.empty())
        out += std::string("\n") + std::string(std::string_view(indent).substr(2));
    out += ']';
}

// With `details`, the item exists on one side and is described from it. Without them it is a
// changed item, which gets its list of changes instead, and `inA` is not used.
void appendJsonItem(std::string &out, const ItemDifference &item, const estimate::Details *details, bool inA)
{
    out += "{\"kind\": ";
    appendJsonString(out, estimate::itemKindKey(item.kind));
    out += ", \"name\": ";
    appendJsonString(out, item.name);
    out += ", \"occurrence\": " + std::to_string(item.occurrence);
    if (details) {
        const Item described = itemOf(item, *details, inA);
        out += ", \"class\": ";
        appendJsonString(out, described.classKey);
        if (described.transactions)
            out += ", \"transactions\": " + std::to_string(*described.transactions);
        if (described.interfaceKey) {
            out += ", \"interface\": ";
            appendJsonString(out, described.interfaceKey);
        }
    } else {
        out += ", \"changes\": ";
        // Ten spaces put each change two deeper than the closing bracket, which lands at eight,
        // under an item that itself starts at six.
        appendJsonDifferences(out, item.attributes, "          ");
    }
    out += '}';
}

// The layout is written by hand, so each part adds the comma and line break before the next
// member. Lists without differences stay as empty arrays, so a reader finds the same members in
// every comparison.
void appendJsonComparison(std::string &out, const estimate::Comparison &c, std::string_view a, std::string_view b,
                          const estimate::Details &da, const estimate::Details &db)
{
    out += "{\n  \"a\": ";
    appendJsonString(out, a);
    out += ",\n  \"b\": ";
    appendJsonString(out, b);
    out += ",\n  \"same\": ";
    out += c.same() ? "true" : "false";
    out += ",\n  \"inputs\": ";
    appendJsonDifferences(out, c.inputs, "    ");
    out += ",\n  \"items\": {";
    // Writes one of the three lists of "items"; `last` leaves out the comma that JSON does not
    // allow after the final member.
    const auto items = [&](const char *name, const std::vector<ItemDifference> &list, const estimate::Details *details,
                           bool inA, bool last) {
        out += "\n    \"";
        out += name;
        out += "\": [";
        for (std::size_t i = 0; i < list.size(); ++i) {
            out += i ? ",\n      " : "\n      ";
            appendJsonItem(out, list[i], details, inA);
        }
        out += list.empty() ? "]" : "\n    ]";
        out += last ? "" : ",";
    };
    // Each list goes with the side its indices belong to; changed items pass no details, which
    // selects their "changes" form.
    items("added", c.added, &db, false, false);
    items("removed", c.removed, &da, true, false);
    items("changed", c.changed, nullptr, true, true);
    out += "\n  },\n  \"properties\": ";
    appendJsonDifferences(out, c.properties, "    ");
    out += ",\n  \"reasons\": ";
    appendJsonDifferences(out, c.reasons, "    ");
    out += ",\n  \"results\": [";
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const ResultDifference &r = c.results[i];
        out += i ? ",\n    {\"key\": " : "\n    {\"key\": ";
        appendJsonString(out, r.key);
        out += ", \"name\": ";
        appendJsonString(out, r.name);
        out += ", \"a\": " + jsonNumber(r.a) + ", \"b\": " + jsonNumber(r.b) + ", \"delta\": " + jsonNumber(r.delta);
        out += '}';
    }
    out += "\n  ]\n}\n";
}

// Every row has the same seven cells, with "" where a section has nothing to say, so that one
// header serves all sections. What a column holds depends on the section: for items, "key" is the
// item's name.
void appendCsvComparison(std::string &out, const estimate::Comparison &c, const estimate::Details &da,
                         const estimate::Details &db, char32_t separator)
{
    const char delimiter = csvDelimiter(separator);
    // The cells are only views, some of them of temporary strings that last until the end of the
    // call, so they must be written here and not kept.
    const auto row = [&](std::initializer_list<std::string_view> cells) {
        bool first = true;
        for (const std::string_view cell : cells) {
            if (!first)
                out += delimiter;
            first = false;
            csv::appendTextField(out, cell, delimiter);
        }
        out += '\n';
    };
    row({"section", "kind", "key", "name", "a", "b", "delta"});
    for (const Difference &d : c.inputs)
        row({"input", "", d.key, d.name, d.shownA, d.shownB, ""});
    for (const ItemDifference &item : c.added)
        row({"added", estimate::itemKindKey(item.kind), item.name, itemOf(item, db, false).description, "", "", ""});
    for (const ItemDifference &item : c.removed)
        row({"removed", estimate::itemKindKey(item.kind), item.name, itemOf(item, da, true).description, "", "", ""});
    // One row for each changed attribute, so an item with three changes takes three rows,
    // repeating its kind and name; the attribute's key goes in the "name" column.
    for (const ItemDifference &item : c.changed)
        for (const Difference &d : item.attributes)
            row({"changed", estimate::itemKindKey(item.kind), item.name, d.key, d.shownA, d.shownB, ""});
    for (const Difference &d : c.properties)
        row({"property", "", d.key, d.name, d.shownA, d.shownB, ""});
    for (const Difference &d : c.reasons)
        row({"reason", "", d.key, d.name, d.shownA, d.shownB, ""});
    // The delta is computed text with the user's decimal separator, and stays empty when there is
    // none.
    for (const ResultDifference &r : c.results)
        row({"result", "", r.key, r.name, r.shownA, r.shownB,
             r.delta ? numbers::decimalText(*r.delta, separator) : std::string()});
}

} // namespace

// Appends to `out` in the asked format. JSON takes no separator, as its numbers have a fixed
// point, and CSV does not carry the names `a` and `b`.
void appendComparison(std::string &out, Format format, const estimate::Comparison &comparison, std::string_view a,
                      std::string_view b, const estimate::Details &detailsA, const estimate::Details &detailsB,
                      char32_t separator)
{
    switch (format) {
    case Format::Table:
        appendTableComparison(out, comparison, a, b, detailsA, detailsB, separator);
        break;
    case Format::Json:
        appendJsonComparison(out, comparison, a, b, detailsA, detailsB);
        break;
    case Format::Csv:
        appendCsvComparison(out, comparison, detailsA, detailsB, separator);
        break;
    }
}

// Loads the files, compares the first two and leaves the result in `text` for the caller to write.
// It needs at least two paths in `options.files`. A file that cannot be read ends the run at once
// with `text` untouched, since one side alone cannot be compared.
int comparisonOfOptions(const Options &options, const Streams &streams, std::string &text)
{
    std::vector<estimatefile::SavedEstimate> read;
    for (const std::string &path : options.files) {
        const language::Messages messages; // all the reading says is a refusal
        estimatefile::Opened opened = estimatefile::load(QString::fromStdString(path), options.separator);
        if (!opened.document) {
            std::fprintf(streams.err, "%s: --compare: %s: %s%s\n", programName, path.c_str(),
                         opened.error.toStdString().c_str(), misgivenFileHint(path).c_str());
            return exitBadInput;
        }
        read.push_back(std::move(*opened.document));
    }
    // Taken only after the loop, because a vector that grows may move its elements and leave
    // earlier references dangling.
    const estimatefile::SavedEstimate &a = read[0];
    const estimatefile::SavedEstimate &b = read[1];
    const estimate::Comparison comparison
        = estimate::compare({a.inputs, a.details}, {b.inputs, b.details}, options.separator);
    // Names and details are passed in the order given to compare(), A then B; swapping them here
    // would look items up in the wrong list.
    appendComparison(text, options.format.value_or(Format::Table), comparison, options.files[0], options.files[1],
                     a.details, b.details, options.separator);
    return exitOk;
}

} // namespace cli
