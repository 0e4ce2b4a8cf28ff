// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sniffing.h"

#include "cli/causes.h"
#include "cli/historyreport.h"
#include "cli/program.h"

#include "calibration/csvhistory.h"
#include "csv/csv.h"
#include "estimate/batchcolumns.h"
#include "imports/inventorycsv.h"
#include "language/language.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// What `looks` reads in the regular file at `path`; false when it is no regular
// file or does not open.
template <typename Looks> bool fileLooks(const std::string &path, Looks looks)
{
    if (!isRegularFile(path))
        return false;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    csv::LineReader lines(file);
    const bool verdict = looks(lines);
    std::fclose(file);
    return verdict;
}

// The first line, when it is text (valid while `lines` reads no further).
std::optional<std::string_view> firstText(csv::LineReader &lines)
{
    csv::Line line;
    if (lines.next(line) && line.kind == csv::Line::Kind::Text)
        return line.text;
    return std::nullopt;
}

// Whether a file that is no estimate is a list of actors and use cases given
// without --inventory: its first line names the list's columns.
bool looksLikeInventoryFile(const std::string &path)
{
    return fileLooks(path, [](csv::LineReader &lines) {
        const std::optional<std::string_view> first = firstText(lines);
        return first && imports::readInventoryCsv(*first).inventory.has_value();
    });
}

// Whether a file that is no estimate is a team's history given without --history:
// its first line names a history's columns (which a batch would refuse).
bool looksLikeHistoryFile(const std::string &path)
{
    return fileLooks(path, [](csv::LineReader &lines) {
        const std::optional<std::string_view> first = firstText(lines);
        std::vector<std::string> fields;
        return first && csv::split(*first, csv::delimiterOf(*first), fields).empty()
            && calibration::layoutOf(fields).has_value();
    });
}

// Whether a file that is no estimate is a batch file given without --batch: named
// .csv, or its first line names batch columns.
bool looksLikeBatchFile(const std::string &path)
{
    const bool named = QString::fromStdString(path).endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    return fileLooks(path, [named](csv::LineReader &lines) {
        if (named)
            return true;
        const std::optional<std::string_view> first = firstText(lines);
        if (!first)
            return false;
        std::vector<std::string> fields;
        estimate::BatchColumns columns;
        return csv::split(*first, csv::delimiterOf(*first), fields).empty() && columns.readHeader(fields).empty();
    });
}

void cannotOpen(const std::string &path, std::FILE *err)
{
    const int error = errno; // before a translation may change it
    const std::string problem
        = language::arg(language::translate("CliRun", "cannot open %1: %2"), {path, causeOf(error)});
    std::fprintf(err, "%s: %s\n", programName, problem.c_str());
}

} // namespace

std::FILE *openWhole(const std::string &path, std::FILE *err)
{
    if (isSpecialFile(path)) {
        std::fprintf(err, "%s: %s\n", programName, notRegularFile(path).c_str());
        return nullptr;
    }
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        cannotOpen(path, err);
    return file;
}

std::string misgivenFileHint(const std::string &path)
{
    if (looksLikeInventoryFile(path))
        return language::arg(
            language::translate("CliRun",
                                "; it looks like a list of actors and use cases (CSV): give it as --inventory %1"),
            {path});
    if (looksLikeHistoryFile(path))
        return language::arg(
            language::translate("CliRun",
                                "; it looks like a history of finished projects (CSV): give it as --history %1"),
            {path});
    if (looksLikeBatchFile(path))
        return language::arg(language::translate("CliRun", "; it looks like a batch file (CSV): give it as --batch %1"),
                             {path});
    return {};
}

} // namespace cli
