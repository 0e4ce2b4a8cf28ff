// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A range as the window, the report and the command line say it, in the user's
// language: where it comes from, its percentiles, and a warning when it rests on
// few projects. All of them read the hours through hoursAtPercent, so they show
// the same figures.

#include "estimate/effort.h"
#include "range/range.h"

#include <string>
#include <string_view>
#include <vector>

namespace range {

// The hours at a whole per cent, 1 to 99.
long double hoursAtPercent(const EffortRange &range, int percent);

// "P80"
std::string percentileLabel(int percent);

// "histórico de 8 projetos da equipe", "cone de incerteza da literatura, no
// estágio requisitos completos", "entradas de três pontos, 10000 sorteios".
std::string sourceText(const EffortRange &range);

// "Os percentis extremos se apoiam em só 8 projetos." below fewProjects, else empty.
std::string fewProjectsNote(const EffortRange &range);

// A percentile's figures as the window, the report and the command line show
// them: hours whole, person-days to one place, money (empty without a cost).
struct PercentileRow {
    int percent = 0;
    std::string hours;
    std::string days;
    std::string money;
};
std::vector<PercentileRow> percentileRows(const EffortRange &range, const std::vector<int> &percentiles,
                                          const estimate::Workload &workload, char32_t separator,
                                          std::string_view defaultCurrency = {});

// "P50 6300 h · P80 8960 h": the report's headline and the clipboard's.
std::string headlinePercentiles(const EffortRange &range, char32_t separator);

// The chance text of `chance` (0 to 1) in per cent to one place: "62,5 %".
std::string chanceText(long double chance, char32_t separator);

// The command line's table lines, each ending in a line break: the source, then
// a line a percentile with its hours, person-days and money, then the note.
std::string rangeLines(const EffortRange &range, const std::vector<int> &percentiles,
                       const estimate::Workload &workload, char32_t separator, std::string_view defaultCurrency = {});

// "Faixa de esforço: nenhuma (...)": asked for, with no source to give it.
std::string noRangeLine();

} // namespace range
