// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The second page, when the estimate has something the first has no room for:
// its notes in full, when longer than two lines, and the ratings' reasons.

#include "report/Texts.h"

#include <QtGlobal>

#include <cstddef>

class QPainter;

namespace report {

// Whether any rating has a reason; of the ratings from `from` to before `to`
// (F1..F8 then T01..T13), whether any of them has.
bool hasReasons(const Data &data);
bool hasReasons(const Data &data, std::size_t from, std::size_t to);
// Notes too long for the first page stand in full on the second.
bool notesOnSecondPage(const Data &data);
bool hasSecondPage(const Data &data);
// The notes as the first page shows them: "Notas: ..." in two lines at most,
// else one line cut short that points to the second page; empty without notes.
QString firstPageNotes(const Data &data);
// The second page, painted as the first is: page `number` of `count`, its number
// written unless another section shares the page and writes it. Returns where its
// sections end.
qreal paintSecondPage(QPainter &painter, const Data &data, int number, int count, bool numbered = true);
// Where the second page's sections would end.
qreal secondPageEnd(const Data &data);

} // namespace report
