// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report's first page, the one that holds the numbers: the title, the PTUC
// and the effort, the counts of actors and use cases, both factor tables with
// their bars, the productivity factor, and the notes on its bottom margin.

#include "report/Texts.h"

class QPainter;

namespace report {

// Paints the first page in points (1/72 in) from its top left corner, 595 x 842.
void paintFirstPage(QPainter &painter, const Data &data);

} // namespace report
