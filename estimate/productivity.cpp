#include "estimate/productivity.h"

namespace estimate {

namespace {

// Schneider and Winters' thresholds.
constexpr std::size_t firstNegatedFactor = 6; // F7
constexpr std::int32_t neutralRating = 3;
constexpr int mostForUsualHours = 2;
constexpr int mostForLongerHours = 4;
constexpr std::int32_t longerHoursPerPoint = 28;

} // namespace

const char *const productivityRule
    = "Regra de Schneider e Winters: contam-se F1 a F6 com nota abaixo de 3 e F7 e F8 com nota acima de 3; "
      "até 2 fatores, 20 horas por ponto; 3 ou 4, 28 horas por ponto; 5 ou mais, repensar o projeto antes de "
      "estimar.";

bool weighsAgainst(std::size_t environmentalIndex, std::int32_t rating)
{
    return environmentalIndex < firstNegatedFactor ? rating < neutralRating : rating > neutralRating;
}

Productivity productivity(const EnvironmentalRatings &ratings)
{
    Productivity result;
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        result.against[i] = weighsAgainst(i, ratings[i]);
        result.count += result.against[i] ? 1 : 0;
    }
    if (result.count <= mostForUsualHours)
        result.hoursPerPoint = hoursPerPoint;
    else if (result.count <= mostForLongerHours)
        result.hoursPerPoint = longerHoursPerPoint;
    return result;
}

std::string productivitySentence(const Productivity &productivity)
{
    const std::string count = numbers::integerText(productivity.count);
    std::string sentence = productivity.count == 1 ? count + " fator ambiental contra a equipe: "
                                                   : count + " fatores ambientais contra a equipe: ";
    if (!productivity.hoursPerPoint)
        return sentence + "sugere repensar o projeto antes de estimar.";
    sentence += "sugere " + numbers::integerText(*productivity.hoursPerPoint) + " horas por ponto";
    return sentence + (*productivity.hoursPerPoint == hoursPerPoint ? ", as mesmas da janela." : ".");
}

std::optional<std::string> suggestedEffort(const Productivity &productivity, std::string_view ptucText,
                                           char32_t separator)
{
    if (!productivity.hoursPerPoint || ptucText.empty())
        return std::nullopt;
    try {
        return numbers::decimalText(numbers::readDecimal(ptucText, separator) * *productivity.hoursPerPoint, separator);
    } catch (const numbers::EConvertError &) {
        // The window cannot compute from this text either until PTUC is computed again.
        return std::nullopt;
    }
}

} // namespace estimate
