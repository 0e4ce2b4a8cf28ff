// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page of the ratings' reasons, after the first, when any rating has one.

#include "report/Texts.h"

#include <cstddef>

class QPainter;

namespace report {

// Whether any rating has a reason; of the ratings from `from` to before `to`
// (F1..F8 then T01..T13), whether any of them has.
bool hasReasons(const Data &data);
bool hasReasons(const Data &data, std::size_t from, std::size_t to);
// Their page, painted as the first is.
void paintReasons(QPainter &painter, const Data &data);

} // namespace report
