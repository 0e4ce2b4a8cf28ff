// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A team's finished projects, read from a CSV file in one of the layouts teams
// keep them in, recognised by the header:
//   - the command line's batch columns (project, method, actors-1..3, use-cases-1..3,
//     F1..F8, T01..T13) plus actual-hours: each PTUC computed as the batch does;
//   - project, ptuc, actual-hours;
//   - the public UCP benchmark data set (Project_No;Simple Actors;...;UAW;...;UUCW;
//     TCF;ECF;Real_P20;Real_Effort_Person_Hours;...), where
//     PTUC = (UAW + UUCW) x TCF x ECF.
// Names are read case and accents aside, and a Portuguese team's words stand for
// the English ones: projeto for project, horas reais for actual-hours (and, in the
// batch's columns, método for method).
// In the batch's columns, a column left out counts as 0 (Karner for the method),
// as the batch counts it, and is named in a warning; each project's method is
// known there, and unknown in the other two layouts; Schneider and Winters' rate
// is known only when the header names F1 to F8. Another column is refused, as the
// batch refuses it: a misspelt rating would otherwise count as 0 unseen.
// Fields are split by "," or ";", may be quoted, and numbers may use "." or ","
// as their decimal separator; one that reads two ways ("2,000": numbers::twoReadings)
// refuses the file with its line and column. A row without a usable PTUC or effort is left out
// and reported by its line; the others are used.

#include "calibration/calibration.h"
#include "csv/csv.h"
#include "language/language.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calibration {

enum class Layout {
    BatchColumns, // the batch's inputs plus actual-hours
    PtucAndHours, // project, ptuc, actual-hours
    UcpBenchmark, // the public benchmark data set's columns
};

// "colunas do modo em lote com actual-hours", "project, ptuc e actual-hours", "base
// pública de projetos UCP", in the user's language; folderLayoutName for a folder of
// estimates.
std::string layoutName(Layout layout);
std::string folderLayoutName();

// The layout a header's fields name, if a history's.
std::optional<Layout> layoutOf(const std::vector<std::string> &fields);

// A PTUC or an effort outside these bounds is a slip, not a project, and would
// take the figures past what arithmetic can hold.
inline constexpr long double leastAmount = 1e-6L;
inline constexpr long double mostAmount = 1e12L;

// A history larger than this is refused rather than held in memory: at about 112
// bytes a project, the limit keeps a reading under a few hundred MB.
inline constexpr std::size_t mostProjects = 2'000'000;
// Left-out rows kept one by one; past it, only counted.
inline constexpr std::size_t mostLeftOutKept = 1000;

struct LeftOut {
    std::size_t line = 0; // from 1, the header being line 1
    std::string project; // as the row names it, possibly empty
    std::string reason; // in the user's language, without the line: "esforço real negativo: «-3»"
    // The reason as the output words it, when a message words it apart
    // (language::messagesApart: read while language::wordingMessages); else empty.
    std::string outputReason;
};

// The reason in the wording of the moment: `reason` in a message, else the output's.
const std::string &shownReason(const LeftOut &left);
// "linha 4 (Loja): esforço real zero: «0»"; for a folder, the file's name and the
// reason; worded as shownReason.
std::string leftOutText(const LeftOut &left);

// What `word` says again in the output's wording, when messages are worded apart
// and this is one; else empty (then the message's wording serves both).
template <typename Word> std::string inOutput(const Word &word)
{
    if (!language::messagesApart() || !language::wordingMessages())
        return {};
    const language::Messages output(false);
    return word();
}

struct History {
    std::optional<Layout> layout;
    std::vector<Project> projects;
    std::vector<LeftOut> leftOut; // the first mostLeftOutKept
    std::size_t leftOutCount = 0; // all of them
    // What the reader noticed but read past, in the user's language: batch columns left
    // out, which count as 0 as the batch counts them.
    std::vector<std::string> warnings;
    // Set when nothing can be used: an empty file, an unknown header, an
    // unreadable or oversized file. In the user's language, without a final period.
    std::string error;
};

// Reads every line. The actual-hours and PTUC of a used project lie from
// leastAmount to mostAmount.
History readHistory(csv::LineReader &lines);
// The same, handing each used project to `use` as it is read rather than keeping
// it: History::projects stays empty. With History::error set, what `use` was
// given is no history, and the caller drops it.
History readHistory(csv::LineReader &lines, const std::function<void(Project &&)> &use);

// A number as a history writes it: "." or "," as its separator, blanks around
// ignored. None for anything else, including "nan", "inf" and a text that reads
// two ways ("2,000", numbers::twoReadings), which callers name as such.
std::optional<long double> readHistoryNumber(std::string_view text);

} // namespace calibration
