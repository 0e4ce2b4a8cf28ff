// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/InventoryFiles.h"

#include "estimatefile/estimatefile.h"
#include "imports/inventorycsv.h"
#include "model/EstimateModel.h"
#include "savefile/savefile.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A list of ten thousand items with long names and notes is a few MiB.
constexpr qint64 mostBytes = qint64(64) << 20;
// Past these, the box would not fit the screen; the rest are counted.
constexpr std::size_t errorsShown = 12;

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

FileDialog::Request request(const EstimateModel &model, QFileDialog::AcceptMode mode)
{
    FileDialog::Request asked;
    asked.title = mode == QFileDialog::AcceptOpen
        ? QCoreApplication::translate("InventoryFiles", "Importar lista de atores e casos de uso")
        : QCoreApplication::translate("InventoryFiles", "Exportar lista de atores e casos de uso");
    asked.acceptMode = mode;
    asked.fileMode = mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    asked.filter = QCoreApplication::translate("InventoryFiles", "Listas CSV (*.csv);;Todos os arquivos (*)");
    asked.defaultSuffix = QStringLiteral("csv");
    const QString &estimateFile = model.file();
    const QString folder = estimateFile.isEmpty() ? QDir::homePath() : QFileInfo(estimateFile).absolutePath();
    if (mode == QFileDialog::AcceptSave)
        asked.selected = QDir(folder).filePath(QCoreApplication::translate("InventoryFiles", "lista.csv"));
    else
        asked.directory = folder;
    return asked;
}

} // namespace

void importInventory(QWidget *window, EstimateModel *model)
{
    const QString path = FileDialog::ask(window, request(*model, QFileDialog::AcceptOpen));
    if (path.isEmpty())
        return;
    const auto refuse = [&](const QString &why) {
        showErrorBox(window, Application::title(),
                     QCoreApplication::translate("InventoryFiles", "Não foi possível importar «%1»: %2")
                         .arg(fileName(path), why));
    };
    QFile file(path);
    if (const QString why = estimatefile::notRegularFile(path); !why.isEmpty())
        return refuse(why);
    if (QFileInfo(path).size() > mostBytes)
        return refuse(
            QCoreApplication::translate("InventoryFiles", "o arquivo passa de 64 MiB, grande demais para uma lista"));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    const imports::InventoryCsvReading reading
        = imports::readInventoryCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.inventory) {
        QStringList lines;
        for (std::size_t i = 0; i < reading.errors.size() && i < errorsShown; ++i)
            lines << QString::fromStdString(imports::describe(reading.errors[i]));
        if (reading.errors.size() > errorsShown)
            lines << QCoreApplication::translate("InventoryFiles", "… e mais %1")
                         .arg(reading.errors.size() - errorsShown);
        return refuse(QCoreApplication::translate("InventoryFiles", "nada foi importado.") + QStringLiteral("\n\n")
                      + lines.join(u'\n'));
    }
    estimate::Details details = model->details();
    details.inventory = *reading.inventory;
    const std::size_t items = details.inventory.actors.size() + details.inventory.useCases.size();
    model->changeDetails(
        details,
        items == 1 ? QCoreApplication::translate("InventoryFiles", "importação da lista (1 item)")
                   : QCoreApplication::translate("InventoryFiles", "importação da lista (%1 itens)").arg(items));
}

void exportInventory(QWidget *window, EstimateModel *model)
{
    const QString path = FileDialog::ask(window, request(*model, QFileDialog::AcceptSave));
    if (path.isEmpty())
        return;
    const char delimiter = decimalSeparator() == U',' ? ';' : ',';
    const std::string text = imports::inventoryCsv(model->details().inventory, delimiter);
    const QString reason = savefile::replace(path, QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    if (!reason.isEmpty())
        showErrorBox(window, Application::title(),
                     QCoreApplication::translate("InventoryFiles", "Não foi possível exportar «%1»: %2")
                         .arg(fileName(path), reason));
}
