// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A project's inputs as a batch file's columns hold them, one project a row: counts
// 0 to 1000 and ratings 0 to 5 as whole numbers (refused, not clamped, outside the
// window's ranges), and the method by name. The command line's batch mode and a
// team's history in the batch's columns (calibration/csvhistory.h) read them through
// this one reader, so a row gives both the same inputs and the same PTUC.
//
// Problems come as values; the command line words them in English (the texts
// below, which its tests hold byte for byte), the history in the user's language.

#include "csv/csv.h"
#include "estimate/estimate.h"
#include "language/language.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

// What is wrong with a value typed for a count or rating.
enum class WholeProblem {
    None,
    Missing, // blank
    NotWhole, // not digits, with an optional sign
    Outside, // beyond 0 to max
};

// Reads `text` (spaces around the digits allowed) into `value`, a whole number from
// 0 to `max`; `value` is unchanged on a problem.
WholeProblem readWholeNumber(std::string_view text, std::int32_t max, std::int32_t &value);
// The language a problem is worded in: English, the command line's own words,
// never translated; or Portuguese, the window's and the history's source, which
// comes in the user's language when a catalogue is installed (so English under
// the English one, Portuguese with none or under the command line's Portuguese).
// A command line that speaks Portuguese asks for language::Language::Portuguese.

// The problem: "\"x\" is not a whole number (0 to 5)", "«x» não é um número inteiro (de 0 a 5)".
std::string wholeProblemText(WholeProblem problem, std::string_view text, std::int32_t max,
                             language::Language language);

// What keeps a CSV line from splitting, naming the column: csv::split's English
// words, or "coluna 3: as aspas abertas não se fecham na linha".
std::string splitProblemText(const csv::SplitError &error, language::Language language);

// What is wrong with a value typed for a count or rating, in English, or an empty
// string; on success `value` holds it.
std::string readWhole(std::string_view text, std::int32_t max, std::int32_t &value);

// "karner", "adaptado" or "adapted", in any case; nothing for another name.
std::optional<Method> methodNamed(std::string_view name);
std::string methodError(std::string_view name);

// Where a project of the command line's table comes from, in the user's language,
// with its line break: "Arquivo loja.ucp", "Projeto Loja (linha 3)", "Projeto da linha 3".
std::string projectHeading(bool fromFile, bool hasProject, std::string_view project, std::size_t line);
// A scenario's, after its file's: "Cenário equipe experiente (loja.ucp)".
std::string scenarioHeading(std::string_view name, std::string_view file);

// "1 value", "2 values": a count and its noun, singular for exactly one.
std::string counted(std::size_t count, std::string_view singular, std::string_view plural);

// Text quoted for a message: at most 40 characters, then "...".
std::string quoted(std::string_view text);

// What keeps a header from naming batch columns.
struct HeaderProblem {
    enum class Kind { None, NoName, Unknown, Twice };
    Kind kind = Kind::None;
    std::size_t column = 0; // from 1
    std::string name; // as the header writes it, trimmed
    std::string meant; // Unknown: the known column it most likely misspells, if one
    explicit operator bool() const { return kind != Kind::None; }
};

// What keeps a row from giving a project's inputs.
struct RowProblem {
    enum class Kind { None, MissingValues, ExtraValues, UnknownMethod, Whole };
    Kind kind = Kind::None;
    std::size_t at = 0; // the column's position, from 0 (UnknownMethod, Whole)
    WholeProblem whole = WholeProblem::None;
    std::int32_t max = 0; // Whole: the largest value allowed
    explicit operator bool() const { return kind != Kind::None; }
};

// The inputs a batch file's columns hold, and how the file's header names them.
// "project" is a name echoed in the results; every other column is optional and
// counts as 0 (Karner for the method) when missing.
class BatchColumns
{
public:
    // The column names, in their documented order: project, method, actors-1..3,
    // use-cases-1..3, F1..F8, T01..T13.
    static const std::vector<std::string> &names();
    // The index in names() of a column a header names, case and accents aside;
    // "projeto" and "metodo" (or "método") are project and method.
    static std::optional<std::size_t> columnNamed(std::string_view name);

    // Reads a header row; returns what is wrong with it (an unknown or repeated
    // column, naming it), in English, or an empty string.
    std::string readHeader(const std::vector<std::string> &fields);
    // The same, with the problem as a value. Columns named in `extra` (lowered) are
    // known too: readRow passes over them, extraAt says where they stand.
    HeaderProblem readHeaderColumns(const std::vector<std::string> &fields,
                                    const std::vector<std::string_view> &extra = {});
    // The header's position of the extra column `extra[index]`, if it names it.
    std::optional<std::size_t> extraAt(std::size_t index) const;
    bool hasProject() const { return projectAt.has_value(); }
    std::optional<std::size_t> projectPosition() const { return projectAt; }
    // Whether the header names at least one input column (method, a count, a rating).
    bool hasInputs() const;
    // Whether the header names every environmental rating, F1 to F8.
    bool hasAllEnvironmental() const;
    // The count and rating columns the header leaves out, each run of a group as a
    // range ("actors-2, F1 to F8"; `to` is the word between a range's ends), or an
    // empty string when it names them all.
    std::string missingInputs(std::string_view to = " to ") const;
    std::size_t size() const { return kinds.size(); }
    // A column's name as the header writes it, from its position.
    const std::string &headerName(std::size_t at) const { return header[at]; }

    // Reads a row into `inputs` and `project` (a view into `fields`); returns what
    // is wrong with it (naming the column), in English, or an empty string.
    std::string readRow(const std::vector<std::string> &fields, Inputs &inputs, std::string_view &project) const;
    // The same, with the problem as a value.
    RowProblem readRowInputs(const std::vector<std::string> &fields, Inputs &inputs, std::string_view &project) const;

    // A problem worded; in English, as readHeader and readRow give it.
    static std::string headerProblemText(const HeaderProblem &problem, language::Language language);
    std::string rowProblemText(const RowProblem &problem, const std::vector<std::string> &fields,
                               language::Language language) const;

private:
    std::vector<int> kinds; // by position: an index into names(), or an extra column
    std::vector<std::string> header; // as the file writes them
    std::optional<std::size_t> projectAt;
    std::vector<std::optional<std::size_t>> extras; // by index into `extra`: the position
};

} // namespace estimate
