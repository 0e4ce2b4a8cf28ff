// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ReportMenu.h"

#include "model/EstimateModel.h"
#include "report/Printout.h"
#include "report/Summary.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// The results out of date: not what "Calcular tudo" would show now.
std::set<estimate::Field> staleFields(const EstimateModel &model)
{
    std::set<estimate::Field> stale;
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (model.isStale(estimate::fieldAt(number)))
            stale.insert(estimate::fieldAt(number));
    return stale;
}

report::Data reportData(const EstimateModel &model)
{
    report::Data data;
    data.fileName = QFileInfo(model.file()).fileName();
    data.when = QDateTime::currentDateTime();
    data.separator = model.separator();
    data.inputs = model.inputs();
    data.sheet = model.sheet();
    data.stale = staleFields(model);
    data.properties = model.details().properties;
    data.reasons = model.details().reasons;
    data.inventory = model.details().inventory;
    data.threePoint = model.details().threePoint;
    return data;
}

// Before results out of date or never calculated leave the window, asks whether
// to calculate everything first. False when the user cancels. Going on as they
// are, the report marks them.
bool resultsReady(QWidget *window, const EstimateModel &model, const std::function<void()> &calculateAll,
                  const QString &title)
{
    if (staleFields(model).empty())
        return true;
    MessageBox box(
        window, title,
        QCoreApplication::translate("ReportMenu",
                                    "Há resultados desatualizados ou não calculados: não correspondem às entradas "
                                    "atuais."),
        QStyle::SP_MessageBoxQuestion);
    box.setDefaultButton(box.addButton(QCoreApplication::translate("ReportMenu", "Calcular tudo e continuar"),
                                       MessageBox::CalculateAll));
    box.addButton(QCoreApplication::translate("ReportMenu", "Continuar assim"), MessageBox::AsIs);
    box.addButton(QCoreApplication::translate("ReportMenu", "Cancelar"), MessageBox::Cancel);
    box.setEscapeResult(MessageBox::Cancel);
    switch (box.run()) {
    case MessageBox::CalculateAll:
        calculateAll();
        return true;
    case MessageBox::AsIs:
        return true;
    default:
        return false;
    }
}

// Beside the estimate's file when it has one, under the same name.
QString suggestedPdfPath(const QString &estimateFile)
{
    // An estimate without a file has no folder or name to borrow, so the home folder and a
    // translated name are used.
    if (estimateFile.isEmpty())
        return QDir::home().filePath(QCoreApplication::translate("ReportMenu", "estimativa") + QStringLiteral(".pdf"));
    const QFileInfo file(estimateFile);
    // `completeBaseName` drops only the last suffix: "loja.v2.ucp" suggests "loja.v2.pdf", where
    // `baseName` would give "loja.pdf".
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

// The levers of the estimate as it stands, when the report is to show them.
std::optional<estimate::Sensitivity> leversOf(const EstimateModel &model, bool withLevers)
{
    if (!withLevers)
        return std::nullopt;
    const estimate::Details &details = model.details();
    return estimate::sensitivity(model.inputs(), details.effort, &details.inventory, model.separator());
}

// The comparison ignores case, so "loja.PDF" stays as it is and "loja" becomes "loja.pdf".
QString withPdfSuffix(const QString &path)
{
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}

} // namespace

void previewReport(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll, bool withLevers)
{
    if (!resultsReady(window, *model, calculateAll, QCoreApplication::translate("ReportMenu", "Visualizar impressão")))
        return;
    const report::Data data = reportData(*model);
    // The list, properties and reasons the later pages show; an empty list adds no page.
    const estimate::Details details = model->details();
    const std::optional<estimate::Sensitivity> levers = leversOf(*model, withLevers);
    QPrinter printer(QPrinter::HighResolution);
    report::preparePrinter(printer, data);
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(QCoreApplication::translate("ReportMenu", "Visualizar impressão"));
    // Large, the page as wide as the view: readable without zooming first.
    if (const QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 9 / 10;
        preview.resize(std::min(available.width() * 9 / 10, height), height);
    }
    if (auto *fitWidth = preview.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *target) { report::render(*target, data, details, levers ? &*levers : nullptr); });
    preview.exec();
}

void printReport(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll, bool withLevers)
{
    if (!resultsReady(window, *model, calculateAll, QCoreApplication::translate("ReportMenu", "Imprimir")))
        return;
    const report::Data data = reportData(*model);
    const std::optional<estimate::Sensitivity> levers = leversOf(*model, withLevers);
    QPrinter printer(QPrinter::HighResolution);
    report::preparePrinter(printer, data);
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QCoreApplication::translate("ReportMenu", "Imprimir"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!report::render(printer, data, model->details(), levers ? &*levers : nullptr))
        showErrorBox(window, QCoreApplication::translate("ReportMenu", "Imprimir"),
                     QCoreApplication::translate("ReportMenu",
                                                 "Não foi possível imprimir «%1»: a impressora não aceitou a página.")
                         .arg(report::title(data)));
}

void exportReportPdf(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll, bool withLevers)
{
    if (!resultsReady(window, *model, calculateAll, QCoreApplication::translate("ReportMenu", "Exportar PDF")))
        return;
    // Taken before the dialog: the report is of the estimate the user asked to export.
    const report::Data data = reportData(*model);
    const std::optional<estimate::Sensitivity> levers = leversOf(*model, withLevers);
    // The dialog adds ".pdf" to a bare name before it checks for a file to
    // overwrite, so replacing an existing PDF is always asked first.
    FileDialog::Request request;
    request.title = QCoreApplication::translate("ReportMenu", "Exportar PDF");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.acceptMode = QFileDialog::AcceptSave;
    request.defaultSuffix = QStringLiteral("pdf");
    request.selected = suggestedPdfPath(model->file());
    const QString chosen = FileDialog::ask(window, request);
    if (chosen.isEmpty())
        return;
    const QString error = report::exportPdf(withPdfSuffix(chosen), data, model->details(), levers ? &*levers : nullptr);
    if (!error.isEmpty())
        showErrorBox(window, QCoreApplication::translate("ReportMenu", "Exportar PDF"), error);
}

void copySummary(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll)
{
    if (resultsReady(window, *model, calculateAll, QCoreApplication::translate("ReportMenu", "Copiar resumo")))
        QGuiApplication::clipboard()->setMimeData(report::summaryMimeData(reportData(*model), model->details()));
}
