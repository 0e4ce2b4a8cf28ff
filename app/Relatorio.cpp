// The report: its entries in the Arquivo menu, and the Editar menu. Each entry
// takes the estimate as the window shows it at that moment; app/Report draws it.

#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "MessageBox.h"
#include "Report.h"
#include "SysUtils.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

report::Data reportData(const TFormPrincipal &form)
{
    report::Data data;
    data.fileName = QFileInfo(form.currentFile).fileName();
    data.when = QDateTime::currentDateTime();
    data.separator = DecimalSeparator();
    data.inputs = form.currentInputs();
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        data.sheet.setText(field, form.resultField(field)->text().toStdString());
    }
    return data;
}

// Beside the estimate's file when it has one, under the same name.
QString suggestedPdfPath(const QString &estimateFile)
{
    if (estimateFile.isEmpty())
        return QDir::home().filePath(QStringLiteral("estimativa.pdf"));
    const QFileInfo file(estimateFile);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

QString withPdfSuffix(const QString &path)
{
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}

// Menu entries run through `guarded`, as the buttons do: a failure reaches the error box.
template <class Handler>
QAction *addEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut, Handler handler)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [handler] { guarded(handler); });
    return action;
}

} // namespace

void TFormPrincipal::criarMenuRelatorio()
{
    addEntry(MenuArquivo, QStringLiteral("&Visualizar impressão..."), {}, [this] {
        const report::Data data = reportData(*this);
        QPrinter printer(QPrinter::HighResolution);
        report::preparePrinter(printer, data);
        QPrintPreviewDialog preview(&printer, this);
        preview.setWindowTitle(QStringLiteral("Visualizar impressão"));
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                [&data](QPrinter *target) { report::render(*target, data); });
        preview.exec();
    });

    addEntry(MenuArquivo, QStringLiteral("&Imprimir..."), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        const report::Data data = reportData(*this);
        QPrinter printer(QPrinter::HighResolution);
        report::preparePrinter(printer, data);
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (!report::render(printer, data))
            ShowErrorBox(this, QStringLiteral("Imprimir"),
                         QStringLiteral("Não foi possível imprimir «%1»: a impressora não aceitou a página.")
                             .arg(report::title(data)));
    });

    addEntry(MenuArquivo, QStringLiteral("&Exportar PDF..."), {}, [this] {
        // Taken before the dialog: the report is of the estimate the user asked to export.
        const report::Data data = reportData(*this);
        // The dialog adds ".pdf" to a bare name before it checks for a file to
        // overwrite, so replacing an existing PDF is always asked first.
        QFileDialog dialog(this, QStringLiteral("Exportar PDF"), {}, QStringLiteral("PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(suggestedPdfPath(currentFile));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString error = report::exportPdf(withPdfSuffix(chosen), data);
        if (!error.isEmpty())
            ShowErrorBox(this, QStringLiteral("Exportar PDF"), error);
    });

    MenuEditar = MenuBar->addMenu(QStringLiteral("&Editar"));
    MenuEditar->setObjectName(QStringLiteral("MenuEditar"));
    addEntry(MenuEditar, QStringLiteral("&Copiar resumo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
             [this] { QGuiApplication::clipboard()->setMimeData(report::summaryMimeData(reportData(*this))); });
}
