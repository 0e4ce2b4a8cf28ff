// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TextLayout.h"

#include "report/PageGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace report {

namespace {

// What the last line holds: a list's name, its controls made spaces, loses the
// spaces at its ends.
enum class Rest { AsItIs, Trimmed };

// Lines of `width`, broken at word boundaries and anywhere a run of letters is
// wider; the last of `most` holds what is left, elided.
QStringList brokenLines(const QString &text, const QFont &f, qreal width, int most, Rest rest)
{
    QTextLayout layout(text, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == most - 1) {
            const QString left = text.mid(line.textStart());
            lines << QFontMetricsF(f).elidedText(rest == Rest::Trimmed ? left.trimmed() : left, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

qreal wrappedHeight(qreal width, const QString &text, const QFont &f)
{
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, width, pageHeight), Qt::AlignLeft | Qt::TextWordWrap, text)
        .height();
}

QStringList wrappedLines(const QString &text, const QFont &f, qreal width, int most)
{
    return brokenLines(text, f, width, most, Rest::AsItIs);
}

QStringList fitted(QString text, const QFont &f, qreal width, int maxLines)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return brokenLines(text, f, width, maxLines, Rest::Trimmed);
}

void drawLine(QPainter &p, const QRectF &box, const QString &text, const QFont &f, const QColor &color,
              Qt::Alignment align)
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

} // namespace report
