/*
 * Maps the columns of a batch file to the fields of an estimate's inputs and checks each cell on
 * the way. readHeader has to run first: it records which known column stands at each position, and
 * missingInputs and readRow work from that record. Problems travel as strings, where an empty one
 * means success, so a caller can put the file and line in front of them. readRow tries a quick
 * digit reader first and falls back to the full one, which also words the error.
 */
#include "cli/project.h"

#include "csv/csv.h"

#include <algorithm>

namespace cli {

namespace {

using csv::trimmed;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Folds only ASCII letters, so "f1" matches "F1" while bytes outside ASCII have to be identical.
bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Column kinds, as indexes into Columns::names().
constexpr int projectColumn = 0;
constexpr int methodColumn = 1;
// Each start is the one before plus the length of its group: three actor rows from 2, three use
// case rows from 5, then the factors from 8. names() must push its entries in this same order,
// because readHeader stores positions in that list and readRow turns them back into array indexes.
constexpr int firstActor = 2;
constexpr int firstUseCase = 5;
constexpr int firstEnvironmental = 8;
constexpr int firstTechnical = firstEnvironmental + int(estimate::environmentalFactors.size());

// The digits alone of a value that fits ("3", "1000"): what nearly every cell of a
// batch holds, read without trimming or building a message. Anything else gives
// false and goes to readWhole, which reads it the same way or says what is wrong.
bool readPlainWhole(std::string_view text, std::int32_t max, std::int32_t &value)
{
    // Four digits give at most 9999, so the sum below cannot overflow; a longer cell such as
    // "00012" is left to readWhole.
    if (text.empty() || text.size() > 4)
        return false;
    std::int32_t magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    // `value` is written only on success, so a refused cell leaves it as it was.
    if (magnitude > max)
        return false;
    value = magnitude;
    return true;
}

} // namespace

// Only a count of exactly 1 takes the singular; 0 takes the plural.
std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

// Shows at most 40 characters of the text, so that a huge cell cannot flood a message.
std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::string out = "\"";
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut falls before a lead byte
        // and never inside a character. Text of exactly 40 characters runs to its end and gets no
        // "..."; the 41st one stops the loop.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == shown)
            break;
        out += text[i];
    }
    out += i < text.size() ? "...\"" : "\"";
    return out;
}

// Accepts blanks around the number and one leading sign. With a max of 5, " +3 " gives 3, "-0"
// gives 0, and "-1" and "6" are out of range. `value` is set only when the returned message is
// empty.
std::string readWhole(std::string_view text, std::int32_t max, std::int32_t &value)
{
    const std::string_view number = trimmed(text);
    const auto range = [max] { return " (0 to " + std::to_string(max) + ")"; };
    if (number.empty())
        return "missing value" + range();
    std::string_view digits = number;
    const bool negative = digits.front() == '-';
    if (digits.front() == '-' || digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return quoted(text) + " is not a whole number" + range();
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping at the first excess keeps a cell of hundreds of digits from overflowing the
        // 64-bit sum.
        if (magnitude > max)
            break;
    }
    if (magnitude > max || (negative && magnitude != 0))
        return quoted(text) + " is outside 0 to " + std::to_string(max);
    value = std::int32_t(magnitude);
    return {};
}

std::optional<estimate::Method> methodNamed(std::string_view name)
{
    for (const estimate::MethodInfo &info : estimate::methods)
        if (sameName(trimmed(name), info.name))
            return info.method;
    return std::nullopt;
}

std::string methodError(std::string_view name)
{
    return "unknown method " + quoted(name) + " (karner or adaptado)";
}

const std::vector<std::string> &Columns::names()
{
    // Built once, on the first call; the reference returned stays valid for the rest of the
    // program.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list {"project", "method"};
        for (int row = 1; row <= 3; ++row)
            list.push_back("actors-" + std::to_string(row));
        for (int row = 1; row <= 3; ++row)
            list.push_back("use-cases-" + std::to_string(row));
        for (const estimate::Factor &factor : estimate::environmentalFactors)
            list.emplace_back(estimate::codeOf(factor));
        for (const estimate::Factor &factor : estimate::technicalFactors)
            list.emplace_back(estimate::codeOf(factor));
        return list;
    }();
    return all;
}

// Stops at the first bad name, leaving the columns before it recorded, so the object is fit for
// readRow only after an empty result.
std::string Columns::readHeader(const std::vector<std::string> &fields)
{
    kinds.clear();
    header.clear();
    projectAt.reset();
    const std::vector<std::string> &known = names();
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const std::string_view name = trimmed(fields[at]);
        const auto found
            = std::find_if(known.begin(), known.end(), [&](const std::string &k) { return sameName(name, k); });
        const std::string column = "column " + std::to_string(at + 1);
        if (name.empty())
            return column + " has no name";
        if (found == known.end())
            return column + ": unknown column " + quoted(name)
                + " (known: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13)";
        // The position in names() is the column's kind. Comparing kinds rather than spellings
        // makes "F1" and "f1" count as the same column named twice.
        const int kind = int(found - known.begin());
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            return column + ": " + quoted(name) + " is named twice";
        kinds.push_back(kind);
        // Kept as the file spells it, so that readRow's messages name the column the way the user
        // wrote it.
        header.emplace_back(name);
        if (kind == projectColumn)
            projectAt = at;
    }
    return {};
}

// Lists the absent input columns, folding runs: without actors-1 to actors-3 it gives "actors-1 to
// actors-3", and without just the first two, "actors-1, actors-2". The project and method columns
// lie before the first group, so their absence is not reported.
std::string Columns::missingInputs() const
{
    const std::vector<std::string> &known = names();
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
            // A run ends at its group's border, so actors-3 and use-cases-1 never fold into one
            // range though their kinds are adjacent.
            while (last + 1 < groupStarts[group + 1] && !present(last + 1))
                ++last;
            if (!missing.empty())
                missing += ", ";
            missing += known[std::size_t(kind)];
            if (last > kind)
                missing += (last == kind + 1 ? ", " : " to ") + known[std::size_t(last)];
            kind = last + 1;
        }
    }
    return missing;
}

std::string Columns::readRow(const std::vector<std::string> &fields, estimate::Inputs &inputs,
                             std::string_view &project) const
{
    // Equal sizes are what make kinds[at] and header[at] valid for each field below. This return
    // comes before the reset, so `inputs` and `project` still hold what the caller passed in.
    if (fields.size() != kinds.size()) {
        const std::string counts = "the header names " + counted(kinds.size(), "column", "columns") + ", the row holds "
            + counted(fields.size(), "value", "values");
        return (fields.size() < kinds.size() ? "missing value: " : "extra value: ") + counts;
    }
    // The same object may be reused from row to row; the reset keeps one row's values out of the
    // next and leaves columns the header lacks at their defaults.
    inputs = estimate::Inputs {};
    project = {};
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const int kind = kinds[at];
        const std::string &text = fields[at];
        std::string problem;
        if (kind == projectColumn) {
            // A view into `fields`, untrimmed: it is good only until the caller changes or reuses
            // that vector.
            project = text;
            continue;
        }
        if (kind == methodColumn) {
            if (const auto method = methodNamed(text))
                inputs.method = *method;
            else
                problem = methodError(text);
        } else {
            // Picks the target and its limit by range. The tests go upward, so each one relies on
            // the earlier ones having ruled out the lower kinds; kind 6, for instance, is
            // useCases[1].
            std::int32_t *value = nullptr;
            std::int32_t max = estimate::maxCount;
            if (kind < firstUseCase) {
                value = &inputs.actors[std::size_t(kind - firstActor)];
            } else if (kind < firstEnvironmental) {
                value = &inputs.useCases[std::size_t(kind - firstUseCase)];
            } else if (kind < firstTechnical) {
                value = &inputs.environmental[std::size_t(kind - firstEnvironmental)];
                max = estimate::maxRating;
            } else {
                value = &inputs.technical[std::size_t(kind - firstTechnical)];
                max = estimate::maxRating;
            }
            if (!readPlainWhole(text, max, *value))
                problem = readWhole(text, max, *value);
        }
        // Only the first problem of a row is reported, and the cells before it have already been
        // stored in `inputs`.
        if (!problem.empty())
            return "column " + header[at] + ": " + problem;
    }
    return {};
}

} // namespace cli
