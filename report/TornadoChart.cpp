// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TornadoChart.h"

#include "report/Style.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The change a bar shows: hours when the estimate's effort is known, else PTUC.
std::optional<long double> changeOf(const estimate::Lever &lever, bool inHours)
{
    // Both arms must have one type, so the PTUC change is wrapped in an optional. That arm always
    // holds a value; the hours arm may be empty.
    return inHours ? lever.deltaHours : std::optional<long double>(lever.deltaPtuc);
}

} // namespace

// Keeps the order of `levers.levers` and sorts nothing itself. The pointers lead into the
// argument, so the Sensitivity must outlive the result.
std::vector<const estimate::Lever *> chartedLevers(const estimate::Sensitivity &levers, std::size_t most)
{
    const bool inHours = levers.base.hours.has_value();
    std::vector<const estimate::Lever *> charted;
    for (const estimate::Lever &lever : levers.levers) {
        if (charted.size() == most)
            break;
        // A lever without a known change is passed over and takes none of the `most` places.
        if (changeOf(lever, inHours))
            charted.push_back(&lever);
    }
    return charted;
}

namespace {

// The same font size as drawTornado sets, so the height asked for and the rows drawn agree.
qreal lineOf()
{
    return QFontMetricsF(font(9)).height();
}

// Looks at the charted levers only: a jump among those cut off by `most` needs no note under the
// bars.
bool anyJumpAmong(const std::vector<const estimate::Lever *> &charted)
{
    return std::any_of(charted.begin(), charted.end(),
                       [](const estimate::Lever *lever) { return lever->schneiderWintersJump; });
}

// A bar's row, and the lines under the bars.
constexpr qreal rowLines = 1.9;
// In text lines. The base line takes 0.3 of gap plus 1, within 1.4; the note starts 1.1 lower and
// ends at 2.4, within 2.6.
qreal footerLines(bool anyJump)
{
    return anyJump ? 2.6 : 1.4;
}

} // namespace

qreal tornadoHeight(const estimate::Sensitivity &levers, std::size_t most)
{
    const std::vector<const estimate::Lever *> charted = chartedLevers(levers, most);
    // At least one row is counted, which leaves room for the message drawn when there are no bars.
    // Ten bars without a jump take 10 × 1.9 + 1.4 = 20.4 lines.
    return lineOf() * (qreal(std::max<std::size_t>(charted.size(), 1)) * rowLines + footerLines(anyJumpAmong(charted)));
}

void drawTornado(QPainter &painter, const QRectF &area, const estimate::Sensitivity &levers, std::size_t most,
                 char32_t separator)
{
    // Must be the same test as in chartedLevers: it is what guarantees that each changeOf
    // dereferenced below holds a value.
    const bool inHours = levers.base.hours.has_value();
    const std::vector<const estimate::Lever *> charted = chartedLevers(levers, most);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont label = font(9);
    const QFontMetricsF metrics(label);
    painter.setFont(label);
    const qreal line = metrics.height();
    const bool anyJump = anyJumpAmong(charted);
    const qreal footer = line * footerLines(anyJump);
    // Leaves before the row height is divided by the number of bars; the painter's state has to be
    // restored on this path too.
    if (charted.empty()) {
        painter.setPen(muted);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("ReportTornado", "Nenhuma alavanca muda o esforço."));
        painter.restore();
        return;
    }
    // The names take 42% of the width up to 220 units: 210 of 500, but 220 of 600.
    const qreal labelWidth = std::min(area.width() * 0.42, 220.0);
    const QRectF bars(area.left() + labelWidth + 6, area.top(), area.width() - labelWidth - 6, area.height() - footer);
    // Rows shrink to fit a short area but never grow past their own size in a tall one.
    const qreal rowHeight = std::min(bars.height() / qreal(charted.size()), line * rowLines);
    long double largest = 0;
    for (const estimate::Lever *lever : charted)
        largest = std::max(largest, std::fabs(*changeOf(*lever, inHours)));
    // Room at each end for the change's text.
    const qreal textRoom = metrics.horizontalAdvance(QStringLiteral("+00000 *")) + 4;
    // In a narrow area the subtraction can go below zero; the floor of 1 keeps the bar lengths
    // from turning negative.
    const qreal half = std::max<qreal>(bars.width() / 2 - textRoom, 1);
    const qreal middle = bars.left() + bars.width() / 2;

    for (std::size_t i = 0; i < charted.size(); ++i) {
        const estimate::Lever &lever = *charted[i];
        const qreal top = bars.top() + qreal(i) * rowHeight;
        const long double change = *changeOf(lever, inHours);
        // Lengths are relative to the largest change: with a largest of 200 and a half of 150, a
        // change of −50 gives 37.5 units to the left. When all changes are zero, the test avoids
        // dividing by zero.
        const qreal length = largest > 0 ? qreal(std::fabs(change) / largest) * half : 0;
        const bool grows = change > 0;
        const QRectF bar(grows ? middle : middle - length, top + rowHeight * 0.18, length, rowHeight * 0.64);
        // More effort is the risk: red to the right, blue to the left.
        painter.setPen(lever.schneiderWintersJump ? QPen(ink, 1.2, Qt::DashLine) : QPen(Qt::NoPen));
        painter.setBrush(grows ? negativeBar : positiveBar);
        painter.drawRect(bar);

        QString amount = QString::fromStdString(inHours ? estimate::signedHoursText(change, separator)
                                                        : estimate::signedPointsText(change, separator));
        if (lever.schneiderWintersJump)
            amount += QStringLiteral(" *");
        painter.setPen(ink);
        // On the left the box ends 3 units before the bar and its text is aligned right, so the
        // amount stays next to the bar's end whatever its length.
        const QRectF text(grows ? bar.right() + 3 : bar.left() - 3 - textRoom, top, textRoom, rowHeight);
        painter.drawText(text, Qt::AlignVCenter | (grows ? Qt::AlignLeft : Qt::AlignRight), amount);
        const QRectF name(area.left(), top, labelWidth, rowHeight);
        painter.drawText(
            name, Qt::AlignVCenter | Qt::AlignRight,
            metrics.elidedText(QString::fromStdString(estimate::leverName(lever)), Qt::ElideRight, labelWidth));
    }
    // Taken from the rows drawn, not from the area, so the notes follow the last bar even when the
    // area is taller than needed.
    const qreal bottom = bars.top() + qreal(charted.size()) * rowHeight;
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(middle, bars.top()), QPointF(middle, bottom));

    painter.setPen(muted);
    const QString base = inHours
        ? QCoreApplication::translate("ReportTornado", "Esforço desta estimativa: %1 h; barras: a mudança em horas.")
              .arg(QString::fromStdString(estimate::hoursText(*levers.base.hours, separator)))
        : QCoreApplication::translate("ReportTornado", "PTUC desta estimativa: %1; barras: a mudança no PTUC.")
              .arg(QString::fromStdString(levers.base.ptucText));
    QRectF below(area.left(), bottom + line * 0.3, area.width(), line);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, base);
    if (anyJump) {
        below.translate(0, line * 1.1);
        painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("ReportTornado",
                                                     "* a nota cruza o limiar de Schneider e Winters: as horas por "
                                                     "ponto deles mudam."));
    }
    painter.restore();
}

} // namespace report
