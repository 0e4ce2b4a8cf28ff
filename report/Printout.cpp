// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Printout.h"

#include "report/EffortPage.h"
#include "report/FirstPage.h"
#include "report/ListPages.h"
#include "report/PageGeometry.h"
#include "report/RangePage.h"
#include "report/ReasonsPage.h"
#include "report/ScenariosPage.h"
#include "report/SensitivityPage.h"

#include "savefile/savefile.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace report {

bool render(QPagedPaintDevice &device, const Data &data, const estimate::Details &details,
            const estimate::Sensitivity *levers)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const qreal fit = std::min(area.width() / pageWidth, area.height() / pageHeight);
    painter.translate((area.width() - pageWidth * fit) / 2, (area.height() - pageHeight * fit) / 2);
    painter.scale(fit, fit);
    const QTransform placed = painter.transform();
    // Every page says which of how many it is: the count is known before the first.
    const bool second = hasSecondPage(data);
    const bool effort = !details.effort.empty();
    // The effort's sections follow the reasons on their page when they fit there.
    constexpr qreal sectionGap = 14;
    const bool shared = second && effort && effortFitsBelow(data, details.effort, secondPageEnd(data) + sectionGap);
    // The range's page after the effort's, when the plan or the stage gives one; then the levers', then the scenarios'.
    const std::optional<range::EffortRange> range = effort ? effortRange(data, details.effort) : std::nullopt;
    const bool scenarios = !details.scenarios.empty();
    const int before
        = 1 + int(second) + int(effort && !shared) + int(range.has_value()) + int(levers != nullptr) + int(scenarios);
    const ListPages list(data, details.inventory, before);
    const int count = before + list.count();
    paintFirstPage(painter, data, details.effort, 1, count);
    if (second) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        const qreal end = paintSecondPage(painter, data, 2, count, !shared);
        if (shared)
            paintEffort(painter, data, details.effort, 2, count, end + sectionGap);
    }
    // Then the effort's page, and the list's pages after it.
    if (effort && !shared) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        paintEffort(painter, data, details.effort,
                    before - int(range.has_value()) - int(levers != nullptr) - int(scenarios), count);
    }
    if (range) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        paintRange(painter, data, *range, details.effort.workload, before - int(levers != nullptr) - int(scenarios),
                   count);
    }
    if (levers) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        paintSensitivity(painter, data, *levers, details.effort, before - int(scenarios), count);
    }
    // The scenarios after the estimate's own pages, before the list of one of them.
    if (scenarios) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        paintScenarios(painter, data, details, before, count);
    }
    for (int index = 0; index < list.count(); ++index) {
        if (!device.newPage())
            return false;
        painter.setTransform(placed);
        list.paint(painter, index);
    }
    return painter.end();
}

void preparePrinter(QPrinter &printer, const Data &data)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(title(data));
}

QString exportPdf(const QString &path, const Data &data, const estimate::Details &details,
                  const estimate::Sensitivity *levers)
{
    const auto failure = [&](const QString &reason) {
        return QCoreApplication::translate("ReportPage", "Não foi possível exportar «%1»: %2.").arg(path, reason);
    };
    // A PDF of the estimate is about this large; it only tells a full disk.
    constexpr qint64 likelySize = qint64(64) * 1024;
    const QString reason = savefile::replace(
        path, likelySize,
        [&](QIODevice &file) {
            QPdfWriter writer(&file);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            writer.setTitle(title(data));
            writer.setCreator(QStringLiteral("Use Case Point"));
            return render(writer, data, details, levers);
        },
        QCoreApplication::translate("ReportPage", "a página não pôde ser desenhada"));
    return reason.isEmpty() ? QString() : failure(reason);
}

} // namespace report
