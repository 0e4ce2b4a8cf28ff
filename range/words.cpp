// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/words.h"

#include "estimate/stage.h"
#include "language/language.h"
#include "numbers/numbers.h"
#include "range/history.h"

namespace range {

namespace {

// Turns a range into the texts shown to the user: its source, percentile rows, a headline and the
// command line's table. Hours come from hoursAtPercent; where person-days and money are wanted
// too, they pass through estimate::effortFigures with the workload, and the texts are formatted
// from that one result. Sentences are looked up with their %1 places still open and filled
// afterwards, so the lookup key doesn't change with the figures.
std::string said(const char *text)
{
    return language::translate("range", text);
}

} // namespace

long double hoursAtPercent(const EffortRange &range, int percent)
{
    // The cast comes before the division, as 80 / 100 in integers would be 0 instead of 0.8.
    return range.distribution.hoursAt(static_cast<long double>(percent) / 100);
}

std::string percentileLabel(int percent)
{
    return 'P' + std::to_string(percent);
}

std::string sourceText(const EffortRange &range)
{
    // The source decides which field is read: projects, stage or draws. A new Source without a
    // case here would fall through to the empty text at the end.
    switch (range.source) {
    case Source::History:
        return language::arg(said(UCP_TRANSLATE_NOOP("range", "histórico de %1 projetos da equipe")),
                             {std::to_string(range.projects)});
    case Source::Cone:
        // The stage is kept as a plain int, so it must hold the number of an estimate::Stage
        // value.
        return language::arg(said(UCP_TRANSLATE_NOOP("range", "cone de incerteza da literatura, no estágio %1")),
                             {estimate::stageName(static_cast<estimate::Stage>(range.stage))});
    case Source::ThreePoint:
        return language::arg(said(UCP_TRANSLATE_NOOP("range", "entradas de três pontos, %1 sorteios")),
                             {std::to_string(range.draws)});
    }
    return {};
}

std::string fewProjectsNote(const EffortRange &range)
{
    // The empty text tells rangeLines to leave the line out altogether.
    if (!restsOnFewProjects(range))
        return {};
    return language::arg(said(UCP_TRANSLATE_NOOP("range", "Os percentis extremos se apoiam em só %1 projetos.")),
                         {std::to_string(range.projects)});
}

std::vector<PercentileRow> percentileRows(const EffortRange &range, const std::vector<int> &percentiles,
                                          const estimate::Workload &workload, char32_t separator,
                                          std::string_view defaultCurrency)
{
    std::vector<PercentileRow> rows;
    // Rows follow the order of the percentiles given, and a repeated one gives a repeated row.
    for (const int percent : percentiles) {
        const estimate::EffortFigures figures = estimate::effortFigures(hoursAtPercent(range, percent), workload);
        rows.push_back({percent, estimate::hoursText(figures.hours, separator), estimate::daysText(figures, separator),
                        estimate::costText(figures, workload, separator, defaultCurrency)});
    }
    return rows;
}

std::string headlinePercentiles(const EffortRange &range, char32_t separator)
{
    // These two percentiles are fixed, whatever others the user chose, and they need no workload
    // because no days or money are shown.
    return language::arg(said(UCP_TRANSLATE_NOOP("range", "P50 %1 h · P80 %2 h")),
                         {estimate::hoursText(hoursAtPercent(range, 50), separator),
                          estimate::hoursText(hoursAtPercent(range, 80), separator)});
}

std::string chanceText(long double chance, char32_t separator)
{
    // Scaling comes before rounding so the one decimal belongs to the per cent: 0.625 becomes
    // 62.5, where rounding first would leave 60.
    return numbers::roundedText(chance * 100, 1, separator) + " %";
}

std::string rangeLines(const EffortRange &range, const std::vector<int> &percentiles,
                       const estimate::Workload &workload, char32_t separator, std::string_view defaultCurrency)
{
    std::string lines
        = language::arg(said(UCP_TRANSLATE_NOOP("range", "Faixa de esforço: %1")), {sourceText(range)}) + '\n';
    for (const int percent : percentiles) {
        const estimate::EffortFigures figures = estimate::effortFigures(hoursAtPercent(range, percent), workload);
        std::string line = language::arg(said(UCP_TRANSLATE_NOOP("range", "  %1: %2 h, %3 pessoas-dia")),
                                         {percentileLabel(percent), estimate::hoursText(figures.hours, separator),
                                          estimate::daysText(figures, separator)});
        // Without a cost the comma is left out too, so the line ends cleanly after the
        // person-days.
        if (figures.cost)
            line += ", " + estimate::costText(figures, workload, separator, defaultCurrency);
        lines += line + '\n';
    }
    if (const std::string note = fewProjectsNote(range); !note.empty())
        lines += note + '\n';
    return lines;
}

std::string noRangeLine()
{
    // The line break is added outside the translated sentence, and gives this text the same ending
    // as rangeLines.
    return said(UCP_TRANSLATE_NOOP("range",
                                   "Faixa de esforço: nenhuma (sem histórico com as razões de cada projeto "
                                   "nem estágio do projeto)"))
        + '\n';
}

} // namespace range
