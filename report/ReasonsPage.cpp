// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReasonsPage.h"

#include "report/PageWriter.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace report {

namespace {

constexpr int reasonLines = 3; // the most a reason takes; 21 of them still fit a page

// F1..F8 then T01..T13, as the reasons are kept.
const estimate::Factor &ratedFactor(std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? estimate::environmentalFactors[i] : estimate::technicalFactors[i - environmental];
}

std::int32_t ratingOf(const Data &data, std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? data.inputs.environmental[i] : data.inputs.technical[i - environmental];
}

// The ratings' reasons, each beside its factor and rating: a page of their own,
// as the first has no room left for them.
class ReasonsPage : PageWriter
{
public:
    using PageWriter::PageWriter;
    void draw();
};

void ReasonsPage::draw()
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    pageTitle();
    heading(QCoreApplication::translate("ReportPage", "Motivos das notas"));
    const std::vector<Column> columns {{238, Qt::AlignLeft}, {34, Qt::AlignRight}, {contentWidth - 272, Qt::AlignLeft}};
    row(marginX, y, columns,
        {QCoreApplication::translate("ReportPage", "Fator"), QCoreApplication::translate("ReportPage", "Nota"),
         QCoreApplication::translate("ReportPage", "Motivo")},
        RowKind::Header, false);
    y += rowHeight;
    const QFont f = font(8);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    const qreal reasonWidth = columns[2].width - 8;
    bool striped = false;
    for (std::size_t i = 0; i < data.reasons.size(); ++i) {
        if (data.reasons[i].empty())
            continue;
        const QStringList lines = wrappedLines(fromUtf8(data.reasons[i]).simplified(), f, reasonWidth, reasonLines);
        const qreal height = std::max<qreal>(rowHeight, lineHeight * qreal(lines.size()) + 3);
        if (striped)
            p.fillRect(QRectF(marginX, y, contentWidth, height), stripeFill);
        striped = !striped;
        const QString factor = QString::fromStdString(estimate::translated(ratedFactor(i).label));
        text(QRectF(marginX + 4, y, columns[0].width - 8, rowHeight),
             QFontMetricsF(f).elidedText(factor, Qt::ElideRight, columns[0].width - 8), f, ink);
        text(QRectF(marginX + columns[0].width + 4, y, columns[1].width - 8, rowHeight), integerText(ratingOf(data, i)),
             f, ink, Qt::AlignRight | Qt::AlignVCenter);
        for (qsizetype line = 0; line < lines.size(); ++line)
            text(QRectF(marginX + columns[0].width + columns[1].width + 4, y + 1.5 + lineHeight * qreal(line),
                        reasonWidth, lineHeight),
                 lines[line], f, ink);
        y += height;
    }
    p.restore();
}

} // namespace

bool hasReasons(const Data &data, std::size_t from, std::size_t to)
{
    return std::any_of(data.reasons.begin() + std::ptrdiff_t(from), data.reasons.begin() + std::ptrdiff_t(to),
                       [](const std::string &reason) { return !reason.empty(); });
}

bool hasReasons(const Data &data)
{
    return hasReasons(data, 0, data.reasons.size());
}

void paintReasons(QPainter &painter, const Data &data)
{
    ReasonsPage(painter, data).draw();
}

} // namespace report
