// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PageWriter.h"

#include "report/Style.h"
#include "report/TextLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace report {

// Draws the pieces a page is built from, in page points: single lines, wrapped paragraphs,
// headings, table rows and the productivity section. They share the cursor `y`, but not every
// piece moves it: headings, formulas and the productivity section advance it, while single lines,
// wrapped text and rows leave that to whoever calls them. The page title sets the cursor back to
// the top margin, so it has to come before anything else on its page. Each piece of text sets its
// own font and pen and leaves them on the painter.
void PageWriter::text(const QRectF &box, const QString &text, const QFont &f, const QColor &color, Qt::Alignment align)
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, int(align) | Qt::TextSingleLine, text);
}

qreal PageWriter::wrapped(qreal x, qreal width, const QString &text, const QFont &f, const QColor &color)
{
    p.setFont(f);
    p.setPen(color);
    // Measured with the same width and font as it is drawn with, so the returned height matches
    // the text. The cursor stays put: the caller adds the height and the gap it wants.
    const qreal height = wrappedHeight(width, text, f);
    p.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::TextWordWrap, text);
    return height;
}

// A formula line; one that names what was not calculated may take two.
void PageWriter::formula(const QString &text)
{
    const QFont f = font(9, true);
    const qreal height = wrapped(marginX, contentWidth, text, f, ink);
    // Only what exceeds an ordinary 13-point line moves the cursor: a height of 11 adds 0, a
    // height of 22 adds 9. The ordinary line itself is not counted here.
    y += std::max<qreal>(height, 13) - 13;
}

void PageWriter::heading(const QString &title, const QString &note)
{
    text(QRectF(marginX, y, contentWidth, 14), title, font(11, true), accent);
    if (!note.isEmpty())
        text(QRectF(marginX, y, contentWidth, 14), note, font(8), muted, Qt::AlignRight | Qt::AlignVCenter);
    y += 16;
}

// Draws at the given `top` and leaves the cursor alone, so a table's caller adds `rowHeight` after
// each row. The fill goes first, since anything painted before it would be covered.
void PageWriter::row(qreal x, qreal top, const std::vector<Column> &columns, const QStringList &cells, RowKind kind,
                     bool striped)
{
    qreal width = 0;
    for (const Column &c : columns)
        width += c.width;
    const QRectF box(x, top, width, rowHeight);
    if (kind == RowKind::Header)
        p.fillRect(box, headerFill);
    else if (striped)
        p.fillRect(box, stripeFill);
    if (kind == RowKind::Total) {
        p.setPen(QPen(rule, 0.6));
        p.drawLine(box.topLeft(), box.topRight());
    }
    const QFont f = font(8, kind != RowKind::Body);
    const QColor &color = kind == RowKind::Header ? muted : ink;
    qreal cellX = x;
    // Stops at the shorter of the two lists: missing cells stay blank and surplus ones are
    // dropped. Each cell loses 4 points on either side, so a 70-point column leaves 62 for its
    // text.
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        text(QRectF(cellX + 4, top, columns[i].width - 8, rowHeight), cells[qsizetype(i)], f, color,
             columns[i].align | Qt::AlignVCenter);
        cellX += columns[i].width;
    }
}

// Schneider and Winters' suggestion; `planning`: its effort as a planning figure,
// beside a plan's, else the method's exact text.
void PageWriter::productivity(bool planning)
{
    heading(QCoreApplication::translate("ReportPage", "Fator de produtividade (Schneider e Winters)"));
    const Suggestion s = suggestion(data);
    QString first = s.sentence;
    if (!s.against.isEmpty())
        first = QCoreApplication::translate("ReportPage", "%1 Contam: %2.").arg(first, s.against);
    // Counts at least 13 points, then a gap of 1: a height of 11 moves the cursor 14, a height of
    // 26 moves it 27.
    y += std::max<qreal>(wrapped(marginX, contentWidth, first, font(9), ink), 13) + 1;
    if (s.productivity.hoursPerPoint) {
        const std::int32_t hours = *s.productivity.hoursPerPoint;
        QString second;
        if (planning) {
            // A planning figure beside the plan's: whole hours.
            const std::optional<long double> ptuc = shownPtuc(data);
            second = QCoreApplication::translate("ReportPage", "Esforço com %1: %2 horas.")
                         .arg(hoursText(hours),
                              ptuc ? fromUtf8(estimate::hoursText(*ptuc * hours, data.separator))
                                      + (isOutOfDate(data, estimate::Field::Ptuc) ? staleMark : QString())
                                   : notCalculated);
        } else {
            // When the suggestion equals the method's own hours per point, both efforts agree and
            // the sentence says so; otherwise it names the method's factor, to explain why the
            // figures differ.
            second = hours == estimate::hoursPerPoint
                ? QCoreApplication::translate("ReportPage", "Esforço com %1: %2 horas, o mesmo acima.")
                      .arg(hoursText(hours), s.effort.value_or(notCalculated))
                : QCoreApplication::translate("ReportPage",
                                              "Esforço com %1: %2 horas. O esforço acima é o do método: PTUC × %3.")
                      .arg(hoursText(hours), s.effort.value_or(notCalculated), hoursText(estimate::hoursPerPoint));
        }
        y += std::max<qreal>(wrapped(marginX, contentWidth, second, font(9, true), ink), 13) + 1;
    }
    y += 2;
    y += wrapped(marginX, contentWidth, QString::fromStdString(estimate::translated(estimate::productivityRule)),
                 font(7), muted);
}

void PageWriter::pageTitle()
{
    y = marginTop;
    const QFont titleFont = font(11, true);
    // The title is a single line that cannot wrap, so a long one loses its middle and keeps its
    // beginning and end.
    text(QRectF(marginX, y, contentWidth, 15),
         QFontMetricsF(titleFont).elidedText(title(data), Qt::ElideMiddle, contentWidth), titleFont, ink);
    y += 22;
}

} // namespace report
