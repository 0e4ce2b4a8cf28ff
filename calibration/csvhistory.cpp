// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/csvhistory.h"

#include "csv/names.h"
#include "estimate/batchcolumns.h"
#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace calibration {

namespace {

// A header's name as the layouts look it up: folded, a Portuguese name as its English one.
std::string columnKey(std::string_view text)
{
    // Two Portuguese names are mapped; any other comes back folded but otherwise as the file has
    // it, and the lookups then decide whether it is known.
    std::string key = csv::foldedName(text);
    if (key == "projeto")
        return "project";
    if (key == "horas reais")
        return "actual-hours";
    return key;
}

// Where each column a layout reads stands in the header.
struct Header {
    std::vector<std::string> names; // columnKey's
    std::vector<std::string> folded; // as the file writes them, folded (messages name them so)
    explicit Header(const std::vector<std::string> &fields)
    {
        // Both lists get one entry a field, so a position found in one serves in the other and in
        // a row's cells.
        for (const std::string &field : fields) {
            folded.push_back(csv::foldedName(field));
            names.push_back(columnKey(folded.back()));
        }
    }
    std::optional<std::size_t> find(std::string_view name) const
    {
        // When a header repeats a name, the first column of that name is the one read.
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? std::nullopt : std::optional(std::size_t(at - names.begin()));
    }
};

// Between the language's quotation marks: guillemets in Portuguese.
std::string quotedCell(std::string_view text)
{
    // Counted in bytes, not characters, so accented text is cut a little sooner.
    constexpr std::size_t shown = 40;
    const std::string marks = language::translate("calibration", "«%1»");
    if (text.size() <= shown)
        return language::arg(marks, {text});
    std::size_t cut = shown;
    // A byte of the form 10xxxxxx continues a UTF-8 character. If a two-byte character stands at
    // bytes 39 and 40, the cut moves back to 39 and drops it whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // never inside a character
    return language::arg(marks, {std::string(text.substr(0, cut)) + "..."});
}

// A positive, finite amount from a cell, or why not ("PTUC", "esforço real").
std::optional<long double> positive(const std::vector<std::string> &fields, std::size_t column, const char *what,
                                    std::string &reason)
{
    // A row may have fewer cells than the header; a cell that is not there reads as blank.
    const std::string_view cell = column < fields.size() ? std::string_view(fields[column]) : std::string_view();
    // Worded only for a row left out: a history's good rows cost no translation.
    const auto why = [&](const char *pattern) {
        reason = language::arg(language::translate("calibration", pattern),
                               {language::translate("calibration", what), quotedCell(cell)});
    };
    // Tested before the number is read, so that a blank cell is called blank and not an unreadable
    // number.
    if (cell.find_first_not_of(" \t") == std::string_view::npos) {
        why(UCP_TRANSLATE_NOOP("calibration", "%1 em branco"));
        return std::nullopt;
    }
    const std::optional<long double> value = readHistoryNumber(cell);
    if (!value) {
        why(UCP_TRANSLATE_NOOP("calibration", "%1 não é um número: %2"));
        return std::nullopt;
    }
    // Comes before the range check so that zero and negative amounts get their own wording.
    if (*value <= 0) {
        why(*value == 0 ? UCP_TRANSLATE_NOOP("calibration", "%1 zero: %2")
                        : UCP_TRANSLATE_NOOP("calibration", "%1 negativo: %2"));
        return std::nullopt;
    }
    // Both bounds are themselves accepted.
    if (*value < leastAmount || *value > mostAmount) {
        why(UCP_TRANSLATE_NOOP("calibration", "%1 fora do alcance de 0,000001 a 1000000000000: %2"));
        return std::nullopt;
    }
    return value;
}

// The one extra column handed to the batch's header reader, and so the one at extraAt(0) in
// readHistory.
constexpr std::string_view actualHoursColumn = "actual-hours";

// Whether a header with actual-hours and without ptuc names the batch's columns:
// at least one of its inputs (method, a count or a rating), whatever else it names.
bool batchHeader(const std::vector<std::string> &fields)
{
    // Asks with the names as the file writes them, not with columnKey's. Position 0 does not count
    // as an input; 1 is the method, as readHistory relies on when it looks for that column.
    return std::any_of(fields.begin(), fields.end(), [](const std::string &field) {
        const auto at = estimate::BatchColumns::columnNamed(field);
        return at && *at > 0;
    });
}

// The order decides for a header that fits more than one layout: one with ptuc, actual-hours and
// the batch's counts is read by its ptuc, and the counts are ignored. Each find is tested for
// presence, so a column at position 0 counts as found.
std::optional<Layout> headerLayout(const Header &header, const std::vector<std::string> &fields)
{
    if (header.find("ptuc") && header.find("actual-hours"))
        return Layout::PtucAndHours;
    if (header.find("uaw") && header.find("uucw") && header.find("tcf") && header.find("ecf")
        && header.find("real_effort_person_hours"))
        return Layout::UcpBenchmark;
    if (header.find("actual-hours") && batchHeader(fields))
        return Layout::BatchColumns;
    return std::nullopt;
}

// Why the reading stopped: a line that never ended stops it on purpose, and is named.
std::string readFailure(const csv::LineReader &lines, std::string unreadable)
{
    // Any other failure keeps the caller's own wording.
    if (!lines.abandoned())
        return unreadable;
    return language::arg(
        language::translate("calibration", "a linha %1 passa de %2 bytes: o resto do arquivo não é lido"),
        {std::to_string(lines.lineCount()), std::to_string(lines.stopBytes())});
}

} // namespace

std::string layoutName(Layout layout)
{
    switch (layout) {
    case Layout::BatchColumns:
        return language::translate("calibration", "colunas do modo em lote com actual-hours");
    case Layout::PtucAndHours:
        return language::translate("calibration", "project, ptuc e actual-hours");
    case Layout::UcpBenchmark:
        return language::translate("calibration", "base pública de projetos UCP");
    }
    return "";
}

std::string folderLayoutName()
{
    return language::translate("calibration", "pasta de estimativas .ucp");
}

// Gives a reference into `left`, which must outlive its use. The output's wording is chosen only
// outside the wording of messages, and only when one was kept; otherwise the plain reason stands.
const std::string &shownReason(const LeftOut &left)
{
    return language::wordingMessages() || left.outputReason.empty() ? left.reason : left.outputReason;
}

// Three shapes: "linha 7 (Loja): ..." with a line and a name, "linha 7: ..." without a name, and
// "Loja: ..." when line is 0.
std::string leftOutText(const LeftOut &left)
{
    const std::string &reason = shownReason(left);
    if (left.line && !left.project.empty())
        return language::arg(language::translate("calibration", "linha %1 (%2): %3"),
                             {std::to_string(left.line), left.project, reason});
    if (left.line)
        return language::arg(language::translate("calibration", "linha %1: %2"), {std::to_string(left.line), reason});
    return left.project + ": " + reason;
}

// Judges a header by the same rule as readHistory, so a caller can learn the layout without
// reading the rows.
std::optional<Layout> layoutOf(const std::vector<std::string> &fields)
{
    return headerLayout(Header(fields), fields);
}

std::optional<long double> readHistoryNumber(std::string_view text)
{
    // Text that could be read with either a thousands or a decimal separator gives no number,
    // rather than one picked by chance.
    if (numbers::twoReadings(text))
        return std::nullopt;
    // A comma anywhere makes the comma the decimal separator, so "12,5" and "12.5" both read as
    // 12.5.
    const char32_t separator = text.find(',') != std::string_view::npos ? U',' : U'.';
    long double value = 0;
    // The number reader reports bad text and overflow by throwing; here both become "no number",
    // so one bad cell cannot end the reading of a file.
    try {
        value = numbers::readDecimal(text, separator);
    } catch (const numbers::EConvertError &) {
        return std::nullopt;
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Collects what the streaming overload hands over. When that ends in an error, the projects read
// before it are dropped, so a history with an error holds none.
History readHistory(csv::LineReader &lines)
{
    std::vector<Project> projects;
    History history = readHistory(lines, [&projects](Project &&project) { projects.push_back(std::move(project)); });
    if (history.error.empty())
        history.projects = std::move(projects);
    return history;
}

// Hands each project to `use` as soon as its row is read and keeps none in the returned History.
// An error can turn up after many projects were handed over, so a caller must check it before
// using what it collected. The header picks one row reader, which then serves the rest of the
// lines.
History readHistory(csv::LineReader &lines, const std::function<void(Project &&)> &use)
{
    History history;
    csv::Line line;
    // The header: the first line that is not blank.
    bool haveHeader = false;
    // Replaced by the header's own delimiter, which then splits the rows as well.
    char delimiter = ',';
    std::vector<std::string> fields;
    // haveHeader is tested first: the other way round, the first row after the header would be
    // fetched here and lost.
    while (!haveHeader && lines.next(line)) {
        if (line.kind != csv::Line::Kind::Text) {
            history.error = line.utf16
                ? language::translate("calibration", "o arquivo é UTF-16: salve-o como UTF-8")
                : language::translate("calibration", "a primeira linha não é um cabeçalho de texto");
            return history;
        }
        if (line.text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        delimiter = csv::delimiterOf(line.text);
        // An empty text means the split went well and `fields` holds the header's names.
        if (const std::string problem = estimate::splitProblemText(csv::splitFields(line.text, delimiter, fields),
                                                                   language::Language::Portuguese);
            !problem.empty()) {
            history.error = language::arg(language::translate("calibration", "cabeçalho ilegível: %1"), {problem});
            return history;
        }
        haveHeader = true;
    }
    // Asked before haveHeader, or a file that failed at its first read would be called empty.
    if (lines.readFailed()) {
        history.error = language::translate("calibration", "o arquivo não pôde ser lido");
        return history;
    }
    if (!haveHeader) {
        history.error = language::translate("calibration", "o arquivo está vazio");
        return history;
    }

    // Keeps copies of the names, which the messages need later: `fields` is refilled by each row.
    const Header header(fields);
    const std::optional<Layout> layout = headerLayout(header, fields);
    // What a row gives, by layout.
    std::optional<std::size_t> nameAt;
    // The columns read as decimals, where "2,000" is refused with the whole file: a
    // team that groups thousands in one row does in others, and the rows left out
    // would bend the rate.
    std::vector<std::size_t> decimalColumns;
    // Turns a row into a project, or gives nothing and says why in `reason`. It leaves the name
    // and line to the loop below.
    std::function<std::optional<Project>(const std::vector<std::string> &, std::string &)> readRow;
    // The positions are looked up before the layout is tested, but dereferenced only inside the
    // branch, where headerLayout has found them present. The name column may be missing.
    if (const auto ptuc = header.find("ptuc"), hours = header.find("actual-hours"); layout == Layout::PtucAndHours) {
        history.layout = Layout::PtucAndHours;
        nameAt = header.find("project");
        decimalColumns = {*ptuc, *hours};
        readRow = [ptuc = *ptuc, hours = *hours](const std::vector<std::string> &row,
                                                 std::string &reason) -> std::optional<Project> {
            Project project;
            // The points are read first, so a row with two bad cells is left out for its PTUC.
            const auto points = positive(row, ptuc, UCP_TRANSLATE_NOOP("calibration", "PTUC"), reason);
            if (!points)
                return std::nullopt;
            const auto actual = positive(row, hours, UCP_TRANSLATE_NOOP("calibration", "esforço real"), reason);
            if (!actual)
                return std::nullopt;
            project.ptuc = *points;
            project.actualHours = *actual;
            return project;
        };
    } else if (const auto uaw = header.find("uaw"), uucw = header.find("uucw"), tcf = header.find("tcf"),
               ecf = header.find("ecf"), effort = header.find("real_effort_person_hours");
               layout == Layout::UcpBenchmark) {
        history.layout = Layout::UcpBenchmark;
        nameAt = header.find("project_no");
        decimalColumns = {*uaw, *uucw, *tcf, *ecf, *effort};
        readRow = [=](const std::vector<std::string> &row, std::string &reason) -> std::optional<Project> {
            // Each read below runs only if the one before gave a value, so `reason` names the
            // first bad column and is not overwritten by a later one.
            const auto read = [&](std::size_t column, const char *what) { return positive(row, column, what, reason); };
            const auto a = read(*uaw, "UAW");
            const auto u = a ? read(*uucw, "UUCW") : std::nullopt;
            const auto t = u ? read(*tcf, "TCF") : std::nullopt;
            const auto e = t ? read(*ecf, "ECF") : std::nullopt;
            const auto actual = e ? read(*effort, UCP_TRANSLATE_NOOP("calibration", "esforço real")) : std::nullopt;
            if (!actual)
                return std::nullopt;
            Project project;
            // UAW 10, UUCW 90, TCF 1 and ECF 0.9 give (10 + 90) * 1 * 0.9 = 90 points.
            project.ptuc = (*a + *u) * *t * *e;
            project.actualHours = *actual;
            // Factors that are each in range can still have a product outside it.
            if (project.ptuc < leastAmount || project.ptuc > mostAmount) {
                reason = language::translate("calibration", "PTUC fora do alcance de 0,000001 a 1000000000000");
                return std::nullopt;
            }
            return project;
        };
    } else if (layout == Layout::BatchColumns) {
        history.layout = Layout::BatchColumns;
        // Shared because the row reader outlives this branch, and std::function needs a closure it
        // can copy.
        auto columns = std::make_shared<estimate::BatchColumns>();
        // The batch's reader knows actual-hours by its English name alone.
        std::vector<std::string> named = fields;
        // Rewrites only a name that columnKey translated, such as "horas reais". It works on a
        // copy, and the other names go to the batch's reader as written.
        for (std::size_t at = 0; at < named.size(); ++at)
            if (header.names[at] == actualHoursColumn && header.folded[at] != actualHoursColumn)
                named[at] = actualHoursColumn;
        const estimate::HeaderProblem problem = columns->readHeaderColumns(named, {actualHoursColumn});
        if (problem) {
            // Three wordings: an unknown column with a likely name to suggest, an unknown one with
            // the list of known names, and the batch's own text for other problems.
            history.error = language::arg(
                language::translate("calibration", "cabeçalho das colunas do modo em lote: %1"),
                {problem.kind == estimate::HeaderProblem::Kind::Unknown && !problem.meant.empty() ? language::arg(
                     language::translate("calibration", "coluna %1: coluna desconhecida %2; você quis dizer %3?"),
                     {std::to_string(problem.column), quotedCell(problem.name), quotedCell(problem.meant)})
                     : problem.kind == estimate::HeaderProblem::Kind::Unknown
                     ? language::arg(
                         language::translate("calibration",
                                             "coluna %1: coluna desconhecida %2 (conhecidas: project, method, "
                                             "actors-1..3, use-cases-1..3, F1..F8, T01..T13, "
                                             "actual-hours)"),
                         {std::to_string(problem.column), quotedCell(problem.name)})
                     : estimate::BatchColumns::headerProblemText(problem, language::Language::Portuguese)});
            return history;
        }
        // A warning, not an error: the rows are still read, but whoever sees the rate should know
        // that some counts were taken as 0.
        if (const std::string missing = columns->missingInputs(" " + language::translate("calibration", "a") + " ");
            !missing.empty())
            history.warnings.push_back(language::arg(
                language::translate("calibration", "colunas ausentes contam como 0, como no modo em lote: %1"),
                {missing}));
        // The same test sets `rated` below, so without these columns no project gets a Schneider
        // and Winters rate.
        if (!columns->hasAllEnvironmental())
            history.warnings.push_back(language::translate(
                "calibration", "sem as colunas F1 a F8, a taxa de Schneider e Winters não é conhecida"));
        // Said because a team that counts under "Adaptado" and forgot the column
        // would calibrate a rate it never worked at.
        if (std::none_of(fields.begin(), fields.end(), [](const std::string &field) {
                return estimate::BatchColumns::columnNamed(field) == std::size_t(1);
            }))
            history.warnings.push_back(
                language::arg(language::translate("calibration", "sem a coluna method, os projetos contam como %1"),
                              {estimate::methodWithWeights(estimate::Method::Karner)}));
        nameAt = columns->projectPosition();
        // Only the hours are checked here for two readings; the counts and ratings are left to
        // readRowInputs.
        decimalColumns = {*columns->extraAt(0)};
        // One sheet is worked over again for each row instead of being built anew, so this reader
        // must handle one row at a time.
        readRow = [columns, hours = *columns->extraAt(0), rated = columns->hasAllEnvironmental(),
                   sheet = std::make_shared<estimate::Sheet>()](const std::vector<std::string> &row,
                                                                std::string &reason) -> std::optional<Project> {
            // New for each row, so no value of an earlier row can carry over.
            estimate::Inputs inputs;
            std::string_view name;
            if (const estimate::RowProblem problem = columns->readRowInputs(row, inputs, name)) {
                reason = columns->rowProblemText(problem, row, language::Language::Portuguese);
                return std::nullopt;
            }
            const auto actual = positive(row, hours, UCP_TRANSLATE_NOOP("calibration", "esforço real"), reason);
            if (!actual)
                return std::nullopt;
            // As the batch computes it: every "Calcular" in order, PTUC read back from its text.
            long double ptuc = 0;
            // The sheet is asked for '.' as separator and its text is read back with the same one;
            // the two must agree. A failure leaves out this row instead of ending the history.
            try {
                estimate::calculateAll(*sheet, inputs, U'.');
                ptuc = numbers::readDecimal(sheet->shown(estimate::Field::Ptuc), U'.');
            } catch (const numbers::EConvertError &) {
                reason = language::translate("calibration", "o PTUC não pôde ser calculado");
                return std::nullopt;
            }
            // Written as a negation so that a NaN, for which each comparison is false, would be
            // refused too.
            if (!(ptuc > 0)) {
                reason = language::translate("calibration", "PTUC zero: as contagens não dão pontos");
                return std::nullopt;
            }
            if (ptuc < leastAmount || ptuc > mostAmount) {
                reason = language::translate("calibration", "PTUC fora do alcance de 0,000001 a 1000000000000");
                return std::nullopt;
            }
            Project project;
            project.ptuc = ptuc;
            project.actualHours = *actual;
            // The other two layouts leave the method unset, which the calibration takes as
            // unknown.
            project.method = inputs.method;
            // Even with the eight columns present, the rule may give no rate for a project's
            // ratings; the project is then kept without one.
            if (rated)
                if (const auto rate = estimate::productivity(inputs.environmental).hoursPerPoint)
                    project.schneiderWintersRate = *rate;
            return project;
        };
    } else {
        // Reached when no layout fits, before any row is read or any project handed over.
        history.error = language::translate(
            "calibration",
            "o cabeçalho não é de um histórico conhecido: espera-se \"project, ptuc, actual-hours\", "
            "as colunas do modo em lote com \"actual-hours\", ou as da base pública de "
            "projetos UCP (Project_No, UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours)");
        return history;
    }

    // The reason worded again for the output when messages are worded apart.
    const auto leaveOut = [&history](std::size_t number, std::string project, const auto &reason) {
        // Counts each row left out, while the details stop at mostLeftOutKept, so leftOutCount can
        // exceed the list's size. Past that limit the reason is not even worded.
        ++history.leftOutCount;
        if (history.leftOut.size() < mostLeftOutKept)
            history.leftOut.push_back({number, std::move(project), reason(), inOutput(reason)});
    };
    // Wraps a marked text as something to call, so that it is translated when leaveOut asks for it
    // and in the language in force then.
    const auto text
        = [](const char *source) { return [source] { return language::translate("calibration", source); }; };
    std::size_t used = 0;
    while (lines.next(line)) {
        // A bad line costs just itself: it is noted and the reading goes on, unlike a bad header.
        if (line.kind == csv::Line::Kind::TooLong) {
            leaveOut(line.number, {}, text(UCP_TRANSLATE_NOOP("calibration", "linha longa demais")));
            continue;
        }
        if (line.kind == csv::Line::Kind::NotText) {
            leaveOut(line.number, {}, text(UCP_TRANSLATE_NOOP("calibration", "a linha não é texto")));
            continue;
        }
        // Blank lines are passed over without counting as left out.
        if (line.text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (const csv::SplitError bad = csv::splitFields(line.text, delimiter, fields)) {
            leaveOut(line.number, {}, [&] { return estimate::splitProblemText(bad, language::Language::Portuguese); });
            continue;
        }
        // Runs before the row is judged, because a doubtful number here ends the whole reading and
        // not just this row.
        for (const std::size_t column : decimalColumns) {
            // A cell missing from a short row is left for the row reader to report as blank.
            if (column >= fields.size())
                continue;
            if (const auto readings = numbers::twoReadings(fields[column])) {
                // The column is shown counted from 1, and named as the file has it, in folded
                // form, not by its English key.
                history.error = language::arg(
                    language::translate("calibration",
                                        "linha %1, coluna %2 (%3): %4 pode ter separador de milhar ou decimal; "
                                        "escreva %5 ou %6"),
                    {std::to_string(line.number), std::to_string(column + 1), header.folded[column],
                     quotedCell(fields[column]), readings->grouped, readings->decimal});
                return history;
            }
        }
        // Taken before the row is read, so that a row left out can still be named; without a name
        // column or cell it is empty.
        std::string name = nameAt && *nameAt < fields.size() ? fields[*nameAt] : std::string();
        std::string reason;
        std::optional<Project> project = readRow(fields, reason);
        if (!project) {
            // May be called twice. The first call gives the reason already found and empties it; a
            // second finds it empty and reads the row again, so that the reason is worded afresh
            // in the language then in force. This relies on readRow failing the same way for the
            // same row.
            leaveOut(line.number, std::move(name), [&] {
                if (reason.empty())
                    readRow(fields, reason);
                return std::exchange(reason, {});
            });
            continue;
        }
        // Checked before handing over, so mostProjects projects are accepted and one more usable
        // row is the error. Rows left out do not count.
        if (used == mostProjects) {
            history.error = language::translate("calibration", "mais de 2 milhões de projetos: divida o histórico");
            return history;
        }
        project->name = std::move(name);
        project->line = line.number;
        // The project is moved away here and must not be read afterwards.
        use(std::move(*project));
        ++used;
    }
    // The loop ends alike at the end of the file and on a failed read; this tells them apart. The
    // rows before the failure have already been handed over.
    if (lines.readFailed())
        history.error = readFailure(lines, language::translate("calibration", "o arquivo não pôde ser lido até o fim"));
    return history;
}

} // namespace calibration
