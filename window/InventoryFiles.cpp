#include "window/InventoryFiles.h"

#include "estimate/inventorycsv.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/EditHistory.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString filter = QStringLiteral("Listas CSV (*.csv);;Todos os arquivos (*)");
// A list of ten thousand items with long names and notes is a few MiB.
constexpr qint64 mostBytes = qint64(64) << 20;
// Past these, the box would not fit the screen; the rest are counted.
constexpr std::size_t errorsShown = 12;

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

FileDialog::Request request(const MainWindow *window, QFileDialog::AcceptMode mode)
{
    FileDialog::Request asked;
    asked.title = mode == QFileDialog::AcceptOpen ? QStringLiteral("Importar lista de atores e casos de uso")
                                                  : QStringLiteral("Exportar lista de atores e casos de uso");
    asked.acceptMode = mode;
    asked.fileMode = mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    asked.filter = filter;
    asked.defaultSuffix = QStringLiteral("csv");
    const QString estimateFile = window->document()->file();
    const QString folder = estimateFile.isEmpty() ? QDir::homePath() : QFileInfo(estimateFile).absolutePath();
    if (mode == QFileDialog::AcceptSave)
        asked.selected = QDir(folder).filePath(QStringLiteral("lista.csv"));
    else
        asked.directory = folder;
    return asked;
}

} // namespace

void importInventory(MainWindow *window)
{
    const QString path = FileDialog::ask(window, request(window, QFileDialog::AcceptOpen));
    if (path.isEmpty())
        return;
    const auto refuse = [&](const QString &why) {
        showErrorBox(window, Application::title(),
                     QStringLiteral("Não foi possível importar «%1»: %2").arg(fileName(path), why));
    };
    QFile file(path);
    if (QFileInfo(path).size() > mostBytes)
        return refuse(QStringLiteral("o arquivo passa de 64 MiB, grande demais para uma lista"));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    const estimate::InventoryCsvReading reading
        = estimate::readInventoryCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.inventory) {
        QStringList lines;
        for (std::size_t i = 0; i < reading.errors.size() && i < errorsShown; ++i)
            lines << QString::fromStdString(estimate::describe(reading.errors[i]));
        if (reading.errors.size() > errorsShown)
            lines << QStringLiteral("… e mais %1").arg(reading.errors.size() - errorsShown);
        return refuse(QStringLiteral("nada foi importado.\n\n") + lines.join(u'\n'));
    }
    estimate::Details details = window->details();
    details.inventory = *reading.inventory;
    const std::size_t items = details.inventory.actors.size() + details.inventory.useCases.size();
    window->history()->changeDetails(details,
                                     items == 1 ? QStringLiteral("importação da lista (1 item)")
                                                : QStringLiteral("importação da lista (%1 itens)").arg(items));
}

void exportInventory(MainWindow *window)
{
    const QString path = FileDialog::ask(window, request(window, QFileDialog::AcceptSave));
    if (path.isEmpty())
        return;
    const char delimiter = decimalSeparator() == U',' ? ';' : ',';
    const std::string text = estimate::inventoryCsv(window->details().inventory, delimiter);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit())
        showErrorBox(window, Application::title(),
                     QStringLiteral("Não foi possível exportar «%1»: %2").arg(fileName(path), file.errorString()));
}
