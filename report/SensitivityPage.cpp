// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SensitivityPage.h"

#include "report/PageWriter.h"
#include "report/Style.h"
#include "report/TornadoChart.h"

#include "numbers/numbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

// Draws the page of levers: an introduction, a tornado chart and a table below it, each starting
// at the `y` the one before left. paintSensitivity builds a writer on the painter and hands draw
// the results, which are already calculated; draw only turns them into texts and places them. When
// the base has no hours the page still stands, with another introduction and dashes in place of
// missing hours. The chart and the table take the same limit, leversOnPage.
class SensitivityPage : PageWriter
{
public:
    using PageWriter::PageWriter;
    void draw(const estimate::Sensitivity &levers, const estimate::EffortPlan &plan, int number, int count);
};

void SensitivityPage::draw(const estimate::Sensitivity &levers, const estimate::EffortPlan &plan, int number, int count)
{
    pageTitle();
    heading(QCoreApplication::translate("ReportSensitivity", "O que mais move o esforço"));
    const estimate::LeverResult &base = levers.base;
    const char32_t separator = data.separator;
    const QString source = fromUtf8(estimate::rateSourceName(plan.rate));
    // The first text dereferences base.rate, so it relies on a base with hours also having a rate;
    // without hours only the PTUC and the source are quoted.
    const QString intro = base.hours
        ? QCoreApplication::translate("ReportSensitivity",
                                      "Cada alavanca muda uma entrada desta estimativa (uma nota um passo, uma "
                                      "contagem um décimo, o método, a fonte das horas) e calcula tudo de novo. "
                                      "PTUC %1; esforço de %2 horas com %3 horas por ponto (%4).")
              .arg(fromUtf8(base.ptucText), fromUtf8(estimate::hoursText(*base.hours, separator)),
                   fromUtf8(numbers::decimalText(*base.rate, separator)), source)
        : QCoreApplication::translate("ReportSensitivity",
                                      "Cada alavanca muda uma entrada desta estimativa e calcula tudo de novo. PTUC "
                                      "%1; sem horas por ponto para este projeto (%2): as alavancas vêm pelo PTUC.")
              .arg(fromUtf8(base.ptucText), source);
    y += wrapped(marginX, contentWidth, intro, font(9), ink) + 8;

    // Capped at 320 to leave room for the table: a chart asking for 400 gets 320, one asking for
    // 250 keeps it. The height and the drawing must be given the same lever limit.
    const qreal chartHeight = std::min<qreal>(tornadoHeight(levers, leversOnPage), 320);
    drawTornado(p, QRectF(marginX, y, contentWidth, chartHeight), levers, leversOnPage, separator);
    y += chartHeight + 14;

    // The first four take 196 + 56 + 54 + 54 = 360 and the last the rest, so the row fills
    // contentWidth.
    const std::vector<Column> columns {{196, Qt::AlignLeft},
                                       {56, Qt::AlignRight},
                                       {54, Qt::AlignRight},
                                       {54, Qt::AlignRight},
                                       {contentWidth - 360, Qt::AlignLeft}};
    row(marginX, y, columns,
        {QCoreApplication::translate("ReportSensitivity", "Alavanca"),
         QCoreApplication::translate("ReportSensitivity", "PTUC"),
         QCoreApplication::translate("ReportSensitivity", "Esforço (h)"),
         QCoreApplication::translate("ReportSensitivity", "Mudança (h)"),
         QCoreApplication::translate("ReportSensitivity", "Schneider e Winters")},
        RowKind::Header, false);
    y += rowHeight;
    const QFontMetricsF metrics(font(8));
    bool striped = false;
    // Both bounds matter: 25 levers give ten rows, 4 give four. They are taken in the order the
    // result holds them, with no sorting here.
    for (std::size_t i = 0; i < levers.levers.size() && i < leversOnPage; ++i) {
        const estimate::Lever &lever = levers.levers[i];
        // Used for the two columns of words; the figures are passed whole, as a number cut short
        // would read as another number.
        const auto fit = [&](const QString &cell, std::size_t column) {
            return metrics.elidedText(cell, Qt::ElideRight, columns[column].width - 8);
        };
        row(marginX, y, columns,
            {fit(fromUtf8(estimate::leverName(lever)), 0), fromUtf8(lever.result.ptucText),
             lever.result.hours ? fromUtf8(estimate::hoursText(*lever.result.hours, separator)) : QStringLiteral("-"),
             lever.deltaHours ? fromUtf8(estimate::signedHoursText(*lever.deltaHours, separator)) : QStringLiteral("-"),
             fit(fromUtf8(estimate::jumpRates(lever, base)), 4)},
            RowKind::Body, striped);
        striped = !striped;
        y += rowHeight;
    }
    text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
         Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void paintSensitivity(QPainter &painter, const Data &data, const estimate::Sensitivity &levers,
                      const estimate::EffortPlan &plan, int number, int count)
{
    SensitivityPage(painter, data).draw(levers, plan, number, count);
}

} // namespace report
