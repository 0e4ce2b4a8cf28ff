#pragma once

// Effort in the units a team plans with: hours from points at the rate the user
// chose, then person-days, person-months and, when an hourly cost is given, money.
//
//   hours  = PTUC x hours per point
//   days   = hours / hours per day         (8 unless set)
//   months = hours / hours per month       (160 unless set)
//   cost   = hours x cost per hour
//
// Days and months are shown to one decimal place and money to two, rounded to
// the nearest (std::to_chars, whatever the locale); hours as the window writes
// every result, to 15 significant digits.

#include <optional>
#include <string>
#include <string_view>

namespace calibration {

// Where the hours per point come from.
enum class RateSource {
    Window, // the window's 20 hours a point
    SchneiderWinters, // 20 or 28 by the environmental ratings
    Calibrated, // the median of the team's finished projects
    Typed, // a number the user gave
};

inline constexpr long double windowHoursPerPoint = 20;
inline constexpr long double defaultHoursPerDay = 8;
inline constexpr long double defaultHoursPerMonth = 160;

// "20 horas por ponto (padrão)", "Schneider e Winters", "calibrada", "informada"
const char *rateSourceName(RateSource source);
// "window", "schneider-winters", "calibrated", "typed": the file and the command line.
const char *rateSourceKey(RateSource source);
std::optional<RateSource> rateSourceFromKey(std::string_view key);

struct Workload {
    long double hoursPerDay = defaultHoursPerDay;
    long double hoursPerMonth = defaultHoursPerMonth;
    std::optional<long double> costPerHour;
    std::string currency; // "R$", "€"; may be empty

    bool operator==(const Workload &) const = default;
};

// What makes a workload unusable (a non-positive or non-finite amount), in
// Portuguese, or an empty text.
std::string workloadProblem(const Workload &workload);

struct EffortFigures {
    long double hours = 0;
    long double days = 0;
    long double months = 0;
    std::optional<long double> cost;
};

EffortFigures effortFigures(long double hours, const Workload &workload);

// The numbers' texts, never grouped: "83,3" days, "4,2" months, "R$ 16000,00".
std::string daysText(const EffortFigures &figures, char32_t separator);
std::string monthsText(const EffortFigures &figures, char32_t separator);
// Empty without a cost per hour.
std::string costText(const EffortFigures &figures, const Workload &workload, char32_t separator);

} // namespace calibration
