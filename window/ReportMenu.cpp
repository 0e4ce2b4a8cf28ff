#include "window/ReportMenu.h"

#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include "report/Page.h"
#include "report/Summary.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/ResultField.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

report::Data reportData(const MainWindow &form)
{
    report::Data data;
    data.fileName = QFileInfo(form.document()->file()).fileName();
    data.when = QDateTime::currentDateTime();
    data.separator = decimalSeparator();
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

void addReportEntries(MainWindow *window, QMenu *fileMenu)
{
    addEntry(fileMenu, QStringLiteral("&Visualizar impressão..."), {}, [window] {
        const report::Data data = reportData(*window);
        QPrinter printer(QPrinter::HighResolution);
        report::preparePrinter(printer, data);
        QPrintPreviewDialog preview(&printer, window);
        preview.setWindowTitle(QStringLiteral("Visualizar impressão"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&data](QPrinter *target) { report::render(*target, data); });
        preview.exec();
    });

    addEntry(fileMenu, QStringLiteral("&Imprimir..."), QKeySequence(Qt::CTRL | Qt::Key_P), [window] {
        const report::Data data = reportData(*window);
        QPrinter printer(QPrinter::HighResolution);
        report::preparePrinter(printer, data);
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (!report::render(printer, data))
            showErrorBox(window, QStringLiteral("Imprimir"),
                         QStringLiteral("Não foi possível imprimir «%1»: a impressora não aceitou a página.")
                             .arg(report::title(data)));
    });

    addEntry(fileMenu, QStringLiteral("&Exportar PDF..."), {}, [window] {
        // Taken before the dialog: the report is of the estimate the user asked to export.
        const report::Data data = reportData(*window);
        // The dialog adds ".pdf" to a bare name before it checks for a file to
        // overwrite, so replacing an existing PDF is always asked first.
        FileDialog::Request request;
        request.title = QStringLiteral("Exportar PDF");
        request.filter = QStringLiteral("PDF (*.pdf)");
        request.acceptMode = QFileDialog::AcceptSave;
        request.defaultSuffix = QStringLiteral("pdf");
        request.selected = suggestedPdfPath(window->document()->file());
        const QString chosen = FileDialog::ask(window, request);
        if (chosen.isEmpty())
            return;
        const QString error = report::exportPdf(withPdfSuffix(chosen), data);
        if (!error.isEmpty())
            showErrorBox(window, QStringLiteral("Exportar PDF"), error);
    });
}

QMenu *addEditMenu(MainWindow *window, QMenuBar *bar)
{
    QMenu *edit = bar->addMenu(QStringLiteral("&Editar"));
    edit->setObjectName(QStringLiteral("MenuEditar"));
    addEntry(edit, QStringLiteral("&Copiar resumo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
             [window] { QGuiApplication::clipboard()->setMimeData(report::summaryMimeData(reportData(*window))); });
    return edit;
}
