// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/batchcolumns.h"

#include "csv/csv.h"
#include "csv/names.h"

#include <algorithm>

namespace estimate {

namespace {

using csv::trimmed;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Equal with ASCII case aside; bytes outside ASCII must match exactly, so accents count here,
// unlike in csv::foldedName. The sizes are compared first because std::equal reads as many
// characters of `b` as `a` has.
bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Column kinds, as indexes into BatchColumns::names(); a column of `extra` is
// extraColumn.
constexpr int extraColumn = -1;
// These numbers must follow the order in which names() builds its list: project, method, three
// actors, three use cases, the environmental factors, then the technical ones. readRowInputs and
// missingInputs pick a group by comparing against these starts, so a column added to the list
// moves every start after it.
constexpr int projectColumn = 0;
constexpr int methodColumn = 1;
constexpr int firstActor = 2;
constexpr int firstUseCase = 5;
constexpr int firstEnvironmental = 8;
constexpr int firstTechnical = firstEnvironmental + int(environmentalFactors.size());

// The digits alone of a value that fits ("3", "1000"): what nearly every cell of a
// batch holds, read without trimming or building a message. Anything else gives
// false and goes to readWholeNumber, which reads it the same way or says what is wrong.
bool readPlainWhole(std::string_view text, std::int32_t max, std::int32_t &value)
{
    // Four digits at most keep the sum at 9999 or less, so it cannot overflow. Leading zeros pass
    // ("007" is 7); a sign, a blank or a fifth digit goes to the slower reader.
    if (text.empty() || text.size() > 4)
        return false;
    std::int32_t magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    // `value` is written only on success, so a refused cell leaves it as it was for
    // readWholeNumber.
    if (magnitude > max)
        return false;
    value = magnitude;
    return true;
}

// Text quoted for a Portuguese message, as `quoted` cuts it: «...».
std::string guillemets(std::string_view text)
{
    // quoted() puts exactly one quote at each end, even around an empty text, so dropping the
    // first and last byte is always in range. The "..." of a text cut short stays inside the
    // guillemets.
    std::string inner = quoted(text); // "\"...\""
    return "«" + inner.substr(1, inner.size() - 2) + "»";
}

} // namespace

// The heading above one project's results, in one of three forms. `fromFile` wins over
// `hasProject`, and `project` is then the name shown after "Arquivo"; `line` appears only in the
// other two forms, and is all there is to tell a project by when it has no name.
std::string projectHeading(bool fromFile, bool hasProject, std::string_view project, std::size_t line)
{
    const auto kept = [](const char *text) -> const std::string & { return language::translateKept("estimate", text); };
    if (fromFile)
        return language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Arquivo %1")), {project}) + '\n';
    if (hasProject)
        return language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Projeto %1 (linha %2)")),
                             {project, std::to_string(line)})
            + '\n';
    return language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Projeto da linha %1")), {std::to_string(line)}) + '\n';
}

std::string scenarioHeading(std::string_view name, std::string_view file)
{
    return language::arg(language::translateKept("estimate", UCP_TRANSLATE_NOOP("estimate", "Cenário %1 (%2)")),
                         {name, file})
        + '\n';
}

// Only 1 takes the singular, so zero reads "0 values".
std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::string out = "\"";
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        // Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) is copied without
        // being counted, and the loop stops only where a new character begins, so none is cut in
        // half. Exactly 40 characters are shown whole; at the start of the 41st the loop breaks
        // with `i` short of the end, which is what adds the dots below.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == shown)
            break;
        out += text[i];
    }
    out += i < text.size() ? "...\"" : "\"";
    return out;
}

// Reads a cell as a whole number from 0 to `max`, with blanks around it and a sign allowed.
// `value` changes only when the result is None. With a max of 5, " +3 " gives 3, "-0" gives 0,
// "-2" and "12" are Outside, "1.5" and "-" are NotWhole, and a blank cell is Missing.
WholeProblem readWholeNumber(std::string_view text, std::int32_t max, std::int32_t &value)
{
    const std::string_view number = trimmed(text);
    if (number.empty())
        return WholeProblem::Missing;
    std::string_view digits = number;
    const bool negative = digits.front() == '-';
    if (digits.front() == '-' || digits.front() == '+')
        digits.remove_prefix(1);
    // Every character is checked before any is added up, so the early break below cannot hide a
    // letter: "99999x" is NotWhole, not Outside.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return WholeProblem::NotWhole;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping as soon as the limit is passed keeps a cell with hundreds of digits from
        // overflowing: before each step the magnitude is at most `max`, and ten times that plus 9
        // fits in 64 bits.
        if (magnitude > max)
            break;
    }
    // A minus sign is refused only in front of something other than zero.
    if (magnitude > max || (negative && magnitude != 0))
        return WholeProblem::Outside;
    value = std::int32_t(magnitude);
    return WholeProblem::None;
}

// Words what readWholeNumber found, or gives an empty string for None. `text` and `max` must be
// the ones that were read, since the message repeats them. The Portuguese patterns carry the range
// themselves, so `range` is filled for English only.
std::string wholeProblemText(WholeProblem problem, std::string_view text, std::int32_t max, language::Language language)
{
    const bool english = language == language::Language::English;
    const std::string most = std::to_string(max);
    const std::string range = english ? " (0 to " + most + ")" : std::string();
    switch (problem) {
    case WholeProblem::None:
        return {};
    case WholeProblem::Missing:
        return english
            ? "missing value" + range
            : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "valor em branco (de 0 a %1)")), {most});
    case WholeProblem::NotWhole:
        return english
            ? quoted(text) + " is not a whole number" + range
            : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 não é um número inteiro (de 0 a %2)")),
                            {guillemets(text), most});
    case WholeProblem::Outside:
        return english
            ? quoted(text) + " is outside 0 to " + most
            : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 fora de 0 a %2")), {guillemets(text), most});
    }
    return {};
}

// Words a csv::SplitError, whose column already counts from 1 and is printed as it is. None gives
// an empty string in both languages, so callers can test the result for emptiness.
std::string splitProblemText(const csv::SplitError &error, language::Language language)
{
    if (language == language::Language::English) {
        const std::string column = "column " + std::to_string(error.column);
        switch (error.kind) {
        case csv::SplitError::Kind::None:
            return {};
        case csv::SplitError::Kind::UnclosedQuote:
            return column + " opens a quote that the line does not close";
        case csv::SplitError::Kind::TextAfterQuote:
            return column + " has text after its closing quote";
        case csv::SplitError::Kind::StrayQuote:
            return column + " holds a quote but is not quoted";
        }
        return {};
    }
    // The switch only picks the pattern; translating it and filling in the column happen once, at
    // the end.
    const char *pattern = nullptr;
    switch (error.kind) {
    case csv::SplitError::Kind::None:
        return {};
    case csv::SplitError::Kind::UnclosedQuote:
        pattern = UCP_TRANSLATE_NOOP("estimate", "coluna %1: as aspas abertas não se fecham na linha");
        break;
    case csv::SplitError::Kind::TextAfterQuote:
        pattern = UCP_TRANSLATE_NOOP("estimate", "coluna %1: há texto depois das aspas que fecham o campo");
        break;
    case csv::SplitError::Kind::StrayQuote:
        pattern = UCP_TRANSLATE_NOOP("estimate", "coluna %1: há aspas num campo que não está entre aspas");
        break;
    }
    return language::arg(language::translate("estimate", pattern), {std::to_string(error.column)});
}

// The English one-step form for callers that want a message at once: an empty string means that
// `value` was set.
std::string readWhole(std::string_view text, std::int32_t max, std::int32_t &value)
{
    return wholeProblemText(readWholeNumber(text, max, value), text, max, language::Language::English);
}

// Ignores blanks around the name and ASCII case, but accepts no near misses: a name that matches
// nothing gives nullopt, and the caller decides how to report it.
std::optional<Method> methodNamed(std::string_view name)
{
    for (const MethodInfo &info : methods)
        if (sameName(trimmed(name), info.name))
            return info.method;
    // The English word for the adapted weights, as an English estimator writes it.
    if (sameName(trimmed(name), "adapted"))
        return Method::Adaptado;
    return std::nullopt;
}

std::string methodError(std::string_view name)
{
    return "unknown method " + quoted(name) + " (karner or adaptado)";
}

// Built on the first call and kept for the whole run, so references to it stay valid. The position
// of a name is the column kind stored in `kinds`, and readRowInputs turns it back into a place in
// Inputs; reordering the list without the constants above would put values in the wrong fields.
const std::vector<std::string> &BatchColumns::names()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list {"project", "method"};
        for (int row = 1; row <= 3; ++row)
            list.push_back("actors-" + std::to_string(row));
        for (int row = 1; row <= 3; ++row)
            list.push_back("use-cases-" + std::to_string(row));
        for (const Factor &factor : environmentalFactors)
            list.emplace_back(codeOf(factor));
        for (const Factor &factor : technicalFactors)
            list.emplace_back(codeOf(factor));
        return list;
    }();
    return all;
}

// Gives an index into names(), not a position in the file. Both sides are folded and must then be
// equal: "Método" becomes "metodo" and gives 1, the same as "method". Misspellings are left to
// csv::closestName.
std::optional<std::size_t> BatchColumns::columnNamed(std::string_view name)
{
    // A Portuguese team's words for the two columns that are words; the others are
    // codes (F1, T01) or counts whose English names the help gives.
    static const std::vector<std::pair<std::string, std::size_t>> folded = [] {
        std::vector<std::pair<std::string, std::size_t>> all;
        const std::vector<std::string> &known = names();
        for (std::size_t at = 0; at < known.size(); ++at)
            all.emplace_back(csv::foldedName(known[at]), at);
        all.emplace_back("projeto", std::size_t(projectColumn));
        all.emplace_back("metodo", std::size_t(methodColumn));
        return all;
    }();
    const std::string key = csv::foldedName(name);
    for (const auto &[known, at] : folded)
        if (known == key)
            return at;
    return std::nullopt;
}

std::string BatchColumns::readHeader(const std::vector<std::string> &fields)
{
    return headerProblemText(readHeaderColumns(fields), language::Language::English);
}

// Reads the header and keeps, for each column of the file, its kind and its name as written. It
// must succeed before rows are read, as readRowInputs finds the meaning of a cell by its position
// in `kinds`. It stops at the first problem, with the columns before it already stored; a new call
// starts by clearing them.
HeaderProblem BatchColumns::readHeaderColumns(const std::vector<std::string> &fields,
                                              const std::vector<std::string_view> &extra)
{
    kinds.clear();
    header.clear();
    projectAt.reset();
    // One slot for each name of `extra`, in the caller's order, empty until a column with that
    // name turns up.
    extras.assign(extra.size(), std::nullopt);
    const std::vector<std::string> &known = names();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const std::string_view name = trimmed(fields[at]);
        if (name.empty())
            return {HeaderProblem::Kind::NoName, at + 1, {}, {}};
        int kind = extraColumn;
        const std::optional<std::size_t> found = columnNamed(name);
        // Extra names are matched with sameName, so their accents must be typed. A known column
        // comes first: when a name is both, it is taken as the known one and the slot of the extra
        // stays empty.
        const auto other
            = std::find_if(extra.begin(), extra.end(), [&](std::string_view e) { return sameName(name, e); });
        if (found) {
            kind = int(*found);
        } else if (other == extra.end()) {
            // The caller's extra names are offered as suggestions too. The folded aliases
            // "projeto" and "metodo" are not candidates, so a slip such as "metod" is answered
            // with "method".
            std::vector<std::string> candidates = known;
            candidates.insert(candidates.end(), extra.begin(), extra.end());
            return {HeaderProblem::Kind::Unknown, at + 1, std::string(name),
                    csv::closestName(name, candidates).value_or(std::string())};
        }
        // All extra columns share the kind -1, so looking in `kinds` would take two different ones
        // for a repeat; their own slots tell them apart. Known columns compare by kind, so
        // "project" and "projeto" in one header count as the same column twice.
        const bool twice = kind == extraColumn ? extras[std::size_t(other - extra.begin())].has_value()
                                               : std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        if (twice)
            return {HeaderProblem::Kind::Twice, at + 1, std::string(name), {}};
        kinds.push_back(kind);
        header.emplace_back(name);
        if (kind == projectColumn)
            projectAt = at;
        if (kind == extraColumn)
            extras[std::size_t(other - extra.begin())] = at;
    }
    return {};
}

// `index` is the place of a name in the `extra` list given to readHeaderColumns; the result is its
// column in the row, from 0. A name absent from the header and an index past the list both give
// nullopt.
std::optional<std::size_t> BatchColumns::extraAt(std::size_t index) const
{
    return index < extras.size() ? extras[index] : std::nullopt;
}

// The comparison leaves out the project's name (0) and the extra columns (-1); a method column
// alone is enough.
bool BatchColumns::hasInputs() const
{
    return std::any_of(kinds.begin(), kinds.end(), [](int kind) { return kind >= methodColumn; });
}

bool BatchColumns::hasAllEnvironmental() const
{
    for (int kind = firstEnvironmental; kind < firstTechnical; ++kind)
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            return false;
    return true;
}

// The column number is printed as it comes, since readHeaderColumns already counts it from 1. An
// unknown name has two wordings: with a suggestion when `meant` is filled, else with the list of
// known columns.
std::string BatchColumns::headerProblemText(const HeaderProblem &problem, language::Language language)
{
    const bool english = language == language::Language::English;
    const std::string number = std::to_string(problem.column);
    const std::string column = "column " + number;
    switch (problem.kind) {
    case HeaderProblem::Kind::None:
        return {};
    case HeaderProblem::Kind::NoName:
        return english ? column + " has no name"
                       : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "coluna %1 sem nome")), {number});
    case HeaderProblem::Kind::Unknown:
        if (!problem.meant.empty())
            return english
                ? column + ": unknown column " + quoted(problem.name) + "; did you mean " + quoted(problem.meant) + "?"
                : language::arg(translated(UCP_TRANSLATE_NOOP(
                                    "estimate", "coluna %1: coluna desconhecida %2; você quis dizer %3?")),
                                {number, guillemets(problem.name), guillemets(problem.meant)});
        return english
            ? column + ": unknown column " + quoted(problem.name)
                + " (known: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13)"
            : language::arg(
                translated(UCP_TRANSLATE_NOOP("estimate",
                                              "coluna %1: coluna desconhecida %2 (conhecidas: project, method, "
                                              "actors-1..3, use-cases-1..3, F1..F8, T01..T13)")),
                {number, guillemets(problem.name)});
    case HeaderProblem::Kind::Twice:
        return english ? column + ": " + quoted(problem.name) + " is named twice"
                       : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "coluna %1: %2 aparece duas vezes")),
                                       {number, guillemets(problem.name)});
    }
    return {};
}

// Lists the count and factor columns absent from the header, with runs shortened by `to`; project
// and method are not looked at. With " to " as `to`, a header that lacks only actors-2, actors-3
// and F1 to F3 gives "actors-2, actors-3, F1 to F3".
std::string BatchColumns::missingInputs(std::string_view to) const
{
    const std::vector<std::string> &known = names();
    // The last entry is the end of the list, which closes the technical group, so the loop below
    // stops one short of the array's size.
    const int groupStarts[] = {firstActor, firstUseCase, firstEnvironmental, firstTechnical, int(known.size())};
    std::string missing;
    const auto present = [this](int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    for (std::size_t group = 0; group + 1 < std::size(groupStarts); ++group) {
        for (int kind = groupStarts[group]; kind < groupStarts[group + 1];) {
            if (present(kind)) {
                ++kind;
                continue;
            }
            int last = kind;
            // The run grows only inside its group, so a range never goes from an actor to a use
            // case or from one kind of factor to the other.
            while (last + 1 < groupStarts[group + 1] && !present(last + 1))
                ++last;
            if (!missing.empty())
                missing += ", ";
            missing += known[std::size_t(kind)];
            if (last > kind) {
                // Two neighbours are written as a plain pair; only three or more become a range.
                missing += last == kind + 1 ? std::string_view(", ") : to;
                missing += known[std::size_t(last)];
            }
            kind = last + 1;
        }
    }
    return missing;
}

std::string BatchColumns::readRow(const std::vector<std::string> &fields, Inputs &inputs,
                                  std::string_view &project) const
{
    const RowProblem problem = readRowInputs(fields, inputs, project);
    if (!problem)
        return {};
    return rowProblemText(problem, fields, language::Language::English);
}

// Fills `inputs` from one row, by the header read before, and stops at the first bad cell. A wrong
// number of fields is refused before anything is touched; after a bad cell `inputs` holds only the
// cells before it, so it must not be used unless the result is None.
RowProblem BatchColumns::readRowInputs(const std::vector<std::string> &fields, Inputs &inputs,
                                       std::string_view &project) const
{
    if (fields.size() != kinds.size())
        return {fields.size() < kinds.size() ? RowProblem::Kind::MissingValues : RowProblem::Kind::ExtraValues};
    // Starting afresh keeps values of the previous row from leaking in when the caller reuses
    // `inputs`; an input without a column keeps the default of Inputs.
    inputs = Inputs {};
    project = {};
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const int kind = kinds[at];
        const std::string &text = fields[at];
        if (kind == projectColumn) {
            // A view into `fields`, with its blanks kept: it is good only until `fields` is
            // changed, for example by splitting the next line into it.
            project = text;
            continue;
        }
        if (kind == extraColumn)
            continue;
        if (kind == methodColumn) {
            if (const auto method = methodNamed(text))
                inputs.method = *method;
            else
                return {RowProblem::Kind::UnknownMethod, at};
            continue;
        }
        std::int32_t *value = nullptr;
        std::int32_t max = maxCount;
        // The tests rely on the groups standing in ascending order, and on project, method and
        // extra columns having been dealt with above. Kind 6, for instance, is not below
        // firstUseCase but is below firstEnvironmental, and so becomes useCases[1].
        if (kind < firstUseCase) {
            value = &inputs.actors[std::size_t(kind - firstActor)];
        } else if (kind < firstEnvironmental) {
            value = &inputs.useCases[std::size_t(kind - firstUseCase)];
        } else if (kind < firstTechnical) {
            value = &inputs.environmental[std::size_t(kind - firstEnvironmental)];
            max = maxRating;
        } else {
            value = &inputs.technical[std::size_t(kind - firstTechnical)];
            max = maxRating;
        }
        // The quick reader settles plain digits; whatever it refuses is read again in full, so " 7
        // " or "+3" still succeeds here and only a real problem ends the row.
        if (!readPlainWhole(text, max, *value))
            if (const WholeProblem problem = readWholeNumber(text, max, *value); problem != WholeProblem::None)
                return {RowProblem::Kind::Whole, at, problem, max};
    }
    return {};
}

// Needs the same `fields` that gave the problem and the header still in place, as `problem.at`
// indexes both. Columns are called by the name the file itself uses, so a header with "Projeto" or
// "Método" is quoted back that way.
std::string BatchColumns::rowProblemText(const RowProblem &problem, const std::vector<std::string> &fields,
                                         language::Language language) const
{
    const bool english = language == language::Language::English;
    switch (problem.kind) {
    case RowProblem::Kind::None:
        return {};
    case RowProblem::Kind::MissingValues:
    case RowProblem::Kind::ExtraValues: {
        const bool missing = problem.kind == RowProblem::Kind::MissingValues;
        if (english)
            return (missing ? "missing value: " : "extra value: ")
                + ("the header names " + counted(kinds.size(), "column", "columns") + ", the row holds "
                   + counted(fields.size(), "value", "values"));
        // Each count picks its own singular or plural pattern, and the finished phrase then goes
        // into the sentence: 3 columns and 1 value give "3 colunas" and "1 valor".
        const auto countedIn = [](std::size_t count, const char *one, const char *many) {
            return language::arg(count == 1 ? translated(one) : translated(many), {std::to_string(count)});
        };
        return language::arg(
            missing
                ? translated(UCP_TRANSLATE_NOOP("estimate", "faltam valores: o cabeçalho nomeia %1, a linha tem %2"))
                : translated(UCP_TRANSLATE_NOOP("estimate", "valores a mais: o cabeçalho nomeia %1, a linha tem %2")),
            {countedIn(kinds.size(), UCP_TRANSLATE_NOOP("estimate", "%1 coluna"),
                       UCP_TRANSLATE_NOOP("estimate", "%1 colunas")),
             countedIn(fields.size(), UCP_TRANSLATE_NOOP("estimate", "%1 valor"),
                       UCP_TRANSLATE_NOOP("estimate", "%1 valores"))});
    }
    case RowProblem::Kind::UnknownMethod:
        return english
            ? "column " + header[problem.at] + ": " + methodError(fields[problem.at])
            : language::arg(
                translated(UCP_TRANSLATE_NOOP("estimate", "coluna %1: método desconhecido %2 (karner ou adaptado)")),
                {header[problem.at], guillemets(fields[problem.at])});
    case RowProblem::Kind::Whole: {
        // The reason is worded first, with the limit that applied to this cell carried in
        // `problem.max`, and the column's name is then put in front.
        const std::string whole = wholeProblemText(problem.whole, fields[problem.at], problem.max, language);
        return english
            ? "column " + header[problem.at] + ": " + whole
            : language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "coluna %1: %2")), {header[problem.at], whole});
    }
    }
    return {};
}

} // namespace estimate
