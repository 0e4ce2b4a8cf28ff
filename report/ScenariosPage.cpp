// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScenariosPage.h"

#include "report/PageWriter.h"
#include "report/ScenarioRanges.h"
#include "report/Style.h"

#include "estimate/scenarios.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace report {

namespace {

// Draws the scenarios' table, one column for the base and one for each scenario, down a page. draw
// asks scenarioTableWithRanges for the finished texts, so no estimate is calculated here; it
// splits the width, writes the header, then goes row by row with `y` as the running position.
// Labels go through the row writer, while values go one at a time through figure, which fits them
// to their cells. A note under the table spells out the scenarios' names in full.
class ScenariosPage : public PageWriter
{
public:
    using PageWriter::PageWriter;

    // A figure is never cut short: an exact number that does not fit is written
    // smaller; only a text (a rate's source) is shortened, at the smallest size.
    void figure(const QRectF &box, const QString &shown, estimate::ScenarioRow::Kind kind)
    {
        int size = 8;
        // Tries 8, 7, 6 and 5 in turn and stops at the first that fits; at 5 a figure is written
        // whole even if still too wide.
        while (size > 5 && QFontMetricsF(font(size)).horizontalAdvance(shown) > box.width())
            --size;
        const QFont f = font(size);
        const QString fitted = kind == estimate::ScenarioRow::Kind::Input
            ? QFontMetricsF(f).elidedText(shown, Qt::ElideRight, box.width())
            : shown;
        text(box, fitted, f, ink, Qt::AlignRight | Qt::AlignVCenter);
    }

    void draw(const estimate::Details &details, int number, int count)
    {
        pageTitle();
        const estimate::ScenarioTable comparison
            = scenarioTableWithRanges(data.inputs, details, data.properties.stage, data.separator);
        heading(QCoreApplication::translate("ReportPage", "Cenários"),
                QCoreApplication::translate("ReportPage", "a base e cada cenário lado a lado"));
        // The labels take a third of the width; the base and the scenarios share the rest.
        constexpr qreal labelWidth = contentWidth / 3;
        // The columns include the base: with two scenarios there are three, each two ninths of
        // contentWidth. The division needs at least one column.
        const qreal cellWidth = (contentWidth - labelWidth) / qreal(comparison.columns.size());
        std::vector<Column> columns {{labelWidth, Qt::AlignLeft}};
        // One entry more than the table's columns, for the labels in front.
        columns.resize(comparison.columns.size() + 1, {cellWidth, Qt::AlignRight});
        const auto fitted = [](const QString &text, qreal width, bool bold) {
            return QFontMetricsF(font(8, bold)).elidedText(text, Qt::ElideRight, width - 8);
        };
        QStringList header {QString()};
        for (const std::string &column : comparison.columns)
            header << fitted(fromUtf8(column), cellWidth, true);
        row(marginX, y, columns, header, RowKind::Header, false);
        y += rowHeight;
        // Starting from the first row's kind keeps a rule from being drawn right under the header.
        estimate::ScenarioRow::Kind kind
            = comparison.rows.empty() ? estimate::ScenarioRow::Kind::Result : comparison.rows.front().kind;
        bool striped = false;
        for (const estimate::ScenarioRow &each : comparison.rows) {
            // Inputs, figures and changes each start under a rule of their own.
            const bool first = each.kind != kind;
            kind = each.kind;
            row(marginX, y, columns, {fitted(fromUtf8(each.label), labelWidth, false)}, RowKind::Body, striped);
            qreal x = marginX + labelWidth;
            for (const std::string &cell : each.cells) {
                figure(QRectF(x + 4, y, cellWidth - 8, rowHeight), fromUtf8(cell), each.kind);
                x += cellWidth;
            }
            // Drawn after the row, so that its stripe does not cover the line.
            if (first) {
                p.setPen(QPen(rule, 0.6));
                p.drawLine(QPointF(marginX, y), QPointF(marginX + contentWidth, y));
            }
            striped = !striped;
            y += rowHeight;
        }
        y += 8;
        QStringList full;
        // From 1, leaving out the base; the header may have cut these names short.
        for (std::size_t i = 1; i < comparison.columns.size(); ++i)
            full << fromUtf8(comparison.columns[i]);
        y += wrapped(marginX, contentWidth,
                     QCoreApplication::translate("ReportPage",
                                                 "Cada coluna é calculada a partir das suas próprias entradas, como a "
                                                 "calculadora as calcularia; das entradas, só aparecem as que diferem "
                                                 "entre elas. Cenários: %1.")
                         .arg(full.join(QStringLiteral("; "))),
                     font(8), muted);
        // Placed from the page's foot, not from `y`, so the table's length does not move it.
        text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
             Qt::AlignRight | Qt::AlignVCenter);
    }
};

} // namespace

void paintScenarios(QPainter &painter, const Data &data, const estimate::Details &details, int number, int count)
{
    ScenariosPage(painter, data).draw(details, number, count);
}

} // namespace report
