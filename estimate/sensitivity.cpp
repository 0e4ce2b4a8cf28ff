// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/sensitivity.h"

#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "language/language.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace estimate {

namespace {

// Works out how far the effort and the PTUC move when one input of an estimate changes, and words
// the outcome for tables. sensitivity() computes the base first, then builds one lever at a time
// from a copy of the inputs and recomputes it through resultOf(), the route the base took, so a
// difference comes from the change alone. Ratings come first, then count rows, the method and the
// rate sources; a stable sort ranks them, so this order settles ties. The text functions take a
// finished lever, and the jump ones also the base result it was measured against.
constexpr std::size_t countRows = 6;
// Ratings are numbered as one run, environmental first and technical after; ratingOf() and
// factorCode() split it at the same place, so the two must change together.
constexpr std::size_t ratingCount = std::tuple_size_v<EnvironmentalRatings> + std::tuple_size_v<TechnicalRatings>;

// "UAW simple", "UUC complex": the count rows' part of the keys.
constexpr std::array<const char *, countRows> rowKeys {"UAW simple", "UAW average", "UAW complex",
                                                       "UUC simple", "UUC average", "UUC complex"};

// In the order of rowKeys and countOf(): three actor rows, then three use case rows. Only marked
// for translation here; leverName() translates them when they are shown.
constexpr std::array<const char *, countRows> rowNames {
    UCP_TRANSLATE_NOOP("estimate", "Atores simples"),      UCP_TRANSLATE_NOOP("estimate", "Atores médios"),
    UCP_TRANSLATE_NOOP("estimate", "Atores complexos"),    UCP_TRANSLATE_NOOP("estimate", "Casos de uso simples"),
    UCP_TRANSLATE_NOOP("estimate", "Casos de uso médios"), UCP_TRANSLATE_NOOP("estimate", "Casos de uso complexos"),
};

// The reference points into the `inputs` passed, so writing through it changes that copy. With
// eight environmental ratings, factor 8 is technical[0].
std::int32_t &ratingOf(Inputs &inputs, std::size_t factor)
{
    return factor < inputs.environmental.size() ? inputs.environmental[factor]
                                                : inputs.technical[factor - inputs.environmental.size()];
}

std::string_view factorCode(std::size_t factor)
{
    return factor < environmentalFactors.size() ? codeOf(environmentalFactors[factor])
                                                : codeOf(technicalFactors[factor - environmentalFactors.size()]);
}

// Rows 3 to 5 are the use cases: row 4 is useCases[1].
std::int32_t &countOf(Inputs &inputs, std::size_t row)
{
    return row < 3 ? inputs.actors[row] : inputs.useCases[row - 3];
}

// The reading twin of countOf(), for the base inputs, which are const.
std::int32_t countIn(const Inputs &inputs, std::size_t row)
{
    return row < 3 ? inputs.actors[row] : inputs.useCases[row - 3];
}

// A tenth of the count, rounded to the nearest, or 1 where that is more.
std::int64_t stepOf(std::int64_t count)
{
    // Adding 5 before the division rounds halves up: 14 gives 1 and 15 gives 2. A count of 0 gives
    // 0, which the floor of 1 turns into a step that still moves it.
    return std::max<std::int64_t>(1, (count + 5) / 10);
}

// The base and each lever go through here, so that their figures can be subtracted from one
// another.
LeverResult resultOf(const Inputs &inputs, const EffortPlan &plan, char32_t separator)
{
    LeverResult result;
    const Sheet sheet = calculated(inputs, separator);
    result.ptucText = sheet.shown(Field::Ptuc);
    // Read back from the shown text, not taken from the calculation, so that the effort rests on
    // the digits the user sees; the separator must be the one the sheet was written with.
    result.ptuc = numbers::readDecimal(result.ptucText, separator);
    result.schneiderWinters = productivity(inputs.environmental).hoursPerPoint;
    const PlanHeadline headline = planHeadline(result.ptuc, plan, result.schneiderWinters);
    result.rate = headline.rate;
    // Without a rate the hours stay none instead of 0, which would pass for a real effort.
    if (headline.rate)
        result.hours = headline.figures.hours;
    return result;
}

} // namespace

Sensitivity sensitivity(const Inputs &inputs, const EffortPlan &plan, const Inventory *list, char32_t separator)
{
    Sensitivity out;
    out.base = resultOf(inputs, plan, separator);
    // Expects lever.inputs in its final state and out.base already computed; it takes the rate
    // source from `leverPlan`, which differs from the base's plan for the rate levers alone.
    const auto add = [&](Lever lever, const EffortPlan &leverPlan) {
        lever.method = lever.inputs.method;
        lever.rate = leverPlan.rate;
        lever.result = resultOf(lever.inputs, leverPlan, separator);
        lever.deltaPtuc = lever.result.ptuc - out.base.ptuc;
        if (lever.result.hours && out.base.hours)
            lever.deltaHours = *lever.result.hours - *out.base.hours;
        // Compares optionals, so going from a number to none, or back, counts as a jump too.
        lever.schneiderWintersJump = lever.result.schneiderWinters != out.base.schneiderWinters;
        out.levers.push_back(std::move(lever));
    };

    for (std::size_t factor = 0; factor < ratingCount; ++factor) {
        // Up before down, which is the order two equal moves keep after the stable sort.
        for (const int step : {+1, -1}) {
            Lever lever;
            lever.kind = LeverKind::Rating;
            lever.index = factor;
            lever.inputs = inputs;
            std::int32_t &rating = ratingOf(lever.inputs, factor);
            lever.from = rating;
            // At either end the clamp gives the old value back: a rating of 0 has no step down,
            // and the lever is skipped instead of listed with no change.
            lever.to = std::clamp<std::int64_t>(std::int64_t(rating) + step, 0, maxRating);
            if (lever.to == lever.from)
                continue;
            rating = std::int32_t(lever.to);
            lever.key = std::string(factorCode(factor)) + (step > 0 ? "+1" : "-1");
            add(std::move(lever), plan);
        }
    }

    // With a list the counts are its totals, which may pass a typed count's bound.
    const bool fromList = list && !list->empty();
    ClassTotals actorTotals {}, useCaseTotals {};
    if (fromList) {
        actorTotals = totals(list->actors);
        useCaseTotals = totals(list->useCases);
    }
    for (std::size_t row = 0; row < countRows; ++row) {
        // Held in 64 bits, since a list's total may be larger than a typed count.
        const std::int64_t count
            = fromList ? (row < 3 ? actorTotals[row] : useCaseTotals[row - 3]) : std::int64_t(countIn(inputs, row));
        // Half of the 64-bit maximum leaves room for a further step to be added to a total.
        const std::int64_t most = fromList ? std::numeric_limits<std::int64_t>::max() / 2 : maxCount;
        for (const int sign : {+1, -1}) {
            Lever lever;
            lever.kind = LeverKind::Count;
            lever.index = row;
            lever.fromList = fromList;
            lever.from = count;
            // The upper bound is never below the count itself, so a step up cannot lower it. A
            // count of 12 moves to 13 and 11; a count of 0 has no lever down.
            lever.to = std::clamp<std::int64_t>(count + sign * stepOf(count), 0, std::max(most, count));
            if (lever.to == lever.from)
                continue;
            lever.inputs = inputs;
            if (fromList) {
                // A fresh copy for each lever, as only one class may differ from the list's
                // totals; row % 3 is the class's place within its own kind.
                ClassTotals changed = row < 3 ? actorTotals : useCaseTotals;
                changed[row % 3] = lever.to;
                (row < 3 ? lever.inputs.actors : lever.inputs.useCases) = countsOf(changed);
            } else {
                countOf(lever.inputs, row) = std::int32_t(lever.to);
            }
            // The suffix stays "+10%" or "-10%" even where the step is 1, so the key does not
            // depend on the count.
            lever.key = std::string(rowKeys[row]) + (sign > 0 ? "+10%" : "-10%");
            add(std::move(lever), plan);
        }
    }

    {
        Lever lever;
        lever.kind = LeverKind::Method;
        lever.key = "method";
        lever.inputs = inputs;
        lever.inputs.method = inputs.method == Method::Karner ? Method::Adaptado : Method::Karner;
        add(std::move(lever), plan);
    }

    // The plan's own source is the base already. The calibrated and typed sources are offered only
    // when the plan holds the figure they need.
    for (const RateSource source :
         {RateSource::Window, RateSource::SchneiderWinters, RateSource::Calibrated, RateSource::Typed}) {
        if (source == plan.rate || (source == RateSource::Calibrated && !plan.calibration)
            || (source == RateSource::Typed && !plan.typedRate))
            continue;
        Lever lever;
        lever.kind = LeverKind::Rate;
        lever.key = std::string("rate=") + rateSourceKey(source);
        lever.inputs = inputs;
        // Only the source changes, so the PTUC is the base's and the whole move is in the hours.
        EffortPlan changed = plan;
        changed.rate = source;
        add(std::move(lever), changed);
    }

    // Levers with a change in hours go before those without, whatever their size; within each
    // group the absolute value ranks them, so a large saving stands beside a large increase.
    std::stable_sort(out.levers.begin(), out.levers.end(), [](const Lever &a, const Lever &b) {
        if (a.deltaHours.has_value() != b.deltaHours.has_value())
            return a.deltaHours.has_value();
        if (a.deltaHours)
            return std::fabs(*a.deltaHours) > std::fabs(*b.deltaHours);
        return std::fabs(a.deltaPtuc) > std::fabs(b.deltaPtuc);
    });
    return out;
}

std::string leverName(const Lever &lever)
{
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    switch (lever.kind) {
    case LeverKind::Rating:
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 de %2 para %3")),
                             {std::string(factorCode(lever.index)), number(lever.from), number(lever.to)});
    case LeverKind::Count:
        return language::arg(lever.fromList ? translated(UCP_TRANSLATE_NOOP("estimate", "%1 na lista: de %2 para %3"))
                                            : translated(UCP_TRANSLATE_NOOP("estimate", "%1: de %2 para %3")),
                             {translated(rowNames[lever.index]), number(lever.from), number(lever.to)});
    case LeverKind::Method:
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Método: %1")),
                             {methodWithWeights(lever.method)});
    case LeverKind::Rate:
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Taxa: %1")), {rateSourceName(lever.rate)});
    }
    // Reached only by a value outside the four kinds.
    return lever.key;
}

// The sign is decided on the rounded text, not on the number, so a small gain that rounds to "0"
// is not shown as "+0".
std::string signedHoursText(long double delta, char32_t separator)
{
    const std::string text = hoursText(delta, separator);
    return text.front() == '-' || text == "0" ? text : "+" + text;
}

std::string signedPointsText(long double delta, char32_t separator)
{
    const std::string text = numbers::decimalText(delta, separator);
    return text.front() == '-' || text == "0" ? text : "+" + text;
}

// A side with no suggested rate reads "repensar o projeto" in place of its hours.
std::string jumpText(const Lever &lever, const LeverResult &base)
{
    if (!lever.schneiderWintersJump)
        return {};
    const auto hours = [](const std::optional<std::int32_t> &rate) {
        return rate
            ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 h por ponto")), {numbers::integerText(*rate)})
            : translated(UCP_TRANSLATE_NOOP("estimate", "repensar o projeto"));
    };
    return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "Schneider e Winters: de %1 para %2")),
                         {hours(base.schneiderWinters), hours(lever.result.schneiderWinters)});
}

// With a number on both sides the unit is said once, at the end. If one side has none, each side
// needs its own wording, as there is no unit to share.
std::string jumpRates(const Lever &lever, const LeverResult &base)
{
    if (!lever.schneiderWintersJump)
        return {};
    const std::optional<std::int32_t> &from = base.schneiderWinters;
    const std::optional<std::int32_t> &to = lever.result.schneiderWinters;
    if (from && to)
        return language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "de %1 para %2 h por ponto")),
                             {numbers::integerText(*from), numbers::integerText(*to)});
    return language::arg(
        translated(UCP_TRANSLATE_NOOP("estimate", "de %1 para %2")),
        {from ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 h por ponto")),
                              {numbers::integerText(*from)})
              : translated(UCP_TRANSLATE_NOOP("estimate", "repensar o projeto")),
         to ? language::arg(translated(UCP_TRANSLATE_NOOP("estimate", "%1 h por ponto")), {numbers::integerText(*to)})
            : translated(UCP_TRANSLATE_NOOP("estimate", "repensar o projeto"))});
}

} // namespace estimate
