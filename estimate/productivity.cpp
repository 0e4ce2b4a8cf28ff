// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/productivity.h"

namespace estimate {

namespace {

// Schneider and Winters' thresholds.
constexpr std::size_t firstNegatedFactor = 6; // F7
// Both comparisons with this rating are strict, so a factor rated 3 does not count, whichever side
// it belongs to.
constexpr std::int32_t neutralRating = 3;
// Both limits are inclusive: 0 to 2 factors keep the usual hours, 3 and 4 take the longer ones,
// and 5 to 8 give no hours.
constexpr int mostForUsualHours = 2;
constexpr int mostForLongerHours = 4;
constexpr std::int32_t longerHoursPerPoint = 28;

} // namespace

const char *const productivityRule = UCP_TRANSLATE_NOOP(
    "estimate",
    "Regra de Schneider e Winters: contam-se F1 a F6 com nota abaixo de 3 e F7 e F8 com nota acima de 3; "
    "até 2 fatores, 20 horas por ponto; 3 ou 4, 28 horas por ponto; 5 ou mais, repensar o projeto antes de "
    "estimar.");

bool weighsAgainst(std::size_t environmentalIndex, std::int32_t rating)
{
    // The index counts from 0: index 5 is F6 and weighs against the team at a rating of 2, while
    // index 6 is F7 and does so at 4.
    return environmentalIndex < firstNegatedFactor ? rating < neutralRating : rating > neutralRating;
}

Productivity productivity(const EnvironmentalRatings &ratings)
{
    Productivity result;
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        result.against[i] = weighsAgainst(i, ratings[i]);
        result.count += result.against[i] ? 1 : 0;
    }
    // Above the second limit hoursPerPoint is left empty, which the sentence and the suggested
    // effort read as "rethink the project first". Ratings of 2, 2, 3, 3, 3, 3, 4, 3 count F1, F2
    // and F7, so 3 factors and 28 hours.
    if (result.count <= mostForUsualHours)
        result.hoursPerPoint = hoursPerPoint;
    else if (result.count <= mostForLongerHours)
        result.hoursPerPoint = longerHoursPerPoint;
    return result;
}

namespace {

// Kept translated: a batch writes the sentence for every project.
const std::string &kept(const char *text)
{
    return language::translateKept("estimate", text);
}

} // namespace

std::string productivitySentence(const Productivity &productivity, Reader reader)
{
    const std::string count = numbers::integerText(productivity.count);
    // Chooses between whole sentences, as noun and adjective both change in Portuguese. Zero takes
    // the plural.
    const bool one = productivity.count == 1;
    // Must come first: the code below dereferences the hours.
    if (!productivity.hoursPerPoint)
        return language::arg(
            one ? kept(UCP_TRANSLATE_NOOP(
                "estimate", "%1 fator ambiental contra a equipe: sugere repensar o projeto antes de estimar."))
                : kept(UCP_TRANSLATE_NOOP(
                    "estimate", "%1 fatores ambientais contra a equipe: sugere repensar o projeto antes de estimar.")),
            {count});
    const std::string hours = numbers::integerText(*productivity.hoursPerPoint);
    // The remark about the window's own hours is for the user only; a document's reader falls
    // through to the plain sentence, which has the same numbers.
    if (*productivity.hoursPerPoint == hoursPerPoint && reader == Reader::User)
        return language::arg(
            one ? kept(UCP_TRANSLATE_NOOP("estimate",
                                          "%1 fator ambiental contra a equipe: sugere %2 horas por ponto, as mesmas da "
                                          "janela."))
                : kept(UCP_TRANSLATE_NOOP("estimate",
                                          "%1 fatores ambientais contra a equipe: sugere %2 horas por ponto, "
                                          "as mesmas da janela.")),
            {count, hours});
    return language::arg(
        one ? kept(UCP_TRANSLATE_NOOP("estimate", "%1 fator ambiental contra a equipe: sugere %2 horas por ponto."))
            : kept(UCP_TRANSLATE_NOOP("estimate", "%1 fatores ambientais contra a equipe: sugere %2 horas por ponto.")),
        {count, hours});
}

std::string productivityLines(const Productivity &productivity, std::string_view ptucText, char32_t separator)
{
    // The sentence is asked for with the default reader, the user, so at the usual hours these
    // lines mention the window.
    std::string lines = language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Produtividade (Schneider e Winters): %1")),
                                      {productivitySentence(productivity)})
        + '\n';
    if (const auto suggested = suggestedEffort(productivity, ptucText, separator))
        lines += language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Esforço sugerido (h): %1")), {*suggested}) + '\n';
    return lines;
}

std::optional<std::string> suggestedEffort(const Productivity &productivity, std::string_view ptucText,
                                           char32_t separator)
{
    // None while the PTUC does not read: the window cannot compute from it either until calculated again.
    const std::optional<long double> ptuc = numbers::shownValue(ptucText, separator);
    // Either one missing gives no effort, and productivityLines then leaves its second line out.
    if (!productivity.hoursPerPoint || !ptuc)
        return std::nullopt;
    // The product starts from the PTUC as shown, not from an unrounded one, so a reader can check
    // it by hand: a shown 100 at 28 hours a point is 2800.
    return numbers::decimalText(*ptuc * *productivity.hoursPerPoint, separator);
}

} // namespace estimate
