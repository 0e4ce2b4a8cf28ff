// Opening and saving estimates: the first entries of the Arquivo menu, the
// window's title, the unsaved-changes mark and the recent files.
//
// What counts as a change (the mark the close, Novo and Abrir questions look at):
// a result field's text changing, and the committed inputs changing, that is the
// method or the value a spin field commits to (what Salvar would write). The
// spin fields count as the user types, so a typed value is never dropped in
// silence; retyping the same value ("0" over "0", "00") is no change.

#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "MessageBox.h"
#include "PanelKit.h"
#include "SysUtils.h"

#include "files/estimatefile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>

#include <array>
#include <functional>

namespace {

// Runs the life of one estimate in the window: starting empty, loading from a file, saving, and
// deciding whether it may be replaced. Menu handlers that replace the estimate first ask
// maySetEstimateAside, and both newEstimate and openEstimate then fill the window through
// showEstimate. Four members tie the steps together: currentFile, unsavedChanges,
// inputsAtLastCheck as the baseline for spotting changed inputs, and settingEstimate, which mutes
// change tracking while the program fills the fields. currentFile has to be settled before
// setUnsaved and showEstimateName run, because both read it. Paths that were opened or saved end
// up in the recent list kept in QSettings.
const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");
const QString fileFilter = QStringLiteral("Estimativas (*.ucp)");
const QString fileSuffix = QStringLiteral("ucp");
constexpr qsizetype recentLimit = 8;
const QString recentKey = QStringLiteral("arquivosRecentes");

// Named here, not after the executable, so that the program and its tests share
// one place (which the tests point elsewhere).
const QString settingsName = QStringLiteral("usecasepoint");

// Gives the list exactly as stored, which may still name vanished files; recentFiles is the
// filtered view. With nothing stored yet the result is an empty list.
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

// Starts from the filtered list, so vanished files do not use up places. Removing the path before
// prepending it moves a reopened file to the front instead of listing it twice. With 8 files
// listed, a new one makes 9 and the cut drops the oldest.
void rememberRecentFile(const QString &file)
{
    QStringList files = TFormPrincipal::recentFiles();
    // Compares plain strings, so callers pass absolute paths; a relative spelling of the same file
    // would count as another entry.
    files.removeAll(file);
    files.prepend(file);
    storeRecentFiles(files.mid(0, recentLimit));
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// TSpinEdit shows its text in its own line edit; it has no setter of its own.
QLineEdit *textOf(TSpinEdit *spin)
{
    return spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// The 27 spin fields in the order of estimate::Inputs.
std::array<TSpinEdit *, 27> inputFields(const TFormPrincipal &form)
{
    const TFormPrincipal &f = form;
    return {f.SpinEdit1,  f.SpinEdit2,  f.SpinEdit3,  f.SpinEdit4,  f.SpinEdit5,  f.SpinEdit6,  f.SpinEdit7,
            f.SpinEdit8,  f.SpinEdit9,  f.SpinEdit10, f.SpinEdit11, f.SpinEdit12, f.SpinEdit13, f.SpinEdit14,
            f.SpinEdit15, f.SpinEdit16, f.SpinEdit17, f.SpinEdit18, f.SpinEdit19, f.SpinEdit20, f.SpinEdit21,
            f.SpinEdit22, f.SpinEdit23, f.SpinEdit24, f.SpinEdit25, f.SpinEdit26, f.SpinEdit27};
}

// Flattens the four groups into the order that inputFields uses, since showEstimate pairs the two
// arrays by index. The groups must hold 27 values together: the output iterator is not checked
// against the end.
std::array<std::int32_t, 27> inputValues(const estimate::Inputs &inputs)
{
    std::array<std::int32_t, 27> values {};
    auto out = values.begin();
    for (const std::int32_t value : inputs.actors)
        *out++ = value;
    for (const std::int32_t value : inputs.useCases)
        *out++ = value;
    for (const std::int32_t value : inputs.environmental)
        *out++ = value;
    for (const std::int32_t value : inputs.technical)
        *out++ = value;
    return values;
}

// Returns an empty string when the user cancels. The start may be an existing file, which is
// preselected, or a folder to begin in.
QString askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &start)
{
    QFileDialog dialog(parent,
                       mode == QFileDialog::AcceptOpen ? QStringLiteral("Abrir estimativa")
                                                       : QStringLiteral("Salvar estimativa como"));
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists, while saving must also accept a name that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(fileFilter);
    dialog.setDefaultSuffix(fileSuffix);
    if (QFileInfo(start).isFile())
        dialog.selectFile(start);
    else
        dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void TFormPrincipal::criarMenuArquivo()
{
    // Every entry made here runs its handler inside guarded. The handler is a by-value parameter,
    // so it can be moved into the connection, which keeps it after this lambda has returned.
    const auto entry = [this](const QString &text, const QKeySequence &shortcut, std::function<void()> handler) {
        QAction *action = MenuArquivo->addAction(text);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
    };
    entry(QStringLiteral("&Novo"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (maySetEstimateAside())
            newEstimate();
    });
    entry(QStringLiteral("&Abrir..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        // Asked before the file dialog appears. Cancelling that dialog after choosing to discard
        // loses nothing: the estimate stays on screen and still counts as unsaved.
        if (!maySetEstimateAside())
            return;
        // Read only after the question, because answering it with a save can change both the
        // current file and the recent list.
        const QStringList recent = recentFiles();
        const QString start = !currentFile.isEmpty() ? QFileInfo(currentFile).absolutePath()
            : !recent.isEmpty()                      ? QFileInfo(recent.constFirst()).absolutePath()
                                                     : QDir::homePath();
        const QString file = askFileName(this, QFileDialog::AcceptOpen, start);
        if (!file.isEmpty())
            openEstimate(file);
    });
    MenuRecentes = MenuArquivo->addMenu(QStringLiteral("Abrir &recente"));
    MenuRecentes->setObjectName(QStringLiteral("MenuRecentes"));
    // Filled as it opens: nothing is read from the settings while the window starts.
    connect(MenuRecentes, &QMenu::aboutToShow, this, [this] { guarded([this] { fillRecentMenu(); }); });
    entry(QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveEstimate(); });
    entry(QStringLiteral("Salvar &como..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
          [this] { saveEstimateAs(); });

    // Connects to the result fields, the spin fields and the method group, so all of them must
    // exist before this menu is built.
    watchForChanges();
}

void TFormPrincipal::fillRecentMenu()
{
    // Also deletes the actions of the previous opening, which the menu owns, and their connections
    // with them.
    MenuRecentes->clear();
    const QStringList files = recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        QString shown = QDir::toNativeSeparators(file);
        // A single ampersand would be taken as a mnemonic marker: "A&B.ucp" has to become
        // "A&&B.ucp" to be shown with its ampersand.
        shown.replace(u'&', QStringLiteral("&&"));
        // The number doubles as the mnemonic, 1 to 8. The path is filled in last, so a "%1" inside
        // a file name is not replaced.
        QAction *action = MenuRecentes->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        // The path is captured by copy, since the list it comes from is gone by the time the user
        // clicks.
        connect(action, &QAction::triggered, this, [this, file] {
            guarded([this, file] {
                if (maySetEstimateAside())
                    openEstimate(file);
            });
        });
    }
    MenuRecentes->addSeparator();
    QAction *clear = MenuRecentes->addAction(QStringLiteral("&Limpar lista"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [] { guarded(clearRecentFiles); });
}

// Keeps the stored order, newest first, and drops repeats and paths that are not files at this
// moment. What it drops also leaves the stored list.
QStringList TFormPrincipal::recentFiles()
{
    const QStringList stored = storedRecentFiles();
    QStringList present;
    for (const QString &file : stored)
        if (QFileInfo(file).isFile() && !present.contains(file))
            present.append(file);
    // Writes only when something was dropped, so merely looking at the list does not touch the
    // settings.
    if (present != stored)
        storeRecentFiles(present);
    return present.mid(0, recentLimit);
}

void TFormPrincipal::clearRecentFiles()
{
    storeRecentFiles({});
}

void TFormPrincipal::watchForChanges()
{
    // Field numbers run from 1 up to and including fieldCount.
    for (int number = 1; number <= estimate::fieldCount; ++number)
        connect(resultField(estimate::fieldAt(number)), &QLineEdit::textChanged, this, [this] {
            if (!settingEstimate)
                setUnsaved(true);
        });
    for (TSpinEdit *spin : inputFields(*this))
        connect(textOf(spin), &QLineEdit::textChanged, this, &TFormPrincipal::noteInputs);
    connect(RadioGroup1, &TRadioGroup::itemSelected, this, &TFormPrincipal::noteInputs);
    // The baseline for the first noteInputs; later ones are taken after each change, load and
    // save.
    inputsAtLastCheck = currentInputs();
}

// Compares with the last inputs seen, not with the saved ones, so going back does not remove the
// mark: from 3 to 4 sets the baseline to 4, and typing 3 again differs from that and marks once
// more.
void TFormPrincipal::noteInputs()
{
    // While showEstimate is filling the fields, the inputs are a mix of old and new and say
    // nothing about the user.
    if (settingEstimate)
        return;
    const estimate::Inputs now = currentInputs();
    if (now == inputsAtLastCheck)
        return;
    inputsAtLastCheck = now;
    setUnsaved(true);
}

// The flag is kept even without a file name, so an unnamed estimate is still asked about; only the
// mark in the title depends on currentFile.
void TFormPrincipal::setUnsaved(bool unsaved)
{
    unsavedChanges = unsaved;
    // A title without a file has no place for the mark (and Qt warns of it).
    setWindowModified(unsaved && !currentFile.isEmpty());
}

void TFormPrincipal::showEstimateName()
{
    if (currentFile.isEmpty()) {
        setWindowTitle(programTitle);
        return;
    }
    // "[*]" in the file's own name is shown as it is, not as the mark.
    QString name = fileName(currentFile);
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // Qt shows the single "[*]" as an asterisk while the window is modified. A file called
    // "a[*].ucp" gives "a[*][*].ucp[*] - ", where the doubled one reads as plain text.
    setWindowTitle(name + QStringLiteral("[*] - ") + programTitle);
}

void TFormPrincipal::showEstimate(const estimate::Inputs &inputs, const estimate::Fields &results)
{
    // Restores the flag on every way out, an exception included; left on, it would silence change
    // tracking for good.
    const QScopedValueRollback quiet(settingEstimate, true);
    const auto spins = inputFields(*this);
    const auto values = inputValues(inputs);
    for (std::size_t i = 0; i < spins.size(); ++i)
        textOf(spins[i])->setText(IntToStr(values[i]));
    // As a click on the method does: the weights and their labels follow it.
    RadioGroup1->setItemIndex(inputs.method == estimate::Method::Adaptado ? 1 : 0);
    // Called by hand because setItemIndex blocks the button group's signals, so itemSelected is
    // not emitted.
    Calcular_Metodo();
    refreshHelp(GroupBox2);
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        resultField(field)->setText(QString::fromStdString(results.text(field)));
    }
    // Taken from the controls rather than from the argument, so the next noteInputs compares like
    // with like.
    inputsAtLastCheck = currentInputs();
}

void TFormPrincipal::newEstimate()
{
    showEstimate(estimate::Inputs {}, estimate::Sheet {});
    currentFile.clear();
    setUnsaved(false);
    showEstimateName();
}

// Does not ask about unsaved changes; the menu handlers do that first. The file is loaded
// completely before anything is shown, so a failure leaves the estimate, its name and its mark
// untouched.
bool TFormPrincipal::openEstimate(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const estimatefile::Opened opened = estimatefile::load(file, DecimalSeparator());
    if (!opened.document) {
        ShowErrorBox(this, Application::title(),
                     QStringLiteral("Não foi possível abrir «%1»: %2").arg(fileName(file), opened.error));
        return false;
    }
    showEstimate(opened.document->inputs, opened.document->results);
    currentFile = file;
    setUnsaved(false);
    showEstimateName();
    rememberRecentFile(file);
    return true;
}

// False means that nothing was saved, whether through an error or a cancelled dialog;
// maySetEstimateAside relies on that.
bool TFormPrincipal::saveEstimate()
{
    return currentFile.isEmpty() ? saveEstimateAs() : saveEstimateTo(currentFile);
}

bool TFormPrincipal::saveEstimateAs()
{
    const QStringList recent = recentFiles();
    // Here the whole path is passed, not just its folder, so the dialog preselects the current
    // file.
    const QString start = !currentFile.isEmpty() ? currentFile
        : !recent.isEmpty()                      ? QFileInfo(recent.constFirst()).absolutePath()
                                                 : QDir::homePath();
    QString file = askFileName(this, QFileDialog::AcceptSave, start);
    if (file.isEmpty())
        return false;
    // The dialog adds the suffix to a bare name only; "v1.2" needs it too.
    if (!file.endsWith(u'.' + fileSuffix, Qt::CaseInsensitive))
        file += u'.' + fileSuffix;
    return saveEstimateTo(QFileInfo(file).absoluteFilePath());
}

// The name, the baseline and the mark change only once the save has succeeded; after a failure the
// estimate keeps its old name and stays unsaved.
bool TFormPrincipal::saveEstimateTo(const QString &file)
{
    // What the field being typed in shows is what gets saved.
    if (auto *spin = qobject_cast<TSpinEdit *>(focusWidget()))
        spin->commit();
    const QString error = estimatefile::save(file, currentInputs(), resultFields());
    if (!error.isEmpty()) {
        ShowErrorBox(this, Application::title(),
                     QStringLiteral("Não foi possível salvar «%1»: %2").arg(fileName(file), error));
        return false;
    }
    currentFile = file;
    // The commit above may have rewritten a field, so the baseline is taken again from what was
    // saved.
    inputsAtLastCheck = currentInputs();
    setUnsaved(false);
    showEstimateName();
    rememberRecentFile(file);
    return true;
}

// True means the caller may replace the estimate. Discarding does not reset unsavedChanges itself;
// that happens when the new estimate is shown.
bool TFormPrincipal::maySetEstimateAside()
{
    if (!unsavedChanges)
        return true;
    const QString question = currentFile.isEmpty()
        ? QStringLiteral("Salvar as alterações da estimativa sem nome?")
        : QStringLiteral("Salvar as alterações de «%1»?").arg(fileName(currentFile));
    TMessageBox box(this, Application::title(), question, QStyle::SP_MessageBoxQuestion);
    QPushButton *save = box.addButton(QStringLiteral("&Salvar"), TMessageBox::mrYes);
    box.addButton(QStringLiteral("&Descartar"), TMessageBox::mrNo);
    box.addButton(QStringLiteral("&Cancelar"), TMessageBox::mrCancel);
    box.setDefaultButton(save);
    box.setEscapeResult(TMessageBox::mrCancel);
    switch (box.run()) {
    case TMessageBox::mrYes:
        // A failed or cancelled save returns false, so the estimate is not replaced after all.
        return saveEstimate();
    case TMessageBox::mrNo:
        return true;
    default:
        return false;
    }
}
