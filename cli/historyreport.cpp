// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/historyreport.h"

#include "cli/causes.h"

#include "calibration/calibration.h"
#include "calibration/figures.h"
#include "calibration/outliers.h"
#include "csv/csv.h"
#include "estimate/batchcolumns.h"
#include "estimatefile/folderhistory.h"
#include "language/language.h"
#include "numbers/numbers.h"
#include "translations/Catalogues.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_map>

namespace cli {

namespace {

// Rows left out and names listed one by one; past these, only counted.
constexpr std::size_t mostListed = 10;

// " … and 99,990 more", after the names listed.
std::string andMore(std::size_t count)
{
    // The leading space sits outside the translated pattern, so a caller appends the result
    // straight after its last name.
    return " " + language::arg(language::translate("CliHistory", "… and %1 more"), {plannerCount(count)});
}

} // namespace

// Inserts the mark every three digits, working from the right, so each insertion leaves the
// positions still to be visited on its left unchanged. For 1234567, `at` is 7 and gives
// "1234,567", then 4 and gives "1,234,567", then 1, which ends the loop. A count of three digits
// or fewer comes back as it is, with no mark at the front.
std::string plannerCount(std::size_t count)
{
    const char mark = language::commandLine() == language::Language::Portuguese ? '.' : ',';
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, mark);
    return digits;
}

// Quotes each name before joining and gives an empty string for no names. Twelve names give the
// first ten and then andMore(2); exactly ten give no tail.
std::string listedNames(const std::vector<std::string_view> &names)
{
    std::string list;
    for (std::size_t i = 0; i < std::min(names.size(), mostListed); ++i)
        list += std::string(i ? ", " : "") + estimate::quoted(names[i]);
    if (names.size() > mostListed)
        list += andMore(names.size() - mostListed);
    return list;
}

// The error_code overload makes a missing or unreachable path answer false instead of throwing.
bool isRegularFile(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// A path that does not exist answers false here, so loadHistory goes on to open it and reports the
// system's own cause.
bool isSpecialFile(const std::string &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(std::filesystem::path(path), error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
        && !std::filesystem::is_directory(status);
}

// Only the message: the program's name, the option and the newline are left to the caller, as
// loadHistory adds them.
std::string notRegularFile(const std::string &path)
{
    return language::arg(language::translate("CliRun", "%1: not a regular file (a FIFO, a device or a socket)"),
                         {path});
}

// Both sources leave their result in the same `history`, so one check of its error serves the
// folder and the file. A history that was read but holds few or no projects still counts as
// loaded; judging the number of projects is a separate step, worded by tooFewProjects.
std::optional<LoadedHistory> loadHistory(const std::string &path, std::FILE *err, const char *program)
{
    LoadedHistory loaded;
    const QString name = QString::fromStdString(path);
    if (QFileInfo(name).isDir()) {
        loaded.folder = true;
        loaded.history = estimatefile::readHistoryFolder(name);
        // QDir::Hidden is needed for dot files to be counted too. The suffix is compared without
        // regard to case, so "A.UCP" is not counted among the others.
        const QStringList all = QDir(name).entryList(QDir::Files | QDir::Hidden);
        loaded.otherFiles = std::size_t(std::count_if(all.begin(), all.end(), [](const QString &file) {
            return !file.endsWith(QLatin1String(".ucp"), Qt::CaseInsensitive);
        }));
    } else {
        // Must come before fopen, since opening a FIFO for reading waits until something opens it
        // for writing.
        if (isSpecialFile(path)) {
            std::fprintf(err, "%s: --history: %s\n", program, notRegularFile(path).c_str());
            return std::nullopt;
        }
        std::FILE *file = std::fopen(path.c_str(), "rb");
        if (!file) {
            const int error = errno; // before a translation may change it
            const std::string problem = language::arg(
                language::translate("CliHistory", "--history: cannot open %1: %2"), {path, causeOf(error)});
            std::fprintf(err, "%s: %s\n", program, problem.c_str());
            return std::nullopt;
        }
        // The reader pulls its lines from the open file, so the file may be closed only once
        // readHistory has returned.
        csv::LineReader lines(file);
        loaded.history = calibration::readHistory(lines);
        std::fclose(file);
    }
    if (!loaded.history.error.empty()) {
        std::fprintf(err, "%s: --history: %s: %s\n", program, path.c_str(), loaded.history.error.c_str());
        return std::nullopt;
    }
    return loaded;
}

// These keys are fixed identifiers for JSON and are never translated. A history without a layout
// gets the folder's key, which also keeps the dereference below valid.
std::string layoutKey(const LoadedHistory &loaded)
{
    if (loaded.folder || !loaded.history.layout)
        return "estimate-folder";
    // With no default case, a compiler that checks switches can point here when a layout is added.
    // The empty result after it is reached only by a value that is none of those listed.
    switch (*loaded.history.layout) {
    case calibration::Layout::BatchColumns:
        return "batch-columns";
    case calibration::Layout::PtucAndHours:
        return "ptuc-and-hours";
    case calibration::Layout::UcpBenchmark:
        return "ucp-benchmark";
    }
    return {};
}

// Prints one line a warning and changes nothing in the history: whatever is warned of still
// counts. `calibration` may be null, and then only the check for outlying projects is skipped.
void warnAbout(const LoadedHistory &loaded, const estimate::Calibration *calibration, const std::string &path,
               bool leftOutShown, char32_t separator, std::FILE *err, const char *program)
{
    const calibration::History &history = loaded.history;
    const auto warn = [&](const std::string &text) {
        const std::string warning
            = language::arg(language::translate("CliHistory", "--history: %1: warning: %2"), {path, text});
        std::fprintf(err, "%s: %s\n", program, warning.c_str());
    };
    for (const std::string &warning : history.warnings)
        warn(warning);
    if (loaded.otherFiles)
        warn(language::arg(language::translate("CliHistory", "%1 not named .ucp left unread"),
                           {estimate::counted(loaded.otherFiles, language::translate("CliHistory", "file"),
                                              language::translate("CliHistory", "files")),
                            std::to_string(loaded.otherFiles)}));
    if (!leftOutShown && history.leftOutCount) {
        for (const calibration::LeftOut &left : history.leftOut) {
            // The distance from the first element is the row's index, so the loop stops on
            // reaching the eleventh row.
            if (&left - history.leftOut.data() == std::ptrdiff_t(mostListed))
                break;
            warn(language::arg(language::translate("CliHistory", "left out: %1"), {calibration::leftOutText(left)}));
        }
        // The remainder is taken from leftOutCount, not from the length of the list: 25 rows left
        // out give "15 more".
        if (history.leftOutCount > mostListed)
            warn(language::arg(language::translate("CliHistory", "%1 more left out"),
                               {std::to_string(history.leftOutCount - mostListed)}));
    }

    // Names given twice: both projects count, which a copied row would make wrong.
    std::unordered_map<std::string_view, std::size_t> seen;
    // The views point into the names held by `loaded`, which outlives them; the loop must go on
    // taking projects by reference, or they would dangle.
    std::vector<std::string_view> repeated;
    // Testing for exactly 2 lists a name once, at its second appearance, even when it appears five
    // times. Projects without a name are skipped, as they would otherwise all count as repeats of
    // one another.
    for (const calibration::Project &project : history.projects)
        if (!project.name.empty() && ++seen[project.name] == 2)
            repeated.push_back(project.name);
    if (!repeated.empty()) {
        warn(language::arg(
            language::translate("CliHistory", "project names given more than once, each project used: %1"),
            {listedNames(repeated)}));
    }

    // An empty text from outlierWarning means there is nothing to say.
    if (calibration)
        if (const std::string far = calibration::outlierWarning(*calibration, history.projects, separator);
            !far.empty())
            warn(far);
}

// The message gives both the number found and the number needed; it is only printed, and stopping
// is up to the caller.
void tooFewProjects(const LoadedHistory &loaded, const std::string &path, std::FILE *err, const char *program)
{
    const std::size_t usable = loaded.history.projects.size();
    const std::string problem = language::arg(
        language::translate("CliHistory", "--history: %1: %2 usable, at least %3 needed for a rate and its figures"),
        {path,
         estimate::counted(usable, language::translate("CliHistory", "project"),
                           language::translate("CliHistory", "projects")),
         std::to_string(calibration::fewestProjects), std::to_string(usable)});
    std::fprintf(err, "%s: %s\n", program, problem.c_str());
}

// Appends to `out` without clearing it. JSON is written whole and returns early; the rest of the
// function is the table. For the table, a history that is not from a folder must have its layout
// set, because it is dereferenced there.
void appendCalibrationReport(std::string &out, const LoadedHistory &loaded, const estimate::Calibration &figures,
                             const std::string &path, Format format, char32_t separator)
{
    const calibration::History &history = loaded.history;
    const std::vector<calibration::FigureRow> rows = calibration::figureRows(figures, separator);
    const std::vector<std::string> verdicts = calibration::verdicts(figures);
    if (format == Format::Json) {
        // Figures go out as JSON strings, not numbers, because the separator may be a comma, which
        // a JSON number cannot hold. The "separator" key tells the reader how to parse them.
        const auto number = [&](long double value) { return numbers::decimalText(value, separator); };
        out += "{\n  \"history\": ";
        appendJsonString(out, path);
        out += ",\n  \"layout\": ";
        appendJsonString(out, layoutKey(loaded));
        out += ",\n  \"separator\": ";
        appendJsonString(out, separatorText(separator));
        out += ",\n  \"projects\": " + std::to_string(history.projects.size());
        out += ",\n  \"leftOut\": " + std::to_string(history.leftOutCount);
        out += ",\n  \"leftOutRows\": [";
        // Every row held in the list is written here, without the limit of ten that the table
        // keeps.
        for (const calibration::LeftOut &left : history.leftOut) {
            // Comparing addresses finds the first element, which takes no comma before it; JSON
            // allows none after the last one either.
            out += &left == history.leftOut.data() ? "\n    " : ",\n    ";
            out += "{\"line\": " + std::to_string(left.line) + ", \"project\": ";
            appendJsonString(out, left.project);
            out += ", \"reason\": ";
            appendJsonString(out, calibration::shownReason(left));
            out += '}';
        }
        // An empty list closes at once as "[]"; otherwise the bracket goes on its own line.
        out += history.leftOut.empty() ? "]" : "\n  ]";
        out += ",\n  \"hoursPerPoint\": ";
        appendJsonString(out, number(figures.rate));
        out += ",\n  \"p25\": ";
        appendJsonString(out, number(figures.p25));
        out += ",\n  \"p75\": ";
        appendJsonString(out, number(figures.p75));
        out += ",\n  \"guessingMae\": ";
        appendJsonString(out, number(figures.guessingMae));
        out += ",\n  \"models\": {";
        // Matched by position with calibration::models, so a model added or moved there needs the
        // same change here.
        static constexpr const char *modelKeys[] = {"calibrated", "fixed", "schneiderWinters"};
        for (std::size_t m = 0; m < calibration::models.size(); ++m) {
            out += m ? ",\n    \"" : "\n    \"";
            out += modelKeys[m];
            out += "\": ";
            // A model without figures keeps its key with the value null, so a reader finds the
            // same keys in every report.
            const estimate::Accuracy *accuracy = calibration::accuracyOf(figures, calibration::models[m]);
            if (!accuracy) {
                out += "null";
                continue;
            }
            out += "{\"predicted\": " + std::to_string(accuracy->predicted);
            // The first pair spells out the type and the others convert to it, so all five values
            // must fit that type.
            for (const auto &[key, value] : {std::pair {"mae", accuracy->mae},
                                             {"mmre", accuracy->mmre},
                                             {"mdmre", accuracy->mdmre},
                                             {"pred25", accuracy->pred25},
                                             {"sa", accuracy->sa}}) {
                out += ", \"";
                out += key;
                out += "\": ";
                appendJsonString(out, number(value));
            }
            out += '}';
        }
        out += "\n  },\n  \"verdicts\": [";
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            out += i ? ",\n    " : "\n    ";
            appendJsonString(out, verdicts[i]);
        }
        out += verdicts.empty() ? "]\n}\n" : "\n  ]\n}\n";
        return;
    }

    out += calibration::historyLines(
        path, loaded.folder ? calibration::folderLayoutName() : calibration::layoutName(*history.layout),
        history.projects.size(), history.leftOutCount);
    // Shows at most ten rows, then a line with the number of the others, counted from
    // leftOutCount.
    for (std::size_t i = 0; i < std::min(history.leftOut.size(), mostListed); ++i)
        out += "  " + calibration::leftOutText(history.leftOut[i]) + '\n';
    if (history.leftOutCount > mostListed)
        out += calibration::moreLeftOutLine(history.leftOutCount - mostListed);
    out += calibration::calibratedRateLine(figures, separator) + '\n';

    // The figures side by side, a column a model, right-aligned under its name.
    std::size_t labelWidth = 0;
    for (const calibration::FigureRow &row : rows)
        labelWidth = std::max(labelWidth, widthOf(row.label));
    // One width a model; the size must agree with calibration::models and with the values in each
    // row, since all are indexed by the same `m`.
    std::array<std::size_t, 3> widths {};
    for (std::size_t m = 0; m < widths.size(); ++m) {
        // A column is as wide as its widest text, the model's name included.
        widths[m] = widthOf(calibration::modelName(calibration::models[m]));
        for (const calibration::FigureRow &row : rows)
            widths[m] = std::max(widths[m], widthOf(row.values[m]));
    }
    // The paddings are unsigned subtractions, so each label and cell printed must have been
    // measured above; a wider one would wrap round to a huge count of spaces. In a column 10 wide,
    // a cell of 4 gets 2 + 10 - 4 = 8 spaces, the 2 being the gap between columns.
    const auto line = [&](std::string_view label, const auto &cellOf) {
        out += label;
        out.append(labelWidth - widthOf(label), ' ');
        for (std::size_t m = 0; m < widths.size(); ++m) {
            const std::string cell = cellOf(m);
            out.append(2 + widths[m] - widthOf(cell), ' ');
            out += cell;
        }
        out += '\n';
    };
    // The heading row has an empty label, which is padded to the full label width so that the
    // names stand over their columns.
    line("", [](std::size_t m) { return calibration::modelName(calibration::models[m]); });
    for (const calibration::FigureRow &row : rows)
        line(row.label, [&row](std::size_t m) { return row.values[m]; });
    // The blank line parts the table from the verdicts, so it is left out when there are none.
    if (!verdicts.empty())
        out += '\n';
    for (const std::string &verdict : verdicts)
        out += verdict + '\n';
}

} // namespace cli
