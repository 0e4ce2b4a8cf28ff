// SPDX-License-Identifier: GPL-3.0-or-later
#include "range/threepoint.h"

#include "csv/csv.h"
#include "estimate/spread.h"

#include "estimate/inventory.h"
#include "language/language.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace range {

namespace {

// Checks three-point inputs and reads the typed number of draws and seed, wording each refusal as
// a translated sentence. An empty text means no problem, so threePointProblem can run its checks
// in turn and return the first text that is not empty. Typed text passes through wholeNumber
// first, and readDraws then asks drawsProblem about the range, so both accept the same numbers.
// The name functions supply the part of a sentence that says which input is wrong.
std::string translated(const char *text)
{
    return language::translate("range", text);
}

// Digits only: a sign, a point or an exponent is not a whole number as these take it.
std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    // all_of is true for an empty text, so emptiness needs a test of its own.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number above 2^64 - 1 comes back as an error rather than wrapped, so 18446744073709551616
    // is refused while one less is read.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string drawsProblem(std::uint64_t draws)
{
    if (draws >= 1 && draws <= estimate::mostDraws)
        return {};
    return language::arg(translated(UCP_TRANSLATE_NOOP(
                             "range", "\"%1\" não vale como número de sorteios: informe um número inteiro de 1 a %2.")),
                         {std::to_string(draws), std::to_string(estimate::mostDraws)});
}

std::string ratingName(std::size_t factor)
{
    // One index runs through the environmental factors and then the technical ones, so with eight
    // environmental factors 8 is the first technical one. The index isn't checked against the end
    // of the second list.
    const estimate::Factor &named = factor < estimate::environmentalFactors.size()
        ? estimate::environmentalFactors[factor]
        : estimate::technicalFactors[factor - estimate::environmentalFactors.size()];
    return language::arg(translated(UCP_TRANSLATE_NOOP("range", "a nota de %1")), {estimate::codeOf(named)});
}

std::string actorCountName(std::size_t row)
{
    // The table is a compile-time constant and holds the untranslated texts; the lookup happens on
    // each call. The row must be 0 to 2, in the order of inputs.actors.
    static constexpr const char *names[] = {
        UCP_TRANSLATE_NOOP("range", "a contagem de atores simples"),
        UCP_TRANSLATE_NOOP("range", "a contagem de atores médios"),
        UCP_TRANSLATE_NOOP("range", "a contagem de atores complexos"),
    };
    return translated(names[row]);
}

std::string useCaseCountName(std::size_t row)
{
    // Same rule as for the actors: row 0 to 2, in the order of inputs.useCases.
    static constexpr const char *names[] = {
        UCP_TRANSLATE_NOOP("range", "a contagem de casos de uso simples"),
        UCP_TRANSLATE_NOOP("range", "a contagem de casos de uso médios"),
        UCP_TRANSLATE_NOOP("range", "a contagem de casos de uso complexos"),
    };
    return translated(names[row]);
}

std::string threePointProblem(const estimate::Inputs &inputs, const estimate::Inventory &inventory,
                              const estimate::ThreePoint &threePoint)
{
    for (std::size_t factor = 0; factor < threePoint.ratings.size(); ++factor)
        if (const auto &spread = threePoint.ratings[factor]) {
            // The likely value is the plain rating from the inputs, as a spread is checked here
            // through its least and most alone. The split of the index must match the one in
            // ratingName, or the sentence would name a different factor from the one tested.
            const std::int32_t likely = factor < inputs.environmental.size()
                ? inputs.environmental[factor]
                : inputs.technical[factor - inputs.environmental.size()];
            if (std::string problem = estimate::spreadProblem(ratingName(factor), spread->least, likely, spread->most,
                                                              0, estimate::maxRating);
                !problem.empty())
                return problem;
        }
    // While the list holds items its totals are the counts, and the typed rows wait unused.
    if (inventory.empty())
        for (std::size_t row = 0; row < 3; ++row) {
            // A row without a spread yields an empty text, the same as a row that passes.
            const auto check
                = [&](const std::optional<estimate::Spread> &spread, std::int32_t likely, const std::string &name) {
                      return spread
                          ? estimate::spreadProblem(name, spread->least, likely, spread->most, 0, estimate::maxCount)
                          : std::string();
                  };
            if (std::string problem = check(threePoint.actorCounts[row], inputs.actors[row], actorCountName(row));
                !problem.empty())
                return problem;
            // Rows are taken in pairs, so a problem in the first use case row is reported before
            // one in the second actor row.
            if (std::string problem = check(threePoint.useCaseCounts[row], inputs.useCases[row], useCaseCountName(row));
                !problem.empty())
                return problem;
        }
    // Stands outside the test for an empty list, since without use cases the loop does nothing.
    for (const estimate::UseCase &useCase : inventory.useCases)
        if (std::string problem = estimate::useCaseSpreadProblem(useCase); !problem.empty())
            return problem;
    // The draws come last, and their text, empty or not, is the result once everything else has
    // passed.
    return drawsProblem(threePoint.draws);
}

WholeReading readDraws(std::string_view text)
{
    const std::string_view typed = csv::trimmedText(text);
    const std::optional<std::uint64_t> value = wholeNumber(typed);
    // The text drawsProblem returns is dropped. The refusal below quotes what was typed, which
    // also works when there is no number to quote, as with 1e4 or a value too long for 64 bits.
    if (value && drawsProblem(*value).empty())
        return {value, {}};
    return {
        std::nullopt,
        language::arg(translated(UCP_TRANSLATE_NOOP(
                          "range", "\"%1\" não vale como número de sorteios: informe um número inteiro de 1 a %2.")),
                      {std::string(typed), std::to_string(estimate::mostDraws)})};
}

WholeReading readSeed(std::string_view text)
{
    const std::string_view typed = csv::trimmedText(text);
    // Every 64-bit value is a seed, 0 included, so a successful reading needs no range check.
    if (const std::optional<std::uint64_t> value = wholeNumber(typed))
        return {value, {}};
    return {std::nullopt,
            language::arg(translated(UCP_TRANSLATE_NOOP(
                              "range", "\"%1\" não vale como semente: informe um número inteiro de 0 a %2.")),
                          {std::string(typed), std::to_string(std::numeric_limits<std::uint64_t>::max())})};
}

} // namespace range
