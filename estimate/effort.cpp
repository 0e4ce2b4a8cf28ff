// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/effort.h"

#include "estimate/estimate.h"
#include "numbers/numbers.h"

#include <array>
#include <cmath>

namespace estimate {

namespace {

// Turns an hour count into planning figures and the text that shows them. planRate picks the hours
// per point for a plan's source, effortFigures derives days, months and cost from the hours, and
// the text functions round those figures only when they are written. rateLine and effortLines join
// the pieces into whole lines. No state is held here: the decimal separator and default currency
// come in with each call. effortFigures divides without checking, so a workload has to pass
// workloadProblem first.
const char *rateSourceSource(RateSource source)
{
    switch (source) {
    case RateSource::Window:
        return UCP_TRANSLATE_NOOP("estimate", "20 horas por ponto");
    case RateSource::SchneiderWinters:
        return UCP_TRANSLATE_NOOP("estimate", "sugestão de Schneider e Winters");
    case RateSource::Calibrated:
        return UCP_TRANSLATE_NOOP("estimate", "calibrada com projetos concluídos");
    case RateSource::Typed:
        return UCP_TRANSLATE_NOOP("estimate", "informada");
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "";
}

// Hands back a reference, so it relies on translateKept giving a string that outlives the call.
const std::string &kept(const char *text)
{
    return language::translateKept("estimate", text);
}

} // namespace

std::string rateSourceName(RateSource source)
{
    return kept(rateSourceSource(source));
}

namespace {
// Both directions read this one table, so a key written by rateSourceKey is recognised by
// rateSourceFromKey. A new source needs a row here and a larger array size; without the row its
// key would be empty, which reads back as no source.
constexpr std::array<std::pair<RateSource, const char *>, 4> rateKeys {{
    {RateSource::Window, "window"},
    {RateSource::SchneiderWinters, "schneider-winters"},
    {RateSource::Calibrated, "calibrated"},
    {RateSource::Typed, "typed"},
}};
} // namespace

const char *rateSourceKey(RateSource source)
{
    for (const auto &[each, key] : rateKeys)
        if (each == source)
            return key;
    return "";
}

// The match is exact and case-sensitive: "typed" is found, "Typed" gives nullopt.
std::optional<RateSource> rateSourceFromKey(std::string_view key)
{
    for (const auto &[source, each] : rateKeys)
        if (key == each)
            return source;
    return std::nullopt;
}

// Reports the first problem only, in the order day, month, cost.
std::string workloadProblem(const Workload &workload)
{
    // The finite test matters for infinity, which is greater than zero and would turn the days or
    // months into 0.
    const auto usable = [](long double value) { return std::isfinite(value) && value > 0; };
    if (!usable(workload.hoursPerDay))
        return translated(UCP_TRANSLATE_NOOP("estimate", "as horas por dia devem ser um número maior que zero"));
    if (!usable(workload.hoursPerMonth))
        return translated(UCP_TRANSLATE_NOOP("estimate", "as horas por mês devem ser um número maior que zero"));
    // Zero is accepted here because the cost is only multiplied, never divided by; an absent cost
    // is no problem either.
    if (workload.costPerHour && !(std::isfinite(*workload.costPerHour) && *workload.costPerHour >= 0))
        return translated(UCP_TRANSLATE_NOOP("estimate", "o custo por hora deve ser um número de zero para cima"));
    return {};
}

std::optional<long double> planRate(const EffortPlan &plan, std::optional<std::int32_t> schneiderWinters)
{
    switch (plan.rate) {
    case RateSource::Window:
        return static_cast<long double>(estimate::hoursPerPoint);
    case RateSource::SchneiderWinters:
        if (schneiderWinters)
            return static_cast<long double>(*schneiderWinters);
        return std::nullopt;
    case RateSource::Calibrated:
        if (plan.calibration)
            return plan.calibration->rate;
        return std::nullopt;
    case RateSource::Typed:
        return plan.typedRate;
    }
    return std::nullopt;
}

// With 1200 hours, 8 a day, 160 a month and 50 an hour: 150 days, 7.5 months and a cost of 60000.
// Without a cost per hour, cost stays empty, which is distinct from 0.
EffortFigures effortFigures(long double hours, const Workload &workload)
{
    EffortFigures figures;
    figures.hours = hours;
    figures.days = hours / workload.hoursPerDay;
    figures.months = hours / workload.hoursPerMonth;
    if (workload.costPerHour)
        figures.cost = hours * *workload.costPerHour;
    return figures;
}

std::string hoursText(long double hours, char32_t separator)
{
    return numbers::roundedText(hours, 0, separator);
}

std::string rateText(long double hoursPerPoint, char32_t separator)
{
    return numbers::roundedText(hoursPerPoint, 2, separator);
}

// The view points into the workload or the caller's default, so whichever it came from must
// outlive it.
std::string_view currencyOf(const Workload &workload, std::string_view defaultCurrency)
{
    return workload.currency.empty() ? defaultCurrency : std::string_view(workload.currency);
}

std::string moneyText(long double amount, std::string_view currency, char32_t separator)
{
    const std::string figure = numbers::groupedText(amount, 2, separator);
    return currency.empty() ? figure : std::string(currency) + " " + figure;
}

std::string daysText(const EffortFigures &figures, char32_t separator)
{
    return numbers::roundedText(figures.days, 1, separator);
}

std::string monthsText(const EffortFigures &figures, char32_t separator)
{
    return numbers::roundedText(figures.months, 1, separator);
}

std::string costText(const EffortFigures &figures, const Workload &workload, char32_t separator,
                     std::string_view defaultCurrency)
{
    // Tests presence, not value: a cost of 0 still gets its text.
    if (!figures.cost)
        return {};
    return moneyText(*figures.cost, currencyOf(workload, defaultCurrency), separator);
}

// actualHours is the divisor and must be above zero. An estimate of 900 against 1000 gives a
// difference of -100, hence 10% and 100 hours below. 1004 against 1000 rounds to 0% but still 4
// hours, so it is reported as above, not as equal.
std::string estimateErrorText(long double estimatedHours, long double actualHours, char32_t separator)
{
    const long double difference = estimatedHours - actualHours;
    const std::string share = numbers::roundedText(std::fabs(difference) / actualHours * 100, 0, separator);
    const std::string hours = numbers::roundedText(std::fabs(difference), 0, separator);
    // Judged on what is shown: a difference that rounds to nothing is no difference.
    if (share == "0" && hours == "0")
        return translated(UCP_TRANSLATE_NOOP("estimate", "igual ao real"));
    // The sign lives only in the choice of sentence, as both numbers were made from the absolute
    // difference.
    return language::arg(difference < 0
                             ? translated(UCP_TRANSLATE_NOOP("estimate", "%1% abaixo do real (%2 horas a menos)"))
                             : translated(UCP_TRANSLATE_NOOP("estimate", "%1% acima do real (%2 horas a mais)")),
                         {share, hours});
}

std::string rateLine(std::optional<long double> rate, RateSource source, char32_t separator)
{
    return language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Taxa (h por ponto): %1 (%2)")),
                         {rate ? rateText(*rate, separator) : kept(UCP_TRANSLATE_NOOP("estimate", "nenhuma")),
                          rateSourceName(source)})
        + '\n';
}

std::string effortLines(const EffortFigures &figures, const Workload &workload, char32_t separator,
                        std::string_view defaultCurrency)
{
    std::string lines = language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Esforço na taxa (h): %1")),
                                      {hoursText(figures.hours, separator)})
        + '\n'
        + language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Pessoas-dia: %1 (%2 h por dia)")),
                        {daysText(figures, separator), numbers::decimalText(workload.hoursPerDay, separator)})
        + '\n'
        + language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Pessoas-mês: %1 (%2 h por mês)")),
                        {monthsText(figures, separator), numbers::decimalText(workload.hoursPerMonth, separator)})
        + '\n';
    // The cost line is left out altogether when there is no cost, so the result has three lines or
    // four.
    if (figures.cost)
        lines += language::arg(kept(UCP_TRANSLATE_NOOP("estimate", "Custo: %1")),
                               {costText(figures, workload, separator, defaultCurrency)})
            + '\n';
    return lines;
}

} // namespace estimate
