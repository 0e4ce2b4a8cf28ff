// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/RangePage.h"

#include "report/PageWriter.h"
#include "report/RangePlot.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include "range/words.h"
#include "translations/Currency.h"

#include <QCoreApplication>
#include <QPainter>

#include <vector>

namespace report {

namespace {

// Lays out the page that shows how uncertain the effort is: where the range comes from, a table of
// percentiles and the curve of the chance to finish in time. `paintRange` makes a writer for this
// one page, whose `draw` works downwards, each block starting where the cursor was left by the one
// before. The page number alone has a fixed place. The caller starts the sheet, sets the painter's
// transform and supplies the page's number and the count.
constexpr qreal curveHeight = 300;

// The base is private, so its drawing helpers stay internal and `draw` is the one operation
// offered.
class RangePage : PageWriter
{
public:
    using PageWriter::PageWriter;
    void draw(const range::EffortRange &range, const estimate::Workload &workload, int number, int count);
};

void RangePage::draw(const range::EffortRange &range, const estimate::Workload &workload, int number, int count)
{
    // Paired with the restore at the end, so the fonts, pens and brushes set here do not carry
    // over to whatever is painted next.
    p.save();
    pageTitle();
    heading(QCoreApplication::translate("ReportPage", "Faixa de esforço"));
    QString said = QCoreApplication::translate("ReportPage", "Origem: %1.").arg(fromUtf8(range::sourceText(range)));
    // Only these two sources get an explanation; with another, the paragraph holds just the origin
    // and, if there is one, the note on few projects.
    if (range.source == range::Source::Cone)
        said += u' '
            + QCoreApplication::translate("ReportPage",
                                          "São números da literatura (o cone de incerteza de Boehm, como McConnell "
                                          "o tabula), não da equipe: seus limites no estágio são P10 e P90.");
    else if (range.source == range::Source::History)
        said += u' '
            + QCoreApplication::translate("ReportPage",
                                          "Cada projeto concluído, deixado de fora, dá quanto sua estimativa pela "
                                          "taxa mediana dos outros errou; os percentis dessas razões, vezes o "
                                          "esforço calibrado, dão a faixa.");
    if (const std::string note = range::fewProjectsNote(range); !note.empty())
        said += u' ' + fromUtf8(note);
    // The paragraph's length depends on the source and the note, so the table starts below its
    // measured height, 8 points further down.
    y += wrapped(marginX, contentWidth, said, font(8), ink) + 8;

    // The first three columns take 70 + 120 + 120 = 310 points and the last takes the rest, about
    // 201 of the 511 available, so the table fills the content width exactly.
    const std::vector<Column> columns {{70, Qt::AlignLeft | Qt::AlignVCenter},
                                       {120, Qt::AlignRight | Qt::AlignVCenter},
                                       {120, Qt::AlignRight | Qt::AlignVCenter},
                                       {contentWidth - 310, Qt::AlignRight | Qt::AlignVCenter}};
    row(marginX, y, columns,
        {QCoreApplication::translate("ReportPage", "Percentil"), QCoreApplication::translate("ReportPage", "Horas"),
         QCoreApplication::translate("ReportPage", "Pessoas-dia"), QCoreApplication::translate("ReportPage", "Custo")},
        RowKind::Header, false);
    y += rowHeight;
    // The same percentiles that the curve marks, so the table and the plot show the same points.
    const std::vector<int> percents(range::shownPercentiles.begin(), range::shownPercentiles.end());
    bool striped = false;
    for (const range::PercentileRow &figures :
         range::percentileRows(range, percents, workload, data.separator, language::localeCurrency())) {
        // An empty amount is shown as not calculated, which keeps the cost column from looking
        // like a zero or a gap.
        row(marginX, y, columns,
            {fromUtf8(range::percentileLabel(figures.percent)), fromUtf8(figures.hours) + QStringLiteral(" h"),
             fromUtf8(figures.days), figures.money.empty() ? notCalculated : fromUtf8(figures.money)},
            RowKind::Body, striped);
        striped = !striped;
        y += rowHeight;
    }
    y += 12;
    heading(QCoreApplication::translate("ReportPage", "Chance de terminar em até X horas"));
    drawRangeCurve(p, QRectF(marginX, y, contentWidth, curveHeight), range, data.separator);
    y += curveHeight;

    // Placed from the bottom of the sheet, not from the cursor: its top is at 841.89 - 28 - 9 =
    // 804.89, so it ends right at the bottom margin whatever the length of the text above.
    text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
         Qt::AlignRight | Qt::AlignVCenter);
    p.restore();
}

} // namespace

void paintRange(QPainter &painter, const Data &data, const range::EffortRange &range,
                const estimate::Workload &workload, int number, int count)
{
    RangePage(painter, data).draw(range, workload, number, count);
}

} // namespace report
