// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ComparisonPages.h"

#include "report/PageGeometry.h"
#include "report/Style.h"
#include "report/Texts.h"

#include "savefile/savefile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace report {

namespace {

// Reads the bytes as UTF-8, which is what fromStdString expects, so accented names keep their
// letters.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// A line of the tables: a section's title, or its four cells.
struct Line {
    // When set, only `name` is used: the row is drawn as a heading followed by the columns'
    // header.
    bool title = false;
    // `delta` stays empty except in the results' rows and in the columns' own header, which is a
    // Line as well.
    QString name, a, b, delta;
};

// Flattens the comparison into one list in print order, so that paint can break pages by walking
// an index. Sections without differences leave no trace, but the results' title is pushed
// regardless, so the list is never empty and paint may index the first line of each page.
std::vector<Line> linesOf(const ComparedEstimates &c)
{
    const estimate::Comparison &comparison = c.comparison;
    std::vector<Line> lines;
    // The title goes in only with at least one row after it; paint relies on this when it reserves
    // room for a title and the row below.
    const auto differences = [&](const QString &title, const std::vector<estimate::Difference> &list) {
        if (list.empty())
            return;
        lines.push_back({true, title, {}, {}, {}});
        for (const estimate::Difference &d : list)
            lines.push_back({false, text(d.name), text(d.shownA), text(d.shownB), {}});
    };
    differences(QCoreApplication::translate("ReportComparison", "Entradas"), comparison.inputs);
    if (!comparison.added.empty() || !comparison.removed.empty() || !comparison.changed.empty()) {
        lines.push_back(
            {true, QCoreApplication::translate("ReportComparison", "Lista de atores e casos de uso"), {}, {}, {}});
        // Describes an item as it stands on one side. `inA` and `side` must agree, and the index
        // on that side must be set, as it is dereferenced unchecked: added items are read from B,
        // removed ones from A. The index counts within the actors or within the use cases,
        // according to the item's kind.
        const auto item = [&](const estimate::ItemDifference &d, const estimate::Details &side, bool inA) {
            const std::size_t at = inA ? *d.inA : *d.inB;
            if (d.kind == estimate::ItemKind::Actor) {
                const estimate::Actor &actor = side.inventory.actors[at];
                return QCoreApplication::translate("ReportComparison", "%1, %2")
                    .arg(text(estimate::interfaceName(actor.interface)),
                         text(estimate::className(estimate::classOf(actor))));
            }
            const estimate::UseCase &useCase = side.inventory.useCases[at];
            return QCoreApplication::translate("ReportComparison", "%1 transações, %2")
                .arg(useCase.transactions)
                .arg(text(estimate::className(estimate::classOf(useCase))));
        };
        // Both texts go through a single arg call, which fills the places in one pass, so an item
        // whose name contains "%2" is printed as it was typed.
        const auto name = [](const estimate::ItemDifference &d) {
            return QCoreApplication::translate("ReportComparison", "%1 «%2»")
                .arg(text(estimate::itemKindName(d.kind)), text(d.name));
        };
        for (const estimate::ItemDifference &d : comparison.added)
            lines.push_back({false,
                             QCoreApplication::translate("ReportComparison", "acrescentado: %1").arg(name(d)),
                             {},
                             item(d, c.detailsB, false),
                             {}});
        for (const estimate::ItemDifference &d : comparison.removed)
            lines.push_back({false,
                             QCoreApplication::translate("ReportComparison", "tirado: %1").arg(name(d)),
                             item(d, c.detailsA, true),
                             {},
                             {}});
        // A row for each attribute, not for each item: a use case with two changed attributes
        // gives two rows, both starting with its name.
        for (const estimate::ItemDifference &d : comparison.changed)
            for (const estimate::Difference &attribute : d.attributes)
                lines.push_back({false,
                                 QCoreApplication::translate("ReportComparison", "mudado: %1, %2")
                                     .arg(name(d), text(attribute.name)),
                                 text(attribute.shownA),
                                 text(attribute.shownB),
                                 {}});
    }
    differences(QCoreApplication::translate("ReportComparison", "Propriedades"), comparison.properties);
    differences(QCoreApplication::translate("ReportComparison", "Justificativas"), comparison.reasons);
    lines.push_back({true, QCoreApplication::translate("ReportComparison", "Resultados"), {}, {}, {}});
    for (const estimate::ResultDifference &r : comparison.results) {
        // A result that repeats another is left out, so the table does not show the same figure
        // twice.
        if (estimate::repeatsAnother(r))
            continue;
        lines.push_back(
            {false, text(r.name), text(r.shownA), text(r.shownB), text(estimate::deltaText(r, c.separator))});
    }
    return lines;
}

constexpr qreal nameWidth = 215;
// The three value columns share what the name leaves, so the four together span exactly the
// content's width.
constexpr qreal valueWidth = (contentWidth - nameWidth) / 3;

// Draws one row of cells at `y` without moving the caller's position; the caller adds rowHeight.
// The header's fill wins over the stripe. Each cell keeps 4 units free on both sides, and text too
// long for the remaining width is cut with an ellipsis, never wrapped, because paint counts on
// rows of one fixed height.
void drawRow(QPainter &p, qreal y, const Line &line, bool header, bool striped)
{
    const QRectF box(marginX, y, contentWidth, rowHeight);
    if (header)
        p.fillRect(box, headerFill);
    else if (striped)
        p.fillRect(box, stripeFill);
    const QFont f = font(8, header);
    const QFontMetricsF metrics(f);
    p.setFont(f);
    p.setPen(header ? muted : ink);
    const QString cells[] = {line.name, line.a, line.b, line.delta};
    qreal x = marginX;
    for (int i = 0; i < 4; ++i) {
        const qreal width = i == 0 ? nameWidth : valueWidth;
        p.drawText(QRectF(x + 4, y, width - 8, rowHeight),
                   int(i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
                   metrics.elidedText(cells[i], Qt::ElideRight, width - 8));
        x += width;
    }
}

// Works in two passes over the same lines: the first only adds up heights and notes the index
// where each page starts, the second draws. The heights in the first must match the steps of `y`
// in the second, or rows would run into the footer. False means that the painter could not begin,
// a page could not be added or the painter could not end.
bool paint(QPagedPaintDevice &device, const ComparedEstimates &c)
{
    const std::vector<Line> lines = linesOf(c);
    // Laid out first, for the pages' count: a page holds the rows down to its footer.
    const qreal bottom = pageHeight - marginBottom - 16;
    // The first page's heading as drawn below: 22 for the title, three lines of 12 and a gap of
    // 10, 68 in all.
    const qreal headerHeight = 22 + 3 * 12 + 10;
    std::vector<std::size_t> pageStarts {0};
    qreal y = marginTop + headerHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A title's 18 are the gap of 6 and the 12 of its text; the columns' header under it adds
        // a row.
        const qreal height = lines[i].title ? 18 + rowHeight : rowHeight;
        // A title keeps its first row with it.
        const qreal needed = lines[i].title ? height + rowHeight : height;
        if (y + needed > bottom) {
            pageStarts.push_back(i);
            // Later pages have the title and a repeated columns' header. When such a page opens on
            // a section's title, that header is not drawn and its room simply stays spare.
            y = marginTop + 22 + rowHeight;
        }
        y += height;
    }
    QPainter p;
    if (!p.begin(&device))
        return false;
    // From here on a unit is a point, 72 to the inch, whatever the device's resolution: at 1200
    // dpi the scale is 1200 / 72, about 16.7.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const int count = int(pageStarts.size());
    const Line columns {false, QString(), QCoreApplication::translate("ReportComparison", "A"),
                        QCoreApplication::translate("ReportComparison", "B"),
                        QCoreApplication::translate("ReportComparison", "B - A")};
    for (int page = 0; page < count; ++page) {
        // begin has already opened the first page, so a new one is asked for from the second on.
        if (page > 0 && !device.newPage())
            return false;
        y = marginTop;
        p.setFont(font(11, true));
        p.setPen(ink);
        p.drawText(QRectF(marginX, y, contentWidth, 15), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("ReportComparison", "Comparação de estimativas"));
        y += 22;
        if (page == 0) {
            const QFont f = font(9);
            const QFontMetricsF metrics(f);
            p.setFont(f);
            const QString verdict = c.comparison.same()
                ? QCoreApplication::translate(
                    "ReportComparison",
                    "Nenhuma diferença: as mesmas entradas, lista, propriedades e justificativas, e os mesmos "
                    "resultados.")
                : QCoreApplication::translate("ReportComparison", "Onde diferem, e cada resultado das duas.");
            // The ellipsis goes in the middle, so a long file name keeps its start and its
            // extension.
            for (const QString &line : {QCoreApplication::translate("ReportComparison", "A: %1").arg(c.a),
                                        QCoreApplication::translate("ReportComparison", "B: %1").arg(c.b), verdict}) {
                p.drawText(QRectF(marginX, y, contentWidth, 12), Qt::AlignLeft | Qt::AlignVCenter,
                           metrics.elidedText(line, Qt::ElideMiddle, contentWidth));
                y += 12;
            }
            y += 10;
        } else if (!lines[pageStarts[std::size_t(page)]].title) {
            drawRow(p, y, columns, true, false);
            y += rowHeight;
        }
        // One past the page's last line: the next page's start, or the end of the list on the last
        // page.
        const std::size_t end = page + 1 < count ? pageStarts[std::size_t(page) + 1] : lines.size();
        // Stripes start afresh on each page and after each title, so the row under a header is
        // plain.
        bool striped = false;
        for (std::size_t i = pageStarts[std::size_t(page)]; i < end; ++i) {
            const Line &line = lines[i];
            if (line.title) {
                y += 6;
                p.setFont(font(11, true));
                p.setPen(accent);
                p.drawText(QRectF(marginX, y, contentWidth, 12), Qt::AlignLeft | Qt::AlignVCenter, line.name);
                y += 12;
                drawRow(p, y, columns, true, false);
                y += rowHeight;
                striped = false;
                continue;
            }
            drawRow(p, y, line, false, striped);
            striped = !striped;
            y += rowHeight;
        }
        p.setFont(font(7));
        p.setPen(muted);
        p.drawText(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), Qt::AlignRight | Qt::AlignVCenter,
                   pageNumber(page + 1, count));
    }
    // Ended here rather than by the destructor, so that a failure to finish reaches the caller.
    return p.end();
}

} // namespace

QString exportComparisonPdf(const QString &path, const ComparedEstimates &compared)
{
    constexpr qint64 likelySize = qint64(64) * 1024;
    const QString reason = savefile::replace(
        path, likelySize,
        [&](QIODevice &file) {
            QPdfWriter writer(&file);
            // No margins on the device: the page's origin is the paper's corner, and the drawing
            // adds its own margins from there. Margins set here as well would shift everything
            // twice.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            writer.setTitle(QCoreApplication::translate("ReportComparison", "Comparação de estimativas"));
            writer.setCreator(QStringLiteral("Use Case Point"));
            return paint(writer, compared);
        },
        QCoreApplication::translate("ReportPage", "a página não pôde ser desenhada"));
    // An empty reason stands for success and is passed on as an empty string. Path and reason are
    // filled in one pass, so a "%2" in the path stays as it is.
    return reason.isEmpty()
        ? QString()
        : QCoreApplication::translate("ReportPage", "Não foi possível exportar «%1»: %2.").arg(path, reason);
}

} // namespace report
