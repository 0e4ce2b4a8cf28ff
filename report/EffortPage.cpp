// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/EffortPage.h"

#include "report/CalibrationPlot.h"
#include "report/PageWriter.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include "calibration/calibration.h"
#include "calibration/figures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <vector>

namespace report {

using estimate::Field;

namespace {

constexpr qreal labelColumn = 112;
constexpr qreal plotHeight = 330; // at most: the plot takes what the page leaves, up to this
constexpr qreal leastPlot = 180; // below another section, the plot keeps at least this

// The effort in the team's hours, days and money, and the history its rate was
// learned from.
class EffortPage : PageWriter
{
public:
    using PageWriter::PageWriter;
    // From `top` below another section, else on a page of its own under its title.
    // Returns how tall the plot could be, and whether the rows before it fit.
    struct Fit {
        bool rows;
        qreal plot;
    };
    Fit draw(const estimate::EffortPlan &plan, int number, int count, qreal top);

private:
    void labelled(const std::vector<EffortRow> &rows, qreal valueWidth);
    void verdicts(const std::vector<std::string> &said);
    void figures(const estimate::Calibration &calibration);
};

// Rows of a label, a value in bold and how it was reached; a row without the last
// gives its value the rest of the line.
void EffortPage::labelled(const std::vector<EffortRow> &rows, qreal valueWidth)
{
    const QFont label = font(8);
    const QFont value = font(9, true);
    const QFont how = font(8);
    // The smaller texts sit on the value's baseline.
    const qreal lower = QFontMetricsF(value).ascent() - QFontMetricsF(label).ascent();
    for (const EffortRow &r : rows) {
        const qreal valueX = marginX + labelColumn;
        const qreal howX = valueX + valueWidth;
        const qreal width = r.how.isEmpty() ? contentWidth - labelColumn : valueWidth - 8;
        // Two lines at most; a longer value (a history's path) keeps its start and its end.
        QString shownValue = r.value;
        if (wrappedHeight(width, shownValue, value) > 2.5 * QFontMetricsF(value).lineSpacing())
            shownValue = QFontMetricsF(value).elidedText(shownValue, Qt::ElideMiddle, 1.8 * width);
        const QStringList valueLines = wrappedLines(shownValue, value, width, 2);
        const qreal height
            = std::max({rowHeight, QFontMetricsF(value).lineSpacing() * qreal(valueLines.size()),
                        r.how.isEmpty() ? 0 : wrappedHeight(contentWidth - labelColumn - valueWidth, r.how, how)});
        p.setFont(label);
        p.setPen(muted);
        p.drawText(QRectF(marginX, y + lower, labelColumn - 8, height),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, r.label);
        p.setFont(value);
        p.setPen(ink);
        p.drawText(QRectF(valueX, y, width, height), Qt::AlignLeft | Qt::AlignTop, valueLines.join(QLatin1Char('\n')));
        if (!r.how.isEmpty()) {
            p.setFont(how);
            p.setPen(muted);
            p.drawText(QRectF(howX, y + lower, contentWidth - labelColumn - valueWidth, height),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.how);
        }
        y += height + 3;
    }
}

// What the figures say against a model, where a reader cannot miss it.
void EffortPage::verdicts(const std::vector<std::string> &said)
{
    const QFont f = font(9, true);
    for (const std::string &verdict : said) {
        const QString line = fromUtf8(verdict);
        const qreal height = wrappedHeight(contentWidth - 14, line, f) + 6;
        p.fillRect(QRectF(marginX, y, contentWidth, height), QColor(0xfb, 0xee, 0xe9));
        p.fillRect(QRectF(marginX, y, 3, height), negativeBar);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(marginX + 10, y + 3, contentWidth - 14, height - 6),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        y += height + 4;
    }
    if (!said.empty())
        y += 4;
}

// The three models' figures side by side, then what each figure means.
void EffortPage::figures(const estimate::Calibration &calibration)
{
    heading(QCoreApplication::translate("ReportPage", "Acerto de cada modelo"),
            QCoreApplication::translate("ReportPage", "cada projeto previsto a partir dos outros"));
    const qreal modelWidth = (contentWidth - 150) / 3;
    const std::vector<Column> columns {
        {150, Qt::AlignLeft}, {modelWidth, Qt::AlignRight}, {modelWidth, Qt::AlignRight}, {modelWidth, Qt::AlignRight}};
    QStringList header {QCoreApplication::translate("ReportPage", "Medida")};
    for (const calibration::Model model : calibration::models)
        header << QString::fromUtf8(calibration::modelName(model));
    row(marginX, y, columns, header, RowKind::Header, false);
    y += rowHeight;
    const std::vector<calibration::FigureRow> rows = calibration::figureRows(calibration, data.separator);
    QStringList meanings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells {fromUtf8(rows[i].label)};
        for (const std::string &value : rows[i].values)
            cells << fromUtf8(value);
        row(marginX, y, columns, cells, RowKind::Body, i % 2 == 1);
        y += rowHeight;
        meanings << fromUtf8(rows[i].label) + QStringLiteral(": ") + fromUtf8(rows[i].meaning);
    }
    y += 4;
    for (const QString &meaning : meanings)
        y += wrapped(marginX, contentWidth, meaning, font(7), muted);
    y += 10;
}

EffortPage::Fit EffortPage::draw(const estimate::EffortPlan &plan, int number, int count, qreal top)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (top > 0)
        y = top;
    else
        pageTitle();
    heading(QCoreApplication::translate("ReportPage", "Esforço"));
    labelled(effortRows(data, plan), 150);
    y += 10;
    productivity(true);
    y += 12;

    // The footer first: the plot takes what is left above it.
    QStringList notes;
    if (isOutOfDate(data, Field::Ptuc))
        notes << staleNote.text();
    if (!shownPtuc(data))
        notes << notCalculatedNote.text();
    const QString note = notes.join(QLatin1Char(' '));
    const qreal footerTop
        = pageHeight - marginBottom - 9 - (note.isEmpty() ? 0 : wrappedHeight(contentWidth, note, font(7)) + 2);
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, footerTop - 4), QPointF(marginX + contentWidth, footerTop - 4));
    if (!note.isEmpty()) {
        p.setFont(font(7));
        p.setPen(muted);
        p.drawText(QRectF(marginX, footerTop, contentWidth, pageHeight), Qt::AlignLeft | Qt::TextWordWrap, note);
    }
    text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
         Qt::AlignRight | Qt::AlignVCenter);

    Fit fit {y <= footerTop - 10, 0};
    if (plan.calibration) {
        const estimate::Calibration &c = *plan.calibration;
        heading(QCoreApplication::translate("ReportPage", "Calibração com projetos concluídos"));
        labelled(calibrationRows(data, plan), 0);
        y += 6;
        verdicts(calibration::verdicts(c));
        figures(c);
        heading(QCoreApplication::translate("ReportPage", "Esforço real pelo PTUC dos projetos"),
                c.points.size() < c.projects
                    ? QCoreApplication::translate("ReportPage", "%1 dos %2 projetos")
                          .arg(fromUtf8(std::to_string(c.points.size())), fromUtf8(std::to_string(c.projects)))
                    : QString());
        const qreal height = std::min(plotHeight, footerTop - 10 - y);
        fit = {height > 0, height};
        // This estimate among the projects, at the hours its plan gives.
        std::optional<CurrentEstimate> current;
        if (const std::optional<long double> ptuc = shownPtuc(data)) {
            const estimate::PlanHeadline planned
                = estimate::planHeadline(*ptuc, plan, estimate::productivity(data.inputs.environmental).hoursPerPoint);
            if (planned.rate)
                current = CurrentEstimate {*ptuc, planned.figures.hours};
        }
        drawCalibrationPlot(p, QRectF(marginX, y, contentWidth, height), c, data.separator, std::nullopt, current);
        y += height;
    }
    p.restore();
    return fit;
}

} // namespace

void paintEffort(QPainter &painter, const Data &data, const estimate::EffortPlan &plan, int number, int count,
                 qreal top)
{
    EffortPage(painter, data).draw(plan, number, count, top);
}

bool effortFitsBelow(const Data &data, const estimate::EffortPlan &plan, qreal top)
{
    // Laid out on a picture that nobody sees, to learn what room it takes.
    QPicture trial;
    QPainter painter(&trial);
    const auto fit = EffortPage(painter, data).draw(plan, 1, 1, top);
    return fit.rows && (!plan.calibration || fit.plot >= leastPlot);
}

} // namespace report
