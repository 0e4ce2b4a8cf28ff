#include "estimate/effort.h"

#include "estimate/estimate.h"
#include "numbers/numbers.h"

#include <array>
#include <cmath>

namespace estimate {

const char *rateSourceName(RateSource source)
{
    switch (source) {
    case RateSource::Window:
        return "20 horas por ponto";
    case RateSource::SchneiderWinters:
        return "sugestão de Schneider e Winters";
    case RateSource::Calibrated:
        return "calibrada com projetos concluídos";
    case RateSource::Typed:
        return "informada";
    }
    return "";
}

namespace {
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

std::optional<RateSource> rateSourceFromKey(std::string_view key)
{
    for (const auto &[source, each] : rateKeys)
        if (key == each)
            return source;
    return std::nullopt;
}

std::string workloadProblem(const Workload &workload)
{
    const auto usable = [](long double value) { return std::isfinite(value) && value > 0; };
    if (!usable(workload.hoursPerDay))
        return "as horas por dia devem ser um número maior que zero";
    if (!usable(workload.hoursPerMonth))
        return "as horas por mês devem ser um número maior que zero";
    if (workload.costPerHour && !(std::isfinite(*workload.costPerHour) && *workload.costPerHour >= 0))
        return "o custo por hora deve ser um número de zero para cima";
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

std::string daysText(const EffortFigures &figures, char32_t separator)
{
    return numbers::roundedText(figures.days, 1, separator);
}

std::string monthsText(const EffortFigures &figures, char32_t separator)
{
    return numbers::roundedText(figures.months, 1, separator);
}

std::string costText(const EffortFigures &figures, const Workload &workload, char32_t separator)
{
    if (!figures.cost)
        return {};
    const std::string amount = numbers::roundedText(*figures.cost, 2, separator);
    return workload.currency.empty() ? amount : workload.currency + " " + amount;
}

std::string estimateErrorText(long double estimatedHours, long double actualHours, char32_t separator)
{
    const long double difference = estimatedHours - actualHours;
    const std::string share = numbers::roundedText(std::fabs(difference) / actualHours * 100, 1, separator);
    const std::string hours = numbers::roundedText(std::fabs(difference), 0, separator);
    // Judged on what is shown: a difference that rounds to nothing is no difference.
    if (share == numbers::roundedText(0, 1, separator) && hours == "0")
        return "igual ao real";
    return share + (difference < 0 ? "% abaixo do real (" : "% acima do real (") + hours
        + (difference < 0 ? " horas a menos)" : " horas a mais)");
}

} // namespace estimate
