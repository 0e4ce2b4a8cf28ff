// SPDX-License-Identifier: GPL-3.0-or-later
// Estimates opened and saved from the window: the round trip through a file,
// files refused, a save that fails, the question about unsaved changes, the
// recent files and the title. Menus are driven by keyboard and by mouse.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileDialog.h"
#include "widgets/Locale.h"
#include "widgets/Placement.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include "estimatefile/estimatefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Drives the window's document as a user does: files are opened and saved through menus, keys and
// dialogs, then read back from disk and compared with what the window shows. Dialogs are met in
// two ways, the real ones answered by a function that runs while they are open, or answers queued
// just before the gesture that asks. The tests take a snapshot with windowState() before a gesture
// that must change nothing and compare it after. Each test has a folder of its own, while the
// settings with the recent files are shared, so the list is emptied before each test.
const QString programTitle = QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417");

QList<SpinEdit *> spinFields(const MainWindow &mainWindow)
{
    // The names count from 1 to 27: three actors, three use cases, eight environmental and
    // thirteen technical ratings make 27. Fields are found by object name, so a renamed one comes
    // back as null.
    QList<SpinEdit *> spins;
    for (int i = 1; i <= 27; ++i)
        spins << mainWindow.findChild<SpinEdit *>(QStringLiteral("SpinEdit%1").arg(i));
    return spins;
}

QList<ResultField *> resultFields(const MainWindow &mainWindow)
{
    // Field numbers start at 1 and run to fieldCount inclusive, unlike the lists in the rest of
    // the tests, which start at 0.
    QList<ResultField *> edits;
    for (int i = 1; i <= estimate::fieldCount; ++i)
        edits << parts(mainWindow).resultField(estimate::fieldAt(i));
    return edits;
}

QStringList spinTexts(const MainWindow &mainWindow)
{
    QStringList shown;
    for (const SpinEdit *spin : spinFields(mainWindow))
        shown << spin->text();
    return shown;
}

// Everything a user can tell about the estimate, to compare a window before and after.
QStringList windowState(const MainWindow &mainWindow)
{
    // A list of texts rather than one flag, so a failed comparison names the entry that differs.
    // The title and the unsaved mark are part of it: a refused action that only touched the title
    // would still be caught.
    return spinTexts(mainWindow) + texts(resultFields(mainWindow))
        + QStringList {
            QStringLiteral("method %1").arg(parts(mainWindow).useCases->method->itemIndex()), mainWindow.windowTitle(),
            mainWindow.document()->hasUnsavedChanges() ? QStringLiteral("modified") : QStringLiteral("unmodified"),
            QStringLiteral("file ") + mainWindow.document()->file()};
}

QStringList labelTexts(const QWidget *panel)
{
    // The labels come in the order the panel holds its children, so two panels of the same class
    // can be compared text by text.
    QStringList shown;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        shown << label->text();
    return shown;
}

QRadioButton *methodButton(const MainWindow &mainWindow, int index)
{
    // value() gives null for an index past the last button, where operator[] would stop the run.
    return parts(mainWindow).useCases->method->findChildren<QRadioButton *>().value(index);
}

// Answers the real file dialog: the file picked (its name in the dialog's
// field) and accepted; an empty name cancels it with Escape.
RealDialogs::Answer fileDialogAnswer(const QString &path)
{
    // The path is captured by value because the function runs later, when the dialog opens, and
    // the caller's text may be gone by then.
    return [path](QDialog *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        if (!dialog) {
            box->close(); // not the dialog expected: the test sees the wrong box
            return;
        }
        if (path.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        dialog->selectFile(path);
        // accept() rather than Return: on a busy machine the name field's completer
        // may have popped up and would take the key, leaving the dialog open.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, through the public door
        if (dialog->isVisible())
            dialog->reject(); // refused: let the test fail on what it sees rather than hang
    };
}

// Answers the next file dialog ahead of time; an empty name cancels it.
void answerFileDialog(const QString &path)
{
    // The answer is left for the next dialog to take, so this is called before the gesture that
    // opens it, once for each dialog expected.
    if (path.isEmpty())
        FileDialog::setNextCancel();
    else
        FileDialog::setNextFileName(path);
}

QAction *actionWithText(const QMenu *menu, const QString &text)
{
    // The whole text has to match, with the & of the mnemonic, as it is written in the menu and
    // not as it is seen on the screen.
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// After a box the window manager hands the window back; offscreen, the user clicks it.
void activate(QWidget *window)
{
    // Shortcuts and menu keys work in the active window, so a test that sends them without this
    // could see nothing happen after a box was closed.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

// Alt+A, then each key in the menu that is open.
void chooseWithKeys(MainWindow *mainWindow, const QList<Qt::Key> &keys)
{
    activate(mainWindow);
    // Alt+A opens the first menu; each key after that goes to the menu it left open. {Key_N}
    // starts a new estimate, while {Key_R} stops with the submenu of recent files open for the
    // caller to look into.
    QTest::keyClick(mainWindow, Qt::Key_A, Qt::AltModifier);
    QMenu *menu = parts(mainWindow).menus.file;
    for (const Qt::Key key : keys) {
        QVERIFY2(menu && menu->isVisible(), "no menu open for the key");
        QAction *before = menu->activeAction();
        QTest::keyClick(menu, key);
        // Goes down into the submenu when the key moved to an entry that has one. An ordinary
        // entry, or a key that moved nothing, gives null, and a further key then stops at the
        // check above and not in a menu already closed.
        menu = before != menu->activeAction() && menu->activeAction() ? menu->activeAction()->menu() : nullptr;
    }
}

// Clicks "Arquivo" in the menu bar, then each entry down the path.
void chooseWithMouse(MainWindow *mainWindow, const QStringList &path)
{
    activate(mainWindow);
    // The click lands in the middle of the place where the menu bar drew the entry, so the mouse
    // path is tried for real instead of triggering the action.
    QTest::mouseClick(parts(mainWindow).menuBar, Qt::LeftButton, {},
                      parts(mainWindow).menuBar->actionGeometry(parts(mainWindow).menus.file->menuAction()).center());
    QMenu *menu = parts(mainWindow).menus.file;
    for (const QString &text : path) {
        QVERIFY2(menu && menu->isVisible(), qPrintable(text));
        QAction *action = actionWithText(menu, text);
        QVERIFY2(action, qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Null for an entry without a submenu, which ends the path; more names after it would fail
        // the check at the top of the loop.
        menu = action->menu();
        // A submenu opens on QMenu's own short timer; wait for it, not for a time.
        if (menu)
            QTRY_VERIFY2(menu->isVisible(), qPrintable(text));
    }
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty one, so the tests that
    // care about its existence ask for that separately.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved estimate with some results, for the tests that start from a file.
estimate::Inputs someInputs(std::int32_t firstActors)
{
    estimate::Inputs inputs;
    // The three counts of actors begin with the number given, which is what the tests read back to
    // tell one file from another.
    inputs.actors = {firstActors, 1, 0};
    inputs.useCases = {2, 0, 1};
    // The refusal test looks for "F1": 3 in the file's text to turn it into a 7, so the first
    // rating here has to stay 3; with another number nothing would be replaced and the file would
    // open.
    inputs.environmental = {3, 3, 4, 2, 5, 1, 0, 2};
    inputs.technical = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    return inputs;
}

void writeEstimate(const QString &path, std::int32_t firstActors)
{
    const estimate::Inputs inputs = someInputs(firstActors);
    // The results are saved along with the inputs, as after a calculation, and an empty text from
    // save() means that it worked.
    QCOMPARE(estimatefile::save(path, inputs, estimate::calculated(inputs, decimalSeparator())), QString());
}

} // namespace

// Adds files to the window of the base class: a folder for settings that lives as long as the
// whole run and one for estimates that is new for each test.
class EstimateDocumentTest : public WindowTestCase
{
    Q_OBJECT

    QTemporaryDir settingsFolder;
    // A pointer, so that init() can make a new folder and cleanup() remove it: tests may then
    // reuse names such as estimativa.ucp without meeting a file of an earlier one.
    std::unique_ptr<QTemporaryDir> folder;

    QString inFolder(const QString &name) const { return folder->filePath(name); }

    // The estimate of the rows below: it has a file, and SpinEdit1 changed after saving.
    void openModifiedEstimate(bool withFile)
    {
        // Saved with 2 and then typed over with 7, so a later reading of the file tells which of
        // the two was written. The 7 is not committed by leaving the field, and it must count as a
        // change all the same.
        if (withFile) {
            writeEstimate(inFolder(QStringLiteral("estimativa.ucp")), 2);
            QVERIFY(mainWindow->document()->open(inFolder(QStringLiteral("estimativa.ucp"))));
        }
        typeInto(ui.actors->counts[0], QStringLiteral("7"));
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        QVERIFY(mainWindow->isWindowModified()); // the title's mark, with a file or without
        if (!withFile)
            QCOMPARE(mainWindow->windowTitle(), QStringLiteral("[*]") + programTitle);
    }

private slots:
    void initTestCase()
    {
        // The user's own settings and recent files are never touched.
        QStandardPaths::setTestModeEnabled(true);
        // Has to come before the program makes its first QSettings, since a new path does not
        // reach those that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        // The tests find the file dialog as a QFileDialog widget and act on it, which a dialog of
        // the desktop would not allow.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void init()
    {
        // This slot hides the one of the base class, so it has to call it to get the window made.
        // The recent files are emptied because the settings outlive the test and the order of the
        // tests would otherwise show in the list.
        WindowTestCase::init();
        folder = std::make_unique<QTemporaryDir>();
        EstimateDocument::clearRecentFiles();
    }

    void cleanup()
    {
        // The window goes first and the folder after it, so no document is left open on a file
        // whose folder was removed.
        WindowTestCase::cleanup();
        folder.reset();
    }

    void recent_files_live_in_the_test_settings()
    {
        writeEstimate(inFolder(QStringLiteral("a.ucp")), 1);
        // Opening a file is enough to write the list. Finding the settings file in the temporary
        // folder proves that initTestCase() sent it there and not to the user's own.
        QVERIFY(mainWindow->document()->open(inFolder(QStringLiteral("a.ucp"))));
        QVERIFY(QFile::exists(settingsFolder.filePath(QStringLiteral("usecasepoint/usecasepoint.conf"))));
    }

    void estimate_comes_back_from_its_file_as_it_was_shown_data()
    {
        // The last two rows save under one separator and open under the other: the results were
        // written as text with the first and must be shown with the second.
        QTest::addColumn<int>("method");
        QTest::addColumn<QLocale>("savedUnder");
        QTest::addColumn<QLocale>("openedUnder");
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("Karner under .") << 0 << QLocale::c() << QLocale::c();
        QTest::newRow("Adaptado under ,") << 1 << brazil << brazil;
        QTest::newRow("saved under , opened under .") << 0 << brazil << QLocale::c();
        QTest::newRow("saved under . opened under ,") << 1 << QLocale::c() << brazil;
    }
    void estimate_comes_back_from_its_file_as_it_was_shown()
    {
        QFETCH(int, method);
        QFETCH(QLocale, savedUnder);
        QFETCH(QLocale, openedUnder);
        switchLocale(savedUnder);
        // One half is shown as "0.5" or "0,5", and the character at position 1 is the separator in
        // use.
        const QString savedSeparator = shownDecimal(0.5L).mid(1, 1);
        // 27 values for SpinEdit1 to SpinEdit27, with the ratings between 0 and 5 so that none is
        // changed when it is committed.
        typeAll(spinFields(*mainWindow), {"2", "3", "4", "5", "6", "7", "3", "3", "4", "2", "5", "1", "0", "2",
                                          "1", "2", "3", "4", "5", "0", "1", "2", "3", "4", "5", "0", "1"});
        click(methodButton(*mainWindow, method));
        // The use cases' own button is left out on purpose, so some results are still blank: the
        // file has to bring back blanks as blanks and not as zeros.
        for (SpeedButton *button :
             {ui.actors->calculateButton, ui.fca->calculateButton, ui.fct->calculateButton, ui.ptuc->calculateButton})
            click(button);
        // Changed after the calculation, so the count and the results no longer agree. Opening
        // must give both back as they were; a file that was calculated again on opening would show
        // another first result than the 2 checked below.
        typeInto(ui.actors->counts[0], QStringLiteral("9")); // the actors' results are now stale
        typeInto(ui.technical->ratings[12], QStringLiteral("4")); // and SpinEdit1 committed
        const QStringList spins = spinTexts(*mainWindow);
        const QStringList results = texts(resultFields(*mainWindow));
        // Without a separator among the results the exchange of separators at the end would
        // compare nothing, so this guards the test itself.
        QVERIFY(results.join(u' ').contains(savedSeparator));
        QVERIFY(ui.useCases->rowResults[0]->text().isEmpty()); // use cases never calculated
        QCOMPARE(ui.actors->rowResults[0]->text(), QStringLiteral("2"));

        // The real dialogs, as the user meets them.
        RealDialogs dialogs;
        const QString file = inFolder(QStringLiteral("estimativa.ucp"));
        dialogs.answer(fileDialogAnswer(inFolder(QStringLiteral("estimativa")))); // ".ucp" comes by itself
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.pending(), 0);
        // The name was given without a suffix and the document must have gone by the name with it,
        // which is also the one that reaches the title.
        QCOMPARE(mainWindow->document()->file(), file);
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("estimativa.ucp[*] - ") + programTitle);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QCOMPARE(spinTexts(*mainWindow), spins);
        QCOMPARE(texts(resultFields(*mainWindow)), results);

        // Novo straight after saving asks nothing, as there is nothing unsaved, and has to leave
        // the window the same as one just made, method and title included.
        chooseWithKeys(mainWindow.get(), {Qt::Key_N});
        const MainWindow fresh;
        QCOMPARE(windowState(*mainWindow), windowState(fresh));

        // Switched while the window is empty, so the results shown later come from the file and
        // not from fields rewritten by the change of locale.
        switchLocale(openedUnder);
        const QString openedSeparator = shownDecimal(0.5L).mid(1, 1);
        dialogs.answer(fileDialogAnswer(file));
        chooseWithMouse(mainWindow.get(), {QStringLiteral("&Abrir...")});
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(dialogs.unexpected(), QStringList());
        QCOMPARE(spinTexts(*mainWindow), spins);
        QCOMPARE(ui.useCases->method->itemIndex(), method);
        QCOMPARE(methodButton(*mainWindow, method)->isChecked(), true);
        QStringList expected = results;
        // The separator is the one thing allowed to differ from what was on the screen when the
        // estimate was saved.
        expected.replaceInStrings(savedSeparator, openedSeparator);
        QCOMPARE(texts(resultFields(*mainWindow)), expected);
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("estimativa.ucp[*] - ") + programTitle);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        // Saved and then opened, yet listed once: the same path moves to the front instead of
        // being added again.
        QCOMPARE(EstimateDocument::recentFiles(), QStringList(file));

        // The method's weights came back too, as a click on the method sets them.
        QCOMPARE(ui.useCases->weights()[0], method == 0 ? 1 : 5);
        // A second window is brought to the same method by clicks to compare the labels. The other
        // method is clicked first because a click on the button already chosen changes nothing,
        // and the labels would not have been set by a click.
        MainWindow clicked;
        click(methodButton(clicked, 1 - method));
        click(methodButton(clicked, method));
        QCOMPARE(labelTexts(ui.useCases), labelTexts(parts(clicked).useCases));
    }

    void refused_file_shows_why_and_leaves_the_window_as_it_was_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("box");
        // Starts from a real file and changes one piece of its text, so each such row is wrong in
        // that one point. If the format stopped writing the text looked for, the contents would
        // stay valid and the row would fail because the file opens.
        const auto valid = [](const QByteArray &from, const QByteArray &to) {
            const estimate::Inputs inputs = someInputs(1);
            return estimatefile::toJson(inputs, estimate::calculated(inputs, U'.')).replace(from, to);
        };
        // Both places are filled in one call, so a % in a name or a reason is not taken for a
        // place to fill.
        const QString cannot = QStringLiteral("Não foi possível abrir «%1»: %2");
        QTest::newRow("not JSON") << "x.ucp" << QByteArray("isto não é JSON")
                                  << cannot.arg("x.ucp", "o arquivo não é JSON (erro no byte 1)");
        // The length is given because the first byte is zero, and the text would otherwise end
        // before it began.
        QTest::newRow("binary garbage") << "lixo.ucp" << QByteArray("\x00\xff\x13\x37", 4)
                                        << cannot.arg("lixo.ucp", "o arquivo não é JSON (erro no byte 1)");
        QTest::newRow("empty") << "vazio.ucp" << QByteArray() << cannot.arg("vazio.ucp", "o arquivo está vazio.");
        QTest::newRow("another format")
            << "outro.ucp" << valid("usecasepoint-estimate", "planilha")
            << cannot.arg("outro.ucp", "o arquivo não é uma estimativa deste programa (o formato é \"planilha\")");
        QTest::newRow("newer version")
            << "nova.ucp" << valid("\"version\": 1", "\"version\": 4")
            << cannot.arg("nova.ucp", "o arquivo é da versão 4 do formato, mais nova que a 3, que este programa lê.");
        QTest::newRow("missing key") << "sem.ucp" << valid("\"method\"", "\"metodo\"")
                                     << cannot.arg("sem.ucp", "falta a chave \"method\"");
        QTest::newRow("rating of 7") << "nota.ucp" << valid("\"F1\": 3", "\"F1\": 7")
                                     << cannot.arg("nota.ucp", "a nota de F1 é 7, fora de 0 a 5.");
        QTest::newRow("directory") << "pasta.ucp" << QByteArray()
                                   << cannot.arg("pasta.ucp", "é uma pasta, não um arquivo.");
        QTest::newRow("missing file") << "nada.ucp" << QByteArray() << cannot.arg("nada.ucp", "o arquivo não existe.");
        // One byte past 16 MiB is told as 17 MiB: the size is rounded up, since "16 MiB, more than
        // 16 MiB" would make no sense to the user.
        QTest::newRow("larger than the limit") << "grande.ucp" << QByteArray(estimatefile::maxFileSize + 1, ' ')
                                               << cannot.arg("grande.ucp",
                                                             "o arquivo tem 17 MiB, mais que os 16 MiB que um arquivo "
                                                             "de estimativa pode ter; se veio de uma versão anterior "
                                                             "deste programa, que gravava listas longas com recuo, "
                                                             "grave-o sem os espaços (por exemplo, com jq -c) e abra-o "
                                                             "de novo; senão, divida a lista de atores e casos de uso "
                                                             "em estimativas menores.");
    }
    void refused_file_shows_why_and_leaves_the_window_as_it_was()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, box);
        const QString path = inFolder(name);
        // Two rows are not about contents: one needs a folder with the name of the file and the
        // other needs nothing there at all, so they are told by the name of the row.
        if (QByteArrayView(QTest::currentDataTag()) == "directory") {
            QVERIFY(QDir(folder->path()).mkdir(name));
        } else if (QByteArrayView(QTest::currentDataTag()) != "missing file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }
        // A window with a file and unsaved changes: all of it must stay.
        openModifiedEstimate(true);
        // With results on the screen too, the snapshot also shows that a refused file does not
        // blank or recalculate them.
        click(ui.actors->calculateButton);
        const QStringList before = windowState(*mainWindow);

        MessageBox::setNextAnswer(MessageBox::Ok);
        QVERIFY(!mainWindow->document()->open(path));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, box);
        QCOMPARE(MessageBox::shown().first().buttons, QStringList(QStringLiteral("OK")));
        QCOMPARE(windowState(*mainWindow), before);
        // The refused path must not enter the list, where it would only be refused again.
        QCOMPARE(EstimateDocument::recentFiles(), QStringList(inFolder(QStringLiteral("estimativa.ucp"))));
    }

    void failed_save_keeps_the_old_file_and_the_unsaved_mark()
    {
        openModifiedEstimate(true);
        const QString file = inFolder(QStringLiteral("estimativa.ucp"));
        const QByteArray old = contentsOf(file);
        const QStringList before = windowState(*mainWindow);

        {
            // Stops files from growing past 64 bytes, which makes the write fail partway as on a
            // full disk. The block ends the limit before the checks, since the second save needs
            // to write the whole file.
            const FileSizeLimit full(64);
            QVERIFY(full.active());
            MessageBox::setNextAnswer(MessageBox::Ok);
            activate(mainWindow.get());
            QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        }

        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("Não foi possível salvar «estimativa.ucp»: a gravação parou antes do fim."));
        // The old contents are whole although the write had begun, so the new ones cannot have
        // been written straight over them. That the folder holds a single file shows that nothing
        // half written was left beside it.
        QCOMPARE(contentsOf(file), old);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList(QStringLiteral("estimativa.ucp")));
        QCOMPARE(windowState(*mainWindow), before);
        QVERIFY(mainWindow->document()->hasUnsavedChanges());

        // With room again, the same Salvar writes the typed value.
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        // The file had 2 until now; 7 is the value typed before the first attempt, kept by the
        // window through the failure.
        QCOMPARE(estimatefile::load(file, U'.').document->inputs.actors[0], 7);
    }

    // Another window saves the same file meanwhile (estimatefile::save, as its Salvar
    // does): this window's Salvar asks before writing over it.
    void a_file_saved_by_another_since_it_was_opened_is_not_overwritten_without_asking_data()
    {
        // The file on disk ends with 7 where this window writes over it and with 5, the other's
        // number, in the two other rows. Salvar como leaves no unsaved changes because the 7 went
        // to the copy.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("inTheFile"); // the file's first actors count after
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("Substituir") << int(MessageBox::Yes) << 7 << false;
        QTest::newRow("Salvar como") << int(MessageBox::No) << 5 << false;
        QTest::newRow("Cancelar") << int(MessageBox::Cancel) << 5 << true;
    }

    void a_file_saved_by_another_since_it_was_opened_is_not_overwritten_without_asking()
    {
        QFETCH(int, answer);
        QFETCH(int, inTheFile);
        QFETCH(bool, unsaved);
        openModifiedEstimate(true); // the file holds 2, the window 7
        const QString file = inFolder(QStringLiteral("estimativa.ucp"));
        const QString copy = inFolder(QStringLiteral("copia.ucp"));
        // Written behind the window's back after it opened the file, so what is on disk is no
        // longer what the window read.
        writeEstimate(file, 5);

        MessageBox::setNextAnswer(MessageBox::Result(answer));
        if (answer == MessageBox::No)
            FileDialog::setNextFileName(copy);
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().text.startsWith(
                     QStringLiteral("«estimativa.ucp» foi gravado por outra janela ou outro programa")),
                 qPrintable(MessageBox::shown().first().text));
        QCOMPARE(MessageBox::shown().first().buttons, QStringList({"S&ubstituir", "Salvar c&omo...", "&Cancelar"}));
        // Read from the original and not from the document's current file, which is the copy after
        // Salvar como.
        QCOMPARE(estimatefile::load(file, U'.').document->inputs.actors[0], inTheFile);
        QCOMPARE(mainWindow->document()->hasUnsavedChanges(), unsaved);
        QCOMPARE(QFileInfo::exists(copy), answer == MessageBox::No);
        if (answer == MessageBox::No)
            QCOMPARE(estimatefile::load(copy, U'.').document->inputs.actors[0], 7);

        // What this window saved is what it measures against: its next save asks nothing.
        if (!unsaved) {
            typeInto(ui.actors->counts[0], QStringLiteral("8"));
            activate(mainWindow.get());
            QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY(!mainWindow->document()->hasUnsavedChanges());
            QCOMPARE(estimatefile::load(mainWindow->document()->file(), U'.').document->inputs.actors[0], 8);
        }
    }

    // What could not be opened again is not written: the box says why and what to do.
    void a_list_too_large_to_open_again_is_not_saved_and_the_old_file_stays()
    {
        openModifiedEstimate(true);
        const QString file = inFolder(QStringLiteral("estimativa.ucp"));
        const QByteArray old = contentsOf(file);
        estimate::Details details = mainWindow->model()->details();
        // 17,000 names of more than 1000 characters pass 17,000,000 bytes, over the limit of 16 x
        // 1,048,576 = 16,777,216. The number in each name keeps them different, and 1 + i % 9
        // keeps the middle value between 1 and 9.
        for (int i = 0; i < 17'000; ++i)
            details.inventory.useCases.push_back(
                {"Caso de uso " + std::to_string(i) + std::string(1000, 'x'), 1 + i % 9, std::nullopt, ""});
        mainWindow->model()->setDetails(details);
        // Measured from the same inputs, fields and details that the save will use, so the size in
        // the message can be worked out instead of being written here by hand.
        const qsizetype size = estimatefile::toJson(mainWindow->model()->inputs(), mainWindow->model()->fields(),
                                                    mainWindow->model()->details())
                                   .size();
        QVERIFY(size > estimatefile::maxFileSize);

        MessageBox::setNextAnswer(MessageBox::Ok);
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(MessageBox::shown().size(), 1);
        // The sum rounds up to whole MiB by adding one byte less than a MiB before the shift: 16
        // MiB and one byte become 17, so the size told is above the limit.
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("Não foi possível salvar «estimativa.ucp»: a estimativa daria um arquivo de %1 MiB, "
                                "mais que os 16 MiB que um arquivo de estimativa pode ter: nada foi gravado, e o "
                                "arquivo que havia ficou como estava; divida a lista de atores e casos de uso em "
                                "estimativas menores.")
                     .arg((size + (1 << 20) - 1) >> 20));
        QCOMPARE(contentsOf(file), old);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList(QStringLiteral("estimativa.ucp")));
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        QCOMPARE(mainWindow->document()->file(), file);
    }

    void saving_takes_the_value_being_typed()
    {
        openModifiedEstimate(true);
        typeInto(ui.environmental->ratings[0], QStringLiteral("99")); // a rating, still being typed
        // The field must still have the focus, or the 99 would have been committed by leaving it
        // and the test would say nothing about saving.
        QVERIFY(ui.environmental->ratings[0]->hasFocus());
        chooseWithMouse(mainWindow.get(), {QStringLiteral("&Salvar")});
        // The save commits the text first, and 99 is brought down to the highest rating, 5. The
        // window and the file must agree on it: writing 99 would make a file that is refused on
        // opening.
        QCOMPARE(ui.environmental->ratings[0]->text(), QStringLiteral("5"));
        const auto saved = estimatefile::load(mainWindow->document()->file(), U'.');
        QVERIFY(saved.document);
        QCOMPARE(saved.document->inputs.environmental[0], 5);
        QCOMPARE(saved.document->inputs.actors[0], 7);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
    }

    void details_travel_with_the_file_and_count_as_changes()
    {
        const QString file = inFolder(QStringLiteral("detalhes.ucp"));
        writeEstimate(file, 2);
        QVERIFY(mainWindow->document()->open(file));
        estimate::Details details;
        details.properties.project = "Portal do aluno";
        // A reason in the middle of the list shows that its place is kept in the file, not just
        // its text.
        details.reasons[3] = "equipe nova em Qt";
        mainWindow->model()->setDetails(details);
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        QVERIFY(mainWindow->document()->save());
        QCOMPARE(estimatefile::load(file, U'.').document->details, details);

        // Called on the document and not through the menu, with nothing unsaved, so no question
        // comes up. The details must go with the rest, or the project's name would pass to the
        // next estimate.
        mainWindow->document()->newEstimate();
        QCOMPARE(mainWindow->model()->details(), estimate::Details {});
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QVERIFY(mainWindow->document()->open(file));
        QCOMPARE(mainWindow->model()->details(), details);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
    }

    void save_as_writes_a_new_file_and_names_it()
    {
        openModifiedEstimate(true);
        const QString first = inFolder(QStringLiteral("estimativa.ucp"));
        const QByteArray old = contentsOf(first);
        answerFileDialog(inFolder(QStringLiteral("copia.ucp")));
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(mainWindow->document()->file(), inFolder(QStringLiteral("copia.ucp")));
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("copia.ucp[*] - ") + programTitle);
        // Saving under a new name leaves the first file with its old value, although the window
        // had changed since it was opened.
        QCOMPARE(contentsOf(first), old);
        QCOMPARE(estimatefile::load(mainWindow->document()->file(), U'.').document->inputs.actors[0], 7);
        // The copy goes ahead of the file it came from, which keeps its place in the list.
        QCOMPARE(EstimateDocument::recentFiles(), QStringList({mainWindow->document()->file(), first}));

        // A dialog cancelled saves nothing and changes nothing.
        typeInto(ui.actors->counts[1], QStringLiteral("3"));
        const QStringList before = windowState(*mainWindow);
        answerFileDialog(QString());
        chooseWithKeys(mainWindow.get(), {Qt::Key_C});
        QCOMPARE(windowState(*mainWindow), before);
        // One request for the save that went through and one for the one cancelled; both were
        // recorded, and the loop below looks at each.
        QCOMPARE(FileDialog::asked().size(), 2);
        // Each asked as Salvar como asks, starting at the file of the moment.
        const QStringList starts = {first, inFolder(QStringLiteral("copia.ucp"))};
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const FileDialog::Request &asked = FileDialog::asked().at(i);
            QCOMPARE(asked.title, QStringLiteral("Salvar estimativa como"));
            QCOMPARE(asked.filter, QStringLiteral("Estimativas (*.ucp)"));
            QCOMPARE(asked.defaultSuffix, QStringLiteral("ucp"));
            QCOMPARE(asked.acceptMode, QFileDialog::AcceptSave);
            QCOMPARE(asked.fileMode, QFileDialog::AnyFile);
            QCOMPARE(asked.selected, starts[i]);
        }
    }

    void a_new_estimate_is_offered_a_name_and_a_failed_save_keeps_the_one_chosen()
    {
        typeInto(ui.actors->counts[0], QStringLiteral("7"));
        // Nothing used yet: a name in the documents folder.
        answerFileDialog(QString());
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileDialog::asked().size(), 1);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A machine without a documents folder is offered the home folder, so the expected path is
        // worked out by the same rule.
        QCOMPARE(
            FileDialog::asked().last().selected,
            QDir(QDir(documents).exists() ? documents : QDir::homePath()).filePath(QStringLiteral("estimativa.ucp")));

        // A save that fails: the next one is offered the name chosen.
        const QString chosen = inFolder(QStringLiteral("loja.ucp"));
        {
            const FileSizeLimit full(64);
            QVERIFY(full.active());
            answerFileDialog(chosen);
            MessageBox::setNextAnswer(MessageBox::Ok);
            activate(mainWindow.get());
            QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(MessageBox::shown().size(), 1);
        // The name chosen did not become the document's file, since nothing is there; it is
        // remembered just as the next suggestion, which spares the user from typing it again.
        QVERIFY(mainWindow->document()->file().isEmpty());
        answerFileDialog(chosen);
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileDialog::asked().size(), 3);
        QCOMPARE(FileDialog::asked().last().selected, chosen);
        QCOMPARE(mainWindow->document()->file(), chosen);

        // After Novo: a name in the folder last used.
        activate(mainWindow.get());
        // The document was just saved, so Novo goes through without a question. It forgets the
        // file's name but not its folder.
        QTest::keyClick(mainWindow.get(), Qt::Key_N, Qt::ControlModifier);
        typeInto(ui.actors->counts[1], QStringLiteral("2"));
        answerFileDialog(QString());
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileDialog::asked().size(), 4);
        QCOMPARE(FileDialog::asked().last().selected, inFolder(QStringLiteral("estimativa.ucp")));
    }

    void a_named_project_is_offered_its_name_as_a_file_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("offered");
        // The project's name is cleaned before it is offered. A slash would read as a folder and
        // becomes a blank, leading dots would hide the file and go, and blanks at the ends are
        // cut; if nothing is left, the general word takes its place.
        QTest::newRow("a plain name") << "Portal do aluno"
                                      << "Portal do aluno.ucp";
        QTest::newRow("blanks around it") << "  Loja  "
                                          << "Loja.ucp";
        QTest::newRow("a slash is no folder") << "Vendas 2024/2025"
                                              << "Vendas 2024 2025.ucp";
        QTest::newRow("a line break kept in the name") << "Portal\nfase 2"
                                                       << "Portal fase 2.ucp";
        QTest::newRow("no hidden file") << "..oculto"
                                        << "oculto.ucp";
        QTest::newRow("its suffix not doubled") << "loja.UCP"
                                                << "loja.ucp";
        QTest::newRow("nothing usable: the word") << " / \t "
                                                  << "estimativa.ucp";
        QTest::newRow("no name: the word") << ""
                                           << "estimativa.ucp";
        // An é takes two bytes in UTF-8. Of the 255 bytes the suffix needs four, which leaves 251,
        // room for 125 whole letters or 250 bytes; the cut must fall between letters and not in
        // the middle of one.
        QTest::newRow("a long name cut to 255 bytes")
            << QString(300, u'é') << QString(125, u'é') + QStringLiteral(".ucp");
    }
    void a_named_project_is_offered_its_name_as_a_file()
    {
        QFETCH(QString, project);
        QFETCH(QString, offered);
        estimate::Details details;
        details.properties.project = project.toStdString();
        mainWindow->model()->setDetails(details);
        answerFileDialog(QString());
        // saveAs() gives false when the dialog is cancelled, and the request can still be read
        // afterwards with the name it offered.
        QVERIFY(!mainWindow->document()->saveAs());
        QCOMPARE(FileDialog::asked().size(), 1);
        QCOMPARE(QFileInfo(FileDialog::asked().last().selected).fileName(), offered);

        // A file of its own goes first, named as the user chose.
        const QString file = inFolder(QStringLiteral("outro.ucp"));
        // Once the estimate has a file, that name is offered and the project's no longer is, even
        // though the project still has one.
        answerFileDialog(file);
        QVERIFY(mainWindow->document()->saveAs());
        answerFileDialog(QString());
        QVERIFY(!mainWindow->document()->saveAs());
        QCOMPARE(FileDialog::asked().last().selected, file);
    }

    void after_novo_typing_replaces_the_focused_zero()
    {
        typeInto(ui.useCases->counts[1], QStringLiteral("12"));
        // The count typed above is unsaved, so Novo asks. The answer has to be there before the
        // key.
        MessageBox::setNextAnswer(MessageBox::No); // Descartar
        activate(mainWindow.get());
        QTest::keyClick(mainWindow.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(ui.useCases->counts[1]->text(), QStringLiteral("0"));
        QVERIFY(ui.useCases->counts[1]->hasFocus());
        // After Novo the zero in the focused field is selected, so the 7 takes its place; with
        // just the caret there the field would read 07 or 70.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(ui.useCases->counts[1]->text(), QStringLiteral("7"));
    }

    void what_counts_as_a_change_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("changes");
        // What counts is the value a field would commit, not its text or the keys pressed: "00" is
        // still 0 and -4 comes back to 0, while 5 is a change before the field is left. A
        // calculation counts because the results are saved too.
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("the same value typed again") << "type 0" << false;
        QTest::newRow("another text of the same value") << "type 00" << false;
        QTest::newRow("a value that commits to the same") << "type -4" << false;
        QTest::newRow("a new value, still being typed") << "type 5" << true;
        QTest::newRow("an arrow") << "arrow" << true;
        QTest::newRow("the other method") << "method" << true;
        QTest::newRow("a calculation") << "calculate" << true;
    }
    void what_counts_as_a_change()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, changes);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        // The text after "type " is what gets typed, so rows can be added without touching the
        // test.
        if (gesture.startsWith(QStringLiteral("type ")))
            typeInto(ui.actors->counts[1], gesture.mid(5));
        else if (gesture == QStringLiteral("arrow"))
            QTest::keyClick(ui.actors->counts[1], Qt::Key_Up);
        else if (gesture == QStringLiteral("method"))
            click(methodButton(*mainWindow, 1));
        else if (gesture == QStringLiteral("calculate"))
            click(ui.actors->calculateButton);
        // Asked straight after the gesture, before anything takes the focus away, so the document
        // has to look at the value still being typed.
        QCOMPARE(mainWindow->document()->hasUnsavedChanges(), changes);
        // No file: the title as it always was, marked while there are changes.
        QCOMPARE(mainWindow->windowTitle(), changes ? QStringLiteral("[*]") + programTitle : programTitle);
        QCOMPARE(mainWindow->isWindowModified(), changes);

        // Closing asks the question that fits.
        MessageBox::setNextAnswer(changes ? MessageBox::Cancel : MessageBox::No); // what Escape gives
        QVERIFY(!mainWindow->close());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().last().text,
                 changes ? QStringLiteral("Salvar as alterações da estimativa sem nome?")
                         : QStringLiteral("Deseja realmente sair?"));
    }

    void unsaved_changes_are_asked_about_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("goesOn");
        // For each answer, whether the 7 reaches the file and whether the action then goes on.
        // Discarding goes on without saving; Escape and the close button of the box count as
        // cancelling.
        const struct {
            const char *name;
            bool saves, goesOn;
        } answers[] = {
            {"&Salvar", true, true},  {"&Descartar", false, true}, {"&Cancelar", false, false},
            {"Escape", false, false}, {"Enter", true, true},       {"close button", false, false},
            {"S key", true, true},    {"D key", false, true},
        };
        // Five actions by eight answers make 40 rows, all with a file; the three after them cover
        // what changes without one.
        for (const char *action : {"close box", "Fechar", "Sair", "Novo", "Abrir"})
            for (const auto &answer : answers)
                QTest::addRow("%s, %s", action, answer.name)
                    << action << true << answer.name << answer.saves << answer.goesOn;
        // With no file, Salvar asks where; cancelling that cancels the action.
        QTest::newRow("no file, close box, Salvar") << "close box" << false << "&Salvar" << true << true;
        // Salvar is chosen but the place to save is not, so it neither saves nor goes on: Novo
        // must not throw away what the user asked to keep.
        QTest::newRow("no file, Novo, Salvar, where cancelled") << "Novo" << false << "&Salvar" << false << false;
        QTest::newRow("no file, Abrir, Descartar") << "Abrir" << false << "&Descartar" << false << true;
    }
    void unsaved_changes_are_asked_about()
    {
        QFETCH(QString, action);
        QFETCH(bool, withFile);
        QFETCH(QString, answer);
        QFETCH(bool, saves);
        QFETCH(bool, goesOn);
        openModifiedEstimate(withFile);
        const QString file = inFolder(QStringLiteral("estimativa.ucp"));
        // The bytes before the question, to show that discarding or cancelling writes nothing to
        // the file.
        const QByteArray onDisk = contentsOf(file);
        const QString other = inFolder(QStringLiteral("outra.ucp"));
        writeEstimate(other, 4);
        const QStringList before = windowState(*mainWindow);

        // The real question, answered by key, button and close button; where to
        // save and what to open are answered ahead of time.
        RealDialogs boxes;
        bool salvarIsDefault = false;
        boxes.answer([&](QDialog *box) {
            QPushButton *salvar = buttonWithText(box, QStringLiteral("&Salvar"));
            // Default and focused both matter: Enter must save whether it is taken by the box or
            // by the button, and an answer given by habit must not lose work.
            salvarIsDefault = salvar && salvar->isDefault() && box->focusWidget() == salvar;
            const QMap<QString, Qt::Key> keys = {{QStringLiteral("Escape"), Qt::Key_Escape},
                                                 {QStringLiteral("Enter"), Qt::Key_Return},
                                                 {QStringLiteral("S key"), Qt::Key_S},
                                                 {QStringLiteral("D key"), Qt::Key_D}};
            if (answer == QStringLiteral("close button"))
                box->close();
            else if (keys.contains(answer))
                QTest::keyClick(box->focusWidget(), keys[answer]);
            else if (QPushButton *button = buttonWithText(box, answer))
                button->click();
            else
                box->close(); // another box than the question: the checks below tell
            if (box->isVisible())
                box->close(); // the key did nothing: fail below rather than hang
        });
        // Only an estimate without a file leads Salvar on to a file dialog. The rows where saves
        // is false get a cancelled one.
        const bool asksWhere = !withFile && answer == QStringLiteral("&Salvar");
        if (asksWhere)
            answerFileDialog(saves ? file : QString());
        // Abrir reaches its own dialog just when the question lets it go on, so the file to open
        // is queued for those rows alone.
        if (goesOn && action == QStringLiteral("Abrir"))
            answerFileDialog(other);

        activate(mainWindow.get());
        if (action == QStringLiteral("close box"))
            mainWindow->close();
        else if (action == QStringLiteral("Fechar"))
            click(ui.closeButton);
        else if (action == QStringLiteral("Sair"))
            QTest::keyClick(mainWindow.get(), Qt::Key_Q, Qt::ControlModifier);
        else if (action == QStringLiteral("Novo"))
            QTest::keyClick(mainWindow.get(), Qt::Key_N, Qt::ControlModifier);
        else
            QTest::keyClick(mainWindow.get(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox &question = boxes.seen().first();
        QCOMPARE(question.text,
                 withFile ? QStringLiteral("Salvar as alterações de «estimativa.ucp»?")
                          : QStringLiteral("Salvar as alterações da estimativa sem nome?"));
        QCOMPARE(question.buttons,
                 QStringList({QStringLiteral("&Salvar"), QStringLiteral("&Descartar"), QStringLiteral("&Cancelar")}));
        QVERIFY(question.hasIcon);
        QVERIFY(salvarIsDefault);
        // Adds up the dialogs expected: one for where to save, if asked, and one for Abrir, if it
        // went on. A dialog opened before the question was answered would show as one too many.
        QCOMPARE(FileDialog::asked().size(), int(asksWhere) + int(goesOn && action == QStringLiteral("Abrir")));

        if (saves)
            QCOMPARE(estimatefile::load(file, U'.').document->inputs.actors[0], 7);
        else if (withFile)
            QCOMPARE(contentsOf(file), onDisk);
        else
            QVERIFY(!QFile::exists(file));

        // Three of the actions close the window, and it stays visible unless the answer let them
        // go on. Novo and Abrir keep it open in either case.
        const bool closes = action == QStringLiteral("close box") || action == QStringLiteral("Fechar")
            || action == QStringLiteral("Sair");
        QCOMPARE(mainWindow->isVisible(), !(closes && goesOn));
        // Cancelled means the window is as it was; otherwise Novo must match a window just made
        // and Abrir must have the other file.
        if (!goesOn)
            QCOMPARE(windowState(*mainWindow), before);
        else if (action == QStringLiteral("Novo"))
            QCOMPARE(windowState(*mainWindow), windowState(MainWindow()));
        else if (action == QStringLiteral("Abrir"))
            QCOMPARE(mainWindow->document()->file(), other);
    }

    void recent_files_keep_the_last_eight_most_recent_first()
    {
        QStringList recent; // what the list should hold, kept by hand
        // Keeps by hand the rule the list should follow: take the path out, put it first, cut at
        // eight. The checks below compare the program's list with it after each way of using a
        // file.
        const auto opened = [&recent](const QString &file) {
            recent.removeAll(file);
            recent.prepend(file);
            recent = recent.mid(0, 8);
        };
        // Ten files for eight places: e1 and e2 fall off and the list runs from e10 down to e3.
        // Each file's first count is its own number, which tells later which one was opened.
        for (int i = 1; i <= 10; ++i) {
            const QString file = inFolder(QStringLiteral("e%1.ucp").arg(i));
            writeEstimate(file, i);
            QVERIFY(mainWindow->document()->open(file));
            opened(file);
        }
        QCOMPARE(recent.size(), 8);
        QCOMPARE(EstimateDocument::recentFiles(), recent);

        // A file gone is dropped.
        QVERIFY(QFile::remove(recent[1]));
        recent.removeAt(1);
        // Opening the submenu is what brings it up to date with the disk, so it is read with the
        // menu still open.
        chooseWithKeys(mainWindow.get(), {Qt::Key_R});
        QStringList shown;
        for (const QAction *action : ui.menus.recent->actions())
            shown << action->text();
        QStringList expected;
        // The digit is the mnemonic and the place in the list, so it is counted again from 1 after
        // the file that went was taken out.
        for (qsizetype i = 0; i < recent.size(); ++i)
            expected << QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i]));
        // The separator is an action with an empty text, which is why an empty entry comes before
        // the one that clears the list.
        expected << QString() << QStringLiteral("&Limpar lista");
        QCOMPARE(shown, expected);

        // "3" opens the third, which becomes the first, once.
        const QString third = recent[2];
        // The list is now e10, e8, e7 and so on, since e9 was removed; the third is e7, and its
        // first count is the 7 checked below.
        QTest::keyClick(ui.menus.recent, Qt::Key_3);
        QCOMPARE(mainWindow->document()->file(), third);
        QCOMPARE(ui.actors->counts[0]->text(), QStringLiteral("7"));
        opened(third);
        QCOMPARE(EstimateDocument::recentFiles(), recent);

        // Saving as puts the new file first too; an entry opens by mouse.
        answerFileDialog(inFolder(QStringLiteral("nova.ucp")));
        chooseWithMouse(mainWindow.get(), {QStringLiteral("Salvar &como...")});
        opened(inFolder(QStringLiteral("nova.ucp")));
        QCOMPARE(EstimateDocument::recentFiles(), recent);
        // After nova.ucp went first, the second is again the file opened by the key, so this also
        // shows that going back to a file moves it up.
        const QString second = recent[1];
        chooseWithMouse(mainWindow.get(),
                        {QStringLiteral("Abrir &recente"), QStringLiteral("&2 ") + QDir::toNativeSeparators(second)});
        QCOMPARE(mainWindow->document()->file(), second);
        opened(second);
        QCOMPARE(EstimateDocument::recentFiles(), recent);

        chooseWithMouse(mainWindow.get(), {QStringLiteral("Abrir &recente"), QStringLiteral("&Limpar lista")});
        QCOMPARE(EstimateDocument::recentFiles(), QStringList());
        chooseWithKeys(mainWindow.get(), {Qt::Key_R});
        QCOMPARE(ui.menus.recent->actions().size(), 2);
        // With nothing to clear, the entry stays in its place but cannot be chosen.
        QVERIFY(!ui.menus.recent->actions().last()->isEnabled());
        // One Escape for the submenu and one for the menu above it: a menu left open would take
        // the keys and clicks that come after.
        QTest::keyClick(ui.menus.recent, Qt::Key_Escape);
        QTest::keyClick(ui.menus.file, Qt::Key_Escape);
    }

    void recent_entry_keeps_an_ampersand_in_its_name()
    {
        const QString file = inFolder(QStringLiteral("P&D.ucp"));
        writeEstimate(file, 1);
        QVERIFY(mainWindow->document()->open(file));
        chooseWithKeys(mainWindow.get(), {Qt::Key_R});
        // In a menu's text a single & marks the next letter as the mnemonic and is not shown, so
        // the one in the name is doubled. The & before the 1 stays single, as it is the mnemonic.
        QCOMPARE(ui.menus.recent->actions().first()->text(),
                 QStringLiteral("&1 ") + QDir::toNativeSeparators(folder->path()) + QStringLiteral("/P&&D.ucp"));
        QTest::keyClick(ui.menus.recent, Qt::Key_Escape);
        QTest::keyClick(ui.menus.file, Qt::Key_Escape);
    }
};

// As this class with Q_OBJECT is written in a source file, its moc output is included right after.
USECASEPOINT_TEST_MAIN(EstimateDocumentTest)
#include "estimate_document_test.moc"
