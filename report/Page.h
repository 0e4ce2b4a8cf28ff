#pragma once

// The estimate on one A4 portrait page, to preview, print or save as PDF; the
// ratings' reasons, when given, on a second.

#include "report/Texts.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace report {

// Paints the page in points (1/72 in) from its top left corner, 595 x 842.
void paint(QPainter &painter, const Data &data);
// Whether any rating has a reason, and their page, painted as paint() paints the first.
bool hasReasons(const Data &data);
void paintReasons(QPainter &painter, const Data &data);
// The sheet less its margins, in the same points: no text goes outside it.
QRectF contentArea();
// Paints the pages on a printer or PDF writer, fitted to its paintable area
// (an A4 page with no margins takes it at its size). False if painting could not start.
bool render(QPagedPaintDevice &device, const Data &data);
// A4 portrait, the whole sheet ours to place (the page keeps its own margins).
void preparePrinter(QPrinter &printer, const Data &data);
// Writes the page as PDF at `path`, replacing it only once complete. Returns an
// empty string, or why it failed (naming the file); on failure no file is left
// behind and an existing one stays as it was.
QString exportPdf(const QString &path, const Data &data);

} // namespace report
