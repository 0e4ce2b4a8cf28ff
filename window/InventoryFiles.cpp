// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/InventoryFiles.h"

#include "estimatefile/estimatefile.h"
#include "imports/formats.h"
#include "imports/inventorycsv.h"
#include "imports/merge.h"
#include "imports/usecasedoc.h"
#include "model/EstimateModel.h"
#include "savefile/savefile.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/ImportPreview.h"
#include "window/TrackerMappingDialog.h"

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

// The same request serves both directions, and the accept mode picks the title, the filter and how
// the starting place is given. Only the chosen path comes back from the dialog, so nothing here
// touches the model.
FileDialog::Request request(const EstimateModel &model, QFileDialog::AcceptMode mode)
{
    FileDialog::Request asked;
    asked.title = mode == QFileDialog::AcceptOpen
        ? QCoreApplication::translate("InventoryFiles", "Importar lista de atores e casos de uso")
        : QCoreApplication::translate("InventoryFiles", "Exportar lista de atores e casos de uso");
    asked.acceptMode = mode;
    // Saving has to accept a name that does not exist yet, while opening takes only a file that
    // does.
    asked.fileMode = mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    asked.filter = mode == QFileDialog::AcceptOpen
        ? QCoreApplication::translate("InventoryFiles",
                                      "Listas, documentos de casos de uso e exportações de rastreadores (*.csv *.md "
                                      "*.markdown *.txt *.xmi *.uml *.xml);;Todos os arquivos (*)")
        : QCoreApplication::translate("InventoryFiles", "Listas CSV (*.csv);;Todos os arquivos (*)");
    asked.defaultSuffix = QStringLiteral("csv");
    // An estimate with no file yet has an empty path, and the dialog then starts in the home
    // folder. Otherwise it starts in the folder that holds the estimate.
    const QString &estimateFile = model.file();
    const QString folder = estimateFile.isEmpty() ? QDir::homePath() : QFileInfo(estimateFile).absolutePath();
    // Saving proposes a full path, folder and name together; opening has no file to propose and
    // sets the folder alone.
    if (mode == QFileDialog::AcceptSave)
        asked.selected = QDir(folder).filePath(QCoreApplication::translate("InventoryFiles", "lista.csv"));
    else
        asked.directory = folder;
    return asked;
}

// Each count picks its own singular or plural before the two are joined: 1 and 3 give "1 ator e 3
// casos de uso", and 0 takes the plural.
QString itemsText(std::size_t actors, std::size_t useCases)
{
    const QString actorsText = actors == 1 ? QCoreApplication::translate("InventoryFiles", "1 ator")
                                           : QCoreApplication::translate("InventoryFiles", "%1 atores").arg(actors);
    const QString useCasesText = useCases == 1
        ? QCoreApplication::translate("InventoryFiles", "1 caso de uso")
        : QCoreApplication::translate("InventoryFiles", "%1 casos de uso").arg(useCases);
    return QCoreApplication::translate("InventoryFiles", "%1 e %2").arg(actorsText, useCasesText);
}

// Asked before, not told after: the menu entry may be used with the list's window
// closed, where a list replaced would go unseen, and the message after would come
// when the user can no longer choose. Undo still brings it back, which the box says.
bool mayReplace(QWidget *window, const estimate::Inventory &current, const estimate::Inventory &imported,
                const QString &path)
{
    if (current.empty())
        return true;
    // The three texts go in through a single arg() call, which fills the places in one pass. A
    // file name that itself contains "%2" is therefore shown as it is and not filled in.
    MessageBox box(window, Application::title(),
                   QCoreApplication::translate("InventoryFiles",
                                               "Importar «%1» substitui a lista atual, de %2, pela do arquivo, de "
                                               "%3.\n\nCtrl+Z (Editar ▸ Desfazer) traz a lista atual de volta.")
                       .arg(fileName(path), itemsText(current.actors.size(), current.useCases.size()),
                            itemsText(imported.actors.size(), imported.useCases.size())),
                   QStyle::SP_MessageBoxQuestion);
    // Enter replaces, as this is the default button, and Escape cancels. Whatever result is not
    // Yes leaves the list alone.
    box.setDefaultButton(box.addButton(QCoreApplication::translate("InventoryFiles", "&Substituir"), MessageBox::Yes));
    box.addButton(QCoreApplication::translate("InventoryFiles", "&Cancelar"), MessageBox::Cancel);
    box.setEscapeResult(MessageBox::Cancel);
    return box.run() == MessageBox::Yes;
}

// A use case document, a tracker's export or a model: a tracker's columns mapped
// first, then the preview, where nothing changes until the user says how.
void importOther(QWidget *window, EstimateModel *model, const QString &path, std::string_view content,
                 imports::ImportFormat format)
{
    // Stays empty for every format but a tracker's, and goes to importText that way.
    std::optional<imports::TrackerMapping> mapping;
    if (format == imports::ImportFormat::Tracker) {
        // The mapping dialog needs only the column headings, so it gets the start of the file;
        // importText below reads all of it. Cancelling the mapping ends the import with nothing
        // changed.
        mapping = TrackerMappingDialog::ask(window, imports::trackerHeader(content.substr(0, imports::headBytes)));
        if (!mapping)
            return;
    }
    // Reading only produces a value. The estimate is first touched at changeDetails, after the
    // preview has been answered.
    const imports::Imported read = imports::importText(content, format, fileName(path).toStdString(), mapping);
    if (!read.ok()) {
        showErrorBox(window, Application::title(),
                     QCoreApplication::translate("InventoryFiles", "Não foi possível importar «%1»: %2")
                         .arg(fileName(path),
                              QCoreApplication::translate("InventoryFiles", "nada foi importado.")
                                  + QStringLiteral("\n\n") + QString::fromStdString(read.error)));
        return;
    }
    const estimate::Inventory &current = model->details().inventory;
    // Only documents have a counting rule of their own to show; the others pass an empty text, the
    // same as the preview's default.
    const QString rule = format == imports::ImportFormat::Document
        ? QString::fromStdString(estimate::translated(imports::transactionCountingRule))
        : QString();
    const std::optional<imports::ImportMode> mode = ImportPreview::ask(
        window, read, current, fileName(path), QString::fromStdString(imports::formatName(format)), rule);
    if (!mode)
        return;
    // The details are copied whole and only the list in them is exchanged, so the estimate's other
    // fields go back unchanged.
    estimate::Details details = model->details();
    details.inventory = imports::listAfterImport(current, read, *mode);
    // Counts what the file brought, not what the list holds afterwards: merging 3 items into a
    // list of 10 is recorded as 3.
    const std::size_t items = read.actors.size() + read.useCases.size();
    model->changeDetails(
        details,
        items == 1 ? QCoreApplication::translate("InventoryFiles", "importação de «%1» (1 item)").arg(fileName(path))
                   : QCoreApplication::translate("InventoryFiles", "importação de «%1» (%2 itens)")
                         .arg(fileName(path))
                         .arg(items));
}

} // namespace

// The checks run from cheap to costly: the kind of file, its size, opening it, its format, its
// lines. Each failure shows a box and returns before the model is changed. The list's own CSV is
// handled here, and every other format goes on to importOther.
void importInventory(QWidget *window, EstimateModel *model)
{
    const QString path = FileDialog::ask(window, request(*model, QFileDialog::AcceptOpen));
    if (path.isEmpty())
        return;
    // Takes only the reason and adds the file's name around it. It returns nothing, which is what
    // lets the callers below write "return refuse(...)" in a void function.
    const auto refuse = [&](const QString &why) {
        showErrorBox(window, Application::title(),
                     QCoreApplication::translate("InventoryFiles", "Não foi possível importar «%1»: %2")
                         .arg(fileName(path), why));
    };
    QFile file(path);
    // Asked before open(), because opening something like a named pipe can block until another
    // process writes to it. An empty answer means the file may be read.
    if (const QString why = estimatefile::notRegularFile(path); !why.isEmpty())
        return refuse(why);
    // Tested before readAll(), which brings the whole file into memory. A file of exactly
    // 67,108,864 bytes still passes; one byte more is refused.
    if (QFileInfo(path).size() > mostBytes)
        return refuse(
            QCoreApplication::translate("InventoryFiles", "o arquivo passa de 64 MiB, grande demais para uma lista"));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    // A view into `bytes`, not a copy, so `bytes` has to stay alive and unchanged while the
    // content is in use, importOther included.
    const std::string_view content(bytes.constData(), std::size_t(bytes.size()));
    // Told by what the file holds, not its name; what fits no other format is
    // read as the list's CSV, whose reader then says what is wrong.
    const std::optional<imports::ImportFormat> detected = imports::detectFormat(content.substr(0, imports::headBytes));
    // The problem is worked out in either case but shown only when no format was detected. With
    // none detected and no problem named, the file goes on to the list's reader.
    if (const std::string problem
        = imports::unknownFormatProblem(content.substr(0, imports::headBytes), fileName(path).toStdString());
        !detected && !problem.empty())
        return showErrorBox(window, Application::title(), QString::fromStdString(problem));
    const imports::ImportFormat format = detected.value_or(imports::ImportFormat::List);
    if (format != imports::ImportFormat::List)
        return importOther(window, model, path, content, format);
    const imports::InventoryCsvReading reading
        = imports::readInventoryCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.inventory) {
        QStringList lines;
        // With 15 bad lines the box names the first 12 and then says "… e mais 3"; with exactly 12
        // there is no closing line.
        for (std::size_t i = 0; i < reading.errors.size() && i < errorsShown; ++i)
            lines << QString::fromStdString(imports::describe(reading.errors[i]));
        if (reading.errors.size() > errorsShown)
            lines << QCoreApplication::translate("InventoryFiles", "… e mais %1")
                         .arg(reading.errors.size() - errorsShown);
        return refuse(QCoreApplication::translate("InventoryFiles", "nada foi importado.") + QStringLiteral("\n\n")
                      + lines.join(u'\n'));
    }
    // Asked only once the file has been read without errors, so the box can give both counts and a
    // bad file never raises the question.
    if (!mayReplace(window, model->details().inventory, *reading.inventory, path))
        return;
    estimate::Details details = model->details();
    details.inventory = *reading.inventory;
    // Both kinds are added up for the undo text: 2 actors and 5 use cases are recorded as 7 items.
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
    // Where decimals are written with a comma, a comma between columns would be ambiguous, so the
    // semicolon takes its place.
    const char delimiter = decimalSeparator() == U',' ? ';' : ',';
    const std::string text = imports::inventoryCsv(model->details().inventory, delimiter);
    // fromRawData does not copy the text, so `text` must outlive this call, as a local of this
    // function does. An empty reason means it was written, and success shows no box.
    const QString reason = savefile::replace(path, QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    if (!reason.isEmpty())
        showErrorBox(window, Application::title(),
                     QCoreApplication::translate("InventoryFiles", "Não foi possível exportar «%1»: %2")
                         .arg(fileName(path), reason));
}
