// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Effort in the units a team plans with: hours from points at the rate the user
// chose, then person-days, person-months and, when an hourly cost is given, money.
//
//   hours  = PTUC x hours per point
//   days   = hours / hours per day         (8 unless set)
//   months = hours / hours per month       (160 unless set)
//   cost   = hours x cost per hour
//
// These are planning figures, shown as a planner writes them, rounded to the
// nearest (std::to_chars, whatever the locale): hours whole, days and months to
// one decimal place, a rate to two, money to cents in threes ("R$ 340.459,07").
// The calculator's own results keep their exact texts.

#include "estimate/estimate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

// Where the hours per point come from.
enum class RateSource {
    Window, // the window's 20 hours a point
    SchneiderWinters, // 20 or 28 by the environmental ratings
    Calibrated, // the median of the team's finished projects
    Typed, // a number the user gave
};

inline constexpr long double defaultHoursPerDay = 8;
inline constexpr long double defaultHoursPerMonth = 160;

// "20 horas por ponto", "sugestão de Schneider e Winters", ..., in the user's language.
std::string rateSourceName(RateSource source);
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

// What makes a workload unusable (a non-positive or non-finite amount), in the
// user's language, or an empty text.
std::string workloadProblem(const Workload &workload);

struct EffortFigures {
    long double hours = 0;
    long double days = 0;
    long double months = 0;
    std::optional<long double> cost;
};

EffortFigures effortFigures(long double hours, const Workload &workload);

// How well a way of turning points into hours predicted a team's finished
// projects, and the rate learned from them (calibration/ computes them).
struct Accuracy {
    std::size_t predicted = 0; // projects the model could predict
    long double mae = 0;
    long double mmre = 0;
    long double mdmre = 0;
    long double pred25 = 0; // a share, 0 to 1
    long double sa = 0; // against the guessing of the same projects

    bool operator==(const Accuracy &) const = default;
};

// A finished project as the calibration's plot shows it.
struct HistoryPoint {
    std::string project;
    long double ptuc = 0;
    long double actualHours = 0;

    bool operator==(const HistoryPoint &) const = default;
};

// An estimate keeps at most this many of its history's projects for the plot,
// spread evenly over the history, so a file stays small whatever the history.
inline constexpr std::size_t mostKeptPoints = 2000;

// An estimate keeps at most this many of its history's leave-one-out ratios. A
// larger history keeps its ratios' quantiles at 0, 1/1000, ..., 1 instead, so a
// range at a whole per cent reads the same order statistic either way.
inline constexpr std::size_t mostKeptRatios = 1001;

struct Calibration {
    std::size_t projects = 0;
    long double rate = 0; // median hours per point
    long double p25 = 0;
    long double p75 = 0;
    long double guessingMae = 0; // MAE0 over all the projects
    Accuracy calibrated;
    Accuracy fixed;
    std::optional<Accuracy> schneiderWinters; // none when no project has it
    std::vector<HistoryPoint> points; // at most mostKeptPoints of the projects
    // The method the projects were counted under, when the history says and all
    // share one; `mixedMethods` when they were counted under both.
    std::optional<Method> method;
    bool mixedMethods = false;
    // How far each project's leave-one-out estimate fell from its actual effort,
    // r_i / r_-i (its hours a point over the median of the other projects'),
    // ascending: the range from the history reads its quantiles. At most
    // mostKeptRatios; empty in an older file.
    std::vector<long double> outOfSampleRatios;

    bool operator==(const Calibration &) const = default;
};

// How this estimate turns its points into hours, days and money, and, once the
// project is finished, what it actually took.
struct EffortPlan {
    RateSource rate = RateSource::Window;
    std::optional<long double> typedRate; // hours per point, for RateSource::Typed
    Workload workload;
    std::optional<Calibration> calibration; // the one chosen, for RateSource::Calibrated
    std::string calibrationSource; // the history's file or folder, as the user chose it
    std::optional<long double> actualHours; // > 0

    bool empty() const { return *this == EffortPlan {}; }
    bool operator==(const EffortPlan &) const = default;
};

// The hours per point the plan's source gives: 20 for the window; Schneider and
// Winters' 20 or 28 (`schneiderWinters`, none when their rule says to rethink
// the project); the calibrated median; the typed number. None when the source
// gives no rate.
std::optional<long double> planRate(const EffortPlan &plan, std::optional<std::int32_t> schneiderWinters);

// "3565" hours, "83,3" days, "4,2" months, "24,99" hours a point.
std::string hoursText(long double hours, char32_t separator);
std::string daysText(const EffortFigures &figures, char32_t separator);
std::string monthsText(const EffortFigures &figures, char32_t separator);
std::string rateText(long double hoursPerPoint, char32_t separator);
// "R$ 340.459,07": the workload's currency, else `defaultCurrency` (the
// locale's, from the caller), else the amount alone. Empty without a cost per hour.
std::string moneyText(long double amount, std::string_view currency, char32_t separator);
std::string costText(const EffortFigures &figures, const Workload &workload, char32_t separator,
                     std::string_view defaultCurrency = {});
// The currency a cost is shown in: the workload's, else the default.
std::string_view currencyOf(const Workload &workload, std::string_view defaultCurrency);

// How far an estimate fell from what the finished project took, against the
// actual hours (as MRE measures it, with its sign):
//   "13% abaixo do real (766 horas a menos)", "igual ao real".
// Shares to the whole per cent and hours to the whole hour, as a planner writes them.
std::string estimateErrorText(long double estimatedHours, long double actualHours, char32_t separator);

// The command line's table lines, each ending in a line break: the rate and its
// source ("Taxa (h por ponto): 20 (20 horas por ponto)"; "nenhuma" without a
// rate), then the effort at it in hours, person-days, person-months and money.
std::string rateLine(std::optional<long double> rate, RateSource source, char32_t separator);
std::string effortLines(const EffortFigures &figures, const Workload &workload, char32_t separator,
                        std::string_view defaultCurrency = {});

} // namespace estimate
