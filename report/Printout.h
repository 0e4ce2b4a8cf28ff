// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The estimate on A4 portrait pages, each numbered, to preview, print or save as
// PDF: the first page holds the numbers (and the plan's headline); notes too long
// for it and the ratings' reasons, when given, take a second; an
// effort plan takes the next (hours, days, money, and the calibration with its
// figures and plot), and scenarios the next (the base and each side by side);
// when the estimate lists its actors and use cases, the pages after those list
// them one by one, with their class and weight and the rule.

#include "report/Texts.h"

#include "estimate/details.h"
#include "estimate/sensitivity.h"

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace report {

// Paints every page on a printer or PDF writer, each fitted to its paintable area
// (an A4 page with no margins takes it at its size). False if painting could not start.
// With `levers`, what moves the effort most takes a page after the effort's.
bool render(QPagedPaintDevice &device, const Data &data, const estimate::Details &details = {},
            const estimate::Sensitivity *levers = nullptr);
// A4 portrait, the whole sheet ours to place (the page keeps its own margins).
void preparePrinter(QPrinter &printer, const Data &data);
// Writes the pages as PDF at `path`, replacing it only once complete. Returns an
// empty string, or why it failed (naming the file); on failure no file is left
// behind and an existing one stays as it was.
QString exportPdf(const QString &path, const Data &data, const estimate::Details &details = {},
                  const estimate::Sensitivity *levers = nullptr);

} // namespace report
