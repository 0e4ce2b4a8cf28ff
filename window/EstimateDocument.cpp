// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EstimateDocument.h"

#include "estimatefile/estimatefile.h"
#include "model/EstimateModel.h"
#include "translations/Catalogues.h"
#include "translations/Settings.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include <cstdio>
#include <utility>

namespace {

const QString fileSuffix = QStringLiteral("ucp");
constexpr qsizetype recentLimit = 8;
const QString recentKey = QStringLiteral("arquivosRecentes");
// "karner" or "adaptado", as the file names them; missing, Karner.
const QString newMethodKey = QStringLiteral("metodoPadrao");

QStringList storedRecentFiles()
{
    if (!language::settingsReadable())
        return {};
    const QSettings settings(language::settingsName(), language::settingsName());
    return settings.value(recentKey).toStringList();
}

void storeRecentFiles(const QStringList &files)
{
    if (!language::settingsReadable())
        return;
    QSettings settings(language::settingsName(), language::settingsName());
    settings.setValue(recentKey, files);
}

void rememberRecentFile(const QString &file)
{
    QStringList files = EstimateDocument::recentFiles();
    files.removeAll(file);
    files.prepend(file);
    storeRecentFiles(files.mid(0, recentLimit));
}

// Asked each time: the window's language is set after these statics would be.
QString programTitle()
{
    return EstimateDocument::tr("Use Case Point - Pós Graduação - OBX - MQ - 417");
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// `start` is a file to pick at start, or a folder; a file need not exist yet.
QString askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &start, bool startsAtFile)
{
    FileDialog::Request request;
    request.title = mode == QFileDialog::AcceptOpen ? EstimateDocument::tr("Abrir estimativa")
                                                    : EstimateDocument::tr("Salvar estimativa como");
    request.acceptMode = mode;
    request.fileMode = mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    request.filter = EstimateDocument::tr("Estimativas (*.ucp)");
    request.defaultSuffix = fileSuffix;
    if (startsAtFile)
        request.selected = start;
    else
        request.directory = start;
    return FileDialog::ask(parent, request);
}

// The project's name as a file's: a "/" or a control character (a line break
// kept in the name) would be a folder or no name at all, leading dots would hide
// the file, and a name is at most 255 bytes. Empty when nothing usable is left.
QString projectFileName(const std::string &project)
{
    QString name;
    for (const QChar c : QString::fromStdString(project))
        name += c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ? u' ' : c;
    name = name.simplified();
    while (name.startsWith(u'.'))
        name = name.mid(1).trimmed();
    if (name.endsWith(u'.' + fileSuffix, Qt::CaseInsensitive))
        name.chop(fileSuffix.size() + 1);
    constexpr qsizetype mostBytes = 255 - 4; // room for ".ucp"
    while (name.toUtf8().size() > mostBytes)
        name.chop(name.back().isLowSurrogate() ? 2 : 1);
    name = name.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.isEmpty() ? QString() : name + u'.' + fileSuffix;
}

} // namespace

EstimateDocument::EstimateDocument(QWidget *window, EstimateModel *model, ShowEstimate showEstimate)
    : QObject(window)
    , window(window)
    , model(model)
    , showEstimate(std::move(showEstimate))
{
    showName();
    connect(model, &EstimateModel::textChanged, this, &EstimateDocument::noteChange);
    connect(model, &EstimateModel::inputsChanged, this, &EstimateDocument::noteChange);
    connect(model, &EstimateModel::detailsChanged, this, [this] {
        noteChange();
        // The project may have been named or renamed.
        showName();
    });
    takeAsSaved();
}

const QString &EstimateDocument::file() const
{
    return model->file();
}

bool EstimateDocument::hasUnsavedChanges() const
{
    return model->hasUnsavedChanges();
}

void EstimateDocument::openAsked()
{
    if (!maySetAside())
        return;
    const QStringList recent = recentFiles();
    const QString start = !model->file().isEmpty() ? QFileInfo(model->file()).absolutePath()
        : !recent.isEmpty()                        ? QFileInfo(recent.constFirst()).absolutePath()
                                                   : QDir::homePath();
    const QString file = askFileName(window, QFileDialog::AcceptOpen, start, QFileInfo(start).isFile());
    if (!file.isEmpty())
        open(file);
}

QStringList EstimateDocument::recentFiles()
{
    const QStringList stored = storedRecentFiles();
    QStringList present;
    for (const QString &file : stored)
        if (QFileInfo(file).isFile() && !present.contains(file))
            present.append(file);
    if (present != stored)
        storeRecentFiles(present);
    return present.mid(0, recentLimit);
}

void EstimateDocument::clearRecentFiles()
{
    storeRecentFiles({});
}

estimate::Method EstimateDocument::newEstimatesMethod()
{
    if (!language::settingsReadable())
        return estimate::Method::Karner;
    const QSettings settings(language::settingsName(), language::settingsName());
    return settings.value(newMethodKey).toString() == u"adaptado" ? estimate::Method::Adaptado
                                                                  : estimate::Method::Karner;
}

void EstimateDocument::setNewEstimatesMethod(estimate::Method method)
{
    if (!language::settingsReadable())
        return;
    QSettings settings(language::settingsName(), language::settingsName());
    if (method == estimate::Method::Adaptado)
        settings.setValue(newMethodKey, QStringLiteral("adaptado"));
    else
        settings.remove(newMethodKey); // the first start's, as if never chosen
}

EstimateDocument::State EstimateDocument::current() const
{
    return {model->inputs(), model->sheet()};
}

void EstimateDocument::noteChange()
{
    if (settingEstimate)
        return;
    const bool unsaved = current() != saved || detailsDifferFromSaved();
    if (unsaved != model->hasUnsavedChanges())
        setUnsaved(unsaved);
}

bool EstimateDocument::detailsDifferFromSaved()
{
    // A key typed in a field leaves the details as they were: no need to compare again.
    if (model->detailsRevision() != comparedRevision) {
        detailsDiffer = model->details() != savedDetails;
        comparedRevision = model->detailsRevision();
    }
    return detailsDiffer;
}

void EstimateDocument::takeAsSaved()
{
    saved = current();
    savedDetails = model->details();
    comparedRevision = model->detailsRevision();
    detailsDiffer = false;
}

void EstimateDocument::setUnsaved(bool unsaved)
{
    model->setUnsavedChanges(unsaved);
    showName();
    window->setWindowModified(unsaved);
}

void EstimateDocument::showName()
{
    const std::string &project = model->details().properties.project;
    if (model->file().isEmpty() && project.empty()) {
        // The mark's place only while there are changes: otherwise the title is
        // the program's, exactly as it always read.
        window->setWindowTitle(model->hasUnsavedChanges() ? QStringLiteral("[*]") + programTitle() : programTitle());
        return;
    }
    // "[*]" in the name itself is shown as it is, not as the mark.
    QString name = project.empty() ? fileName(model->file()) : QString::fromStdString(project);
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(name + QStringLiteral("[*] - ") + programTitle());
}

void EstimateDocument::show(const estimate::Inputs &inputs, const estimate::Fields &results,
                            const estimate::Details &details)
{
    const QScopedValueRollback quiet(settingEstimate, true);
    // The details first: a list sets the counts it totals.
    model->setDetails(details);
    showEstimate(inputs, results);
    takeAsSaved();
    // Another estimate's changes are not this one's to undo.
    model->undoStack()->clear();
}

void EstimateDocument::newEstimate()
{
    estimate::Inputs inputs;
    inputs.method = newEstimatesMethod();
    show(inputs, estimate::Sheet {}, estimate::Details {});
    model->setFile({});
    fileStamp = {};
    failedName.clear();
    setUnsaved(false);
    // The field being typed in shows "0" again, selected: typing 7 gives 7, not 07.
    for (QWidget *focus = window->focusWidget(); focus; focus = focus->parentWidget()) {
        if (auto *spin = qobject_cast<SpinEdit *>(focus)) {
            spin->selectAll();
            break;
        }
    }
}

bool EstimateDocument::open(const QString &path, Telling telling)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // Taken before reading: a save by another in between then shows at our save.
    const savefile::Stamp stamp = savefile::stampOf(file);
    const estimatefile::Opened opened = estimatefile::load(file, decimalSeparator());
    if (!opened.document) {
        const QString message = tr("Não foi possível abrir «%1»: %2").arg(fileName(file), opened.error);
        if (telling == Telling::Box) {
            showErrorBox(window, Application::title(), message);
        } else {
            std::fprintf(stderr, "usecasepoint: %s\n", qUtf8Printable(withClosingPeriod(message)));
            std::fflush(stderr);
            showErrorBoxWithoutWaiting(window, Application::title(), message);
        }
        return false;
    }
    show(opened.document->inputs, opened.document->results, opened.document->details);
    model->setFile(file);
    fileStamp = stamp;
    setUnsaved(false);
    rememberRecentFile(file);
    return true;
}

bool EstimateDocument::save()
{
    return model->file().isEmpty() ? saveAs() : saveTo(model->file());
}

bool EstimateDocument::saveAs()
{
    // A name to accept or type over: the file of the moment, the name a failed
    // save was given, or a new one in the last folder used or the documents.
    QString start = !model->file().isEmpty() ? model->file() : failedName;
    if (start.isEmpty()) {
        const QStringList recent = recentFiles();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString folder = !recent.isEmpty()               ? QFileInfo(recent.constFirst()).absolutePath()
            : !documents.isEmpty() && QDir(documents).exists() ? documents
                                                               : QDir::homePath();
        // The project's name, else a word, which speaks the window's language.
        QString name = projectFileName(model->details().properties.project);
        if (name.isEmpty())
            name = tr("estimativa") + u'.' + fileSuffix;
        start = QDir(folder).filePath(name);
    }
    QString file = askFileName(window, QFileDialog::AcceptSave, start, true);
    if (file.isEmpty())
        return false;
    // The dialog adds the suffix to a bare name only; "v1.2" needs it too.
    if (!file.endsWith(u'.' + fileSuffix, Qt::CaseInsensitive))
        file += u'.' + fileSuffix;
    file = QFileInfo(file).absoluteFilePath();
    const bool saved = saveTo(file);
    failedName = saved ? QString() : file;
    return saved;
}

bool EstimateDocument::saveTo(const QString &file)
{
    // What the field being typed in shows is what gets saved.
    if (auto *spin = qobject_cast<SpinEdit *>(window->focusWidget()))
        spin->commit();
    if (file == model->file() && fileStamp.exists) {
        const savefile::Stamp now = savefile::stampOf(file);
        if (now.exists && now != fileStamp) {
            switch (askAboutChangeOutside(file)) {
            case MessageBox::Yes:
                break;
            case MessageBox::No:
                return saveAs();
            default:
                return false;
            }
        }
    }
    const QString error = estimatefile::save(file, model->inputs(), model->sheet(), model->details());
    if (!error.isEmpty()) {
        showErrorBox(window, Application::title(), tr("Não foi possível salvar «%1»: %2").arg(fileName(file), error));
        return false;
    }
    model->setFile(file);
    fileStamp = savefile::stampOf(file);
    takeAsSaved();
    setUnsaved(false);
    rememberRecentFile(file);
    return true;
}

int EstimateDocument::askAboutChangeOutside(const QString &file)
{
    MessageBox box(window, Application::title(),
                   tr("«%1» foi gravado por outra janela ou outro programa depois que esta janela o abriu ou "
                      "salvou. Substituí-lo pelo que esta janela mostra perde o que foi gravado lá.")
                       .arg(fileName(file)),
                   QStyle::SP_MessageBoxWarning);
    box.addButton(tr("S&ubstituir"), MessageBox::Yes);
    QPushButton *saveAsButton = box.addButton(tr("Salvar c&omo..."), MessageBox::No);
    box.addButton(tr("&Cancelar"), MessageBox::Cancel);
    box.setDefaultButton(saveAsButton);
    box.setEscapeResult(MessageBox::Cancel);
    return box.run();
}

bool EstimateDocument::maySetAside()
{
    if (!model->hasUnsavedChanges())
        return true;
    const QString question = model->file().isEmpty() ? tr("Salvar as alterações da estimativa sem nome?")
                                                     : tr("Salvar as alterações de «%1»?").arg(fileName(model->file()));
    MessageBox box(window, Application::title(), question, QStyle::SP_MessageBoxQuestion);
    QPushButton *saveButton = box.addButton(tr("&Salvar"), MessageBox::Yes);
    box.addButton(tr("&Descartar"), MessageBox::No);
    box.addButton(tr("&Cancelar"), MessageBox::Cancel);
    box.setDefaultButton(saveButton);
    box.setEscapeResult(MessageBox::Cancel);
    switch (box.run()) {
    case MessageBox::Yes:
        return save();
    case MessageBox::No:
        return true;
    default:
        return false;
    }
}
