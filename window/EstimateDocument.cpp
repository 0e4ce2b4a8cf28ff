#include "window/EstimateDocument.h"

#include "estimatefile/estimatefile.h"
#include "panels/UseCasesPanel.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>

namespace {

const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");
const QString fileFilter = QStringLiteral("Estimativas (*.ucp)");
const QString fileSuffix = QStringLiteral("ucp");
constexpr qsizetype recentLimit = 8;
const QString recentKey = QStringLiteral("arquivosRecentes");

// Named here, not after the executable, so that the program and its tests share
// one place (which the tests point elsewhere).
const QString settingsName = QStringLiteral("usecasepoint");

QStringList storedRecentFiles()
{
    const QSettings settings(settingsName, settingsName);
    return settings.value(recentKey).toStringList();
}

void storeRecentFiles(const QStringList &files)
{
    QSettings settings(settingsName, settingsName);
    settings.setValue(recentKey, files);
}

void rememberRecentFile(const QString &file)
{
    QStringList files = EstimateDocument::recentFiles();
    files.removeAll(file);
    files.prepend(file);
    storeRecentFiles(files.mid(0, recentLimit));
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &start)
{
    FileDialog::Request request;
    request.title = mode == QFileDialog::AcceptOpen ? QStringLiteral("Abrir estimativa")
                                                    : QStringLiteral("Salvar estimativa como");
    request.acceptMode = mode;
    request.fileMode = mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    request.filter = fileFilter;
    request.defaultSuffix = fileSuffix;
    if (QFileInfo(start).isFile())
        request.selected = start;
    else
        request.directory = start;
    return FileDialog::ask(parent, request);
}

} // namespace

EstimateDocument::EstimateDocument(MainWindow *window)
    : QObject(window)
    , window(window)
{
    showName();
    for (int number = 1; number <= estimate::fieldCount; ++number)
        connect(window->resultField(estimate::fieldAt(number)), &QLineEdit::textChanged, this, [this] {
            if (!settingEstimate)
                setUnsaved(true);
        });
    for (SpinEdit *spin : window->inputFields())
        connect(spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly), &QLineEdit::textChanged, this,
                &EstimateDocument::noteInputs);
    connect(window->useCases->method, &RadioGroup::itemSelected, this, &EstimateDocument::noteInputs);
    inputsAtLastCheck = window->currentInputs();
}

void EstimateDocument::openAsked()
{
    if (!maySetAside())
        return;
    const QStringList recent = recentFiles();
    const QString start = !currentFile.isEmpty() ? QFileInfo(currentFile).absolutePath()
        : !recent.isEmpty()                      ? QFileInfo(recent.constFirst()).absolutePath()
                                                 : QDir::homePath();
    const QString file = askFileName(window, QFileDialog::AcceptOpen, start);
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

void EstimateDocument::noteInputs()
{
    if (settingEstimate)
        return;
    const estimate::Inputs now = window->currentInputs();
    if (now == inputsAtLastCheck)
        return;
    inputsAtLastCheck = now;
    setUnsaved(true);
}

void EstimateDocument::setUnsaved(bool unsaved)
{
    unsavedChanges = unsaved;
    // A title without a file has no place for the mark (and Qt warns of it).
    window->setWindowModified(unsaved && !currentFile.isEmpty());
}

void EstimateDocument::showName()
{
    if (currentFile.isEmpty()) {
        window->setWindowTitle(programTitle);
        return;
    }
    // "[*]" in the file's own name is shown as it is, not as the mark.
    QString name = fileName(currentFile);
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(name + QStringLiteral("[*] - ") + programTitle);
}

void EstimateDocument::show(const estimate::Inputs &inputs, const estimate::Fields &results)
{
    const QScopedValueRollback quiet(settingEstimate, true);
    window->showEstimate(inputs, results);
    inputsAtLastCheck = window->currentInputs();
}

void EstimateDocument::newEstimate()
{
    show(estimate::Inputs {}, estimate::Sheet {});
    currentFile.clear();
    setUnsaved(false);
    showName();
}

bool EstimateDocument::open(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const estimatefile::Opened opened = estimatefile::load(file, decimalSeparator());
    if (!opened.document) {
        showErrorBox(window, Application::title(),
                     QStringLiteral("Não foi possível abrir «%1»: %2").arg(fileName(file), opened.error));
        return false;
    }
    show(opened.document->inputs, opened.document->results);
    currentFile = file;
    setUnsaved(false);
    showName();
    rememberRecentFile(file);
    return true;
}

bool EstimateDocument::save()
{
    return currentFile.isEmpty() ? saveAs() : saveTo(currentFile);
}

bool EstimateDocument::saveAs()
{
    const QStringList recent = recentFiles();
    const QString start = !currentFile.isEmpty() ? currentFile
        : !recent.isEmpty()                      ? QFileInfo(recent.constFirst()).absolutePath()
                                                 : QDir::homePath();
    QString file = askFileName(window, QFileDialog::AcceptSave, start);
    if (file.isEmpty())
        return false;
    // The dialog adds the suffix to a bare name only; "v1.2" needs it too.
    if (!file.endsWith(u'.' + fileSuffix, Qt::CaseInsensitive))
        file += u'.' + fileSuffix;
    return saveTo(QFileInfo(file).absoluteFilePath());
}

bool EstimateDocument::saveTo(const QString &file)
{
    // What the field being typed in shows is what gets saved.
    if (auto *spin = qobject_cast<SpinEdit *>(window->focusWidget()))
        spin->commit();
    const QString error = estimatefile::save(file, window->currentInputs(), window->resultFields());
    if (!error.isEmpty()) {
        showErrorBox(window, Application::title(),
                     QStringLiteral("Não foi possível salvar «%1»: %2").arg(fileName(file), error));
        return false;
    }
    currentFile = file;
    inputsAtLastCheck = window->currentInputs();
    setUnsaved(false);
    showName();
    rememberRecentFile(file);
    return true;
}

bool EstimateDocument::maySetAside()
{
    if (!unsavedChanges)
        return true;
    const QString question = currentFile.isEmpty()
        ? QStringLiteral("Salvar as alterações da estimativa sem nome?")
        : QStringLiteral("Salvar as alterações de «%1»?").arg(fileName(currentFile));
    MessageBox box(window, Application::title(), question, QStyle::SP_MessageBoxQuestion);
    QPushButton *saveButton = box.addButton(QStringLiteral("&Salvar"), MessageBox::mrYes);
    box.addButton(QStringLiteral("&Descartar"), MessageBox::mrNo);
    box.addButton(QStringLiteral("&Cancelar"), MessageBox::mrCancel);
    box.setDefaultButton(saveButton);
    box.setEscapeResult(MessageBox::mrCancel);
    switch (box.run()) {
    case MessageBox::mrYes:
        return save();
    case MessageBox::mrNo:
        return true;
    default:
        return false;
    }
}
