// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What moves the effort most: the estimate computed again with one input moved a
// little (a lever), each through the core's own calculation, so that every figure
// is what the calculator shows once the same inputs are typed into it.
//
// The levers, each with a key that outputs and files keep (English, never
// translated):
//   "F1+1" .. "T13-1"      a rating one step up or down, within 0 to 5
//   "UAW simple+10%" ..    a count row up or down by a tenth of it, rounded to the
//   "UUC complex-10%"      nearest, or by 1 where that is more; never below 0 nor,
//                          typed, past maxCount. With a list the row is its class's
//                          total, as if that many items of the class were added or
//                          removed
//   "method"               the other method
//   "rate=window" ..       the effort at another rate source (rateSourceKey); the
//                          calibrated one with a calibration, the typed one with a rate
//
// Sorted by how far the effort at the plan's rate moves, largest first; levers
// whose effort cannot be told (the source gives no rate) after them, by how far
// the PTUC moves; ties keep the order above.

#include "estimate/effort.h"
#include "estimate/estimate.h"
#include "estimate/inventory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace estimate {

enum class LeverKind { Rating, Count, Method, Rate };

// The estimate at hand or one lever's: the PTUC as the calculator shows it and
// the effort at the plan's rate.
struct LeverResult {
    std::string ptucText; // with the separator the levers were computed with
    long double ptuc = 0;
    std::optional<long double> rate; // hours per point; none when the source gives none
    std::optional<long double> hours;
    std::optional<std::int32_t> schneiderWinters; // their hours per point for these ratings
};

struct Lever {
    std::string key;
    LeverKind kind = LeverKind::Rating;
    // What it moves: the rating's factor (0..20, F1..F8 then T01..T13) or the count row
    // (0..5, the actor rows then the use case rows), from one value to another.
    std::size_t index = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool fromList = false; // a count row that is a class's total in the list
    Method method = Method::Karner; // the method it computes with
    RateSource rate = RateSource::Window; // the rate source it computes with
    Inputs inputs; // the changed inputs
    LeverResult result;
    long double deltaPtuc = 0;
    std::optional<long double> deltaHours; // none when either effort cannot be told
    // Schneider and Winters' hours per point move: a rating crossed their threshold.
    bool schneiderWintersJump = false;
};

struct Sensitivity {
    LeverResult base;
    std::vector<Lever> levers;
};

// The levers of `inputs` under `plan`; `list` (may be null) is the list of actors and
// use cases the counts are the totals of when it holds items.
Sensitivity sensitivity(const Inputs &inputs, const EffortPlan &plan, const Inventory *list, char32_t separator);

// "F1 de 3 para 4", "Casos de uso complexos na lista: de 10 para 11", "Método:
// Adaptado (casos de uso 5, 10, 15)", "Taxa: sugestão de Schneider e Winters", in
// the user's language.
std::string leverName(const Lever &lever);
// A change as the levers' tables show it, with its sign: "+12", "-3", "0" hours
// (whole, as planning figures are), "+0,6" points (the calculator's digits).
std::string signedHoursText(long double delta, char32_t separator);
std::string signedPointsText(long double delta, char32_t separator);
// "Schneider e Winters: de 20 h por ponto para 28 h por ponto"; empty without a jump.
std::string jumpText(const Lever &lever, const LeverResult &base);
// The same without their names, for a column under them: "de 20 para 28 h por ponto".
std::string jumpRates(const Lever &lever, const LeverResult &base);

} // namespace estimate
