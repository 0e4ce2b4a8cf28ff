// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two estimates compared, printed: which files, whether anything differs, then a
// table a kind of difference (the inputs, the list's items, the properties, the
// reasons) and every result of both with B - A, over as many A4 pages as it takes.

#include "estimate/comparison.h"
#include "estimate/details.h"

#include <QString>

namespace report {

struct ComparedEstimates {
    QString a, b; // what each is: a file's name, or the estimate at hand
    const estimate::Comparison &comparison;
    const estimate::Details &detailsA;
    const estimate::Details &detailsB;
    char32_t separator = U'.';
};

// Writes the pages as PDF at `path`, replacing it only once complete; an empty
// string, or why it failed (naming the file).
QString exportComparisonPdf(const QString &path, const ComparedEstimates &compared);

} // namespace report
