#pragma once

// The estimate handed on: one A4 portrait page to preview, print or save as PDF,
// and a summary for the clipboard. Every result is the text the window shows, in
// the separator of the moment; weights, names and rules come from the core.

#include "estimate/estimate.h"

#include <QDateTime>
#include <QString>

class QMimeData;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace report {

struct Data {
    QString fileName; // the estimate file's name; empty when it was never saved
    QDateTime when;
    char32_t separator = U'.';
    estimate::Inputs inputs;
    estimate::Sheet sheet; // the 38 result texts as shown
};

// The file's name, or "Estimativa sem nome".
QString title(const Data &data);

// Paints the page in points (1/72 in) from its top left corner, 595 x 842.
void paint(QPainter &painter, const Data &data);
// Paints the one page on a printer or PDF writer, fitted to its paintable area
// (an A4 page with no margins takes it at its size). False if painting could not start.
bool render(QPagedPaintDevice &device, const Data &data);
// A4 portrait, the whole sheet ours to place (the page keeps its own margins).
void preparePrinter(QPrinter &printer, const Data &data);
// Writes the page as PDF at `path`, replacing it only once complete. Returns an
// empty string, or why it failed (naming the file); on failure no file is left
// behind and an existing one stays as it was.
QString exportPdf(const QString &path, const Data &data);

// ---- "Copiar resumo" ----

// A result field's label in the summary: the window's name for it, the PTNA
// panel's copies told apart from the originals.
QString summaryLabel(estimate::Field field);
// Rows of label<TAB>value: a spreadsheet pastes them as a table.
QString summaryTsv(const Data &data);
// The same rows as an HTML table, which spreadsheets prefer when it is there.
QString summaryHtml(const Data &data);
// Readable lines for a message.
QString summaryText(const Data &data);
// All three, for the clipboard; the caller owns it.
QMimeData *summaryMimeData(const Data &data);

} // namespace report
