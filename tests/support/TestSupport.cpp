// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "panels/InputOrder.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/EffortDialog.h"
#include "window/MainWindow.h"
#include "window/PropertiesDialog.h"
#include "window/ReasonDialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

// Drives the window tests' user interface and answers the dialogs it opens. Each test goes from a
// cleared dialog script, through an opened window whose widgets are looked up by object name, to
// typed keys and clicks, and ends by reporting script faults and tearing down. The script's state
// belongs to the dialog classes themselves and so outlives any one window, which is why it is
// cleared both before and after a test. Alternatively, an event filter on the application hands
// queued answers to real dialogs as they show.
void scriptDialogs()
{
    MessageBox::setScripted(true);
    MessageBox::resetScript();
    FileDialog::setScripted(true);
    FileDialog::resetScript();
    PropertiesDialog::forgetAnswers();
    ReasonDialog::forgetAnswers();
    EffortDialog::forgetAnswers();
}

// Only reads the script's state, so it must run before scriptDialogs() clears it. With one
// unexpected box and two file dialog answers left over, it gives two lines, the second being "2
// file dialog answers not taken".
QString dialogScriptFaults()
{
    QStringList faults;
    for (const QString &box : MessageBox::surprises())
        faults << QStringLiteral("unexpected box: ") + box;
    for (const QString &dialog : FileDialog::surprises())
        faults << QStringLiteral("unexpected file dialog: ") + dialog;
    if (MessageBox::pendingAnswers() != 0)
        faults << QStringLiteral("%1 box answers not taken").arg(MessageBox::pendingAnswers());
    if (FileDialog::pendingAnswers() != 0)
        faults << QStringLiteral("%1 file dialog answers not taken").arg(FileDialog::pendingAnswers());
    if (PropertiesDialog::pendingAnswers() != 0)
        faults << QStringLiteral("%1 properties answers not taken").arg(PropertiesDialog::pendingAnswers());
    if (ReasonDialog::pendingAnswers() != 0)
        faults << QStringLiteral("%1 reason answers not taken").arg(ReasonDialog::pendingAnswers());
    if (EffortDialog::pendingAnswers() != 0)
        faults << QStringLiteral("%1 effort plan answers not taken").arg(EffortDialog::pendingAnswers());
    return faults.join(u'\n');
}

// Both flags are saved so that the destructor restores whatever mode was in force, scripted or
// not.
RealDialogs::RealDialogs()
{
    wasScripted[0] = MessageBox::isScripted();
    wasScripted[1] = FileDialog::isScripted();
    MessageBox::setScripted(false);
    FileDialog::setScripted(false);
    // A filter on the application object sees the events of every object in its thread, so dialogs
    // need not be known beforehand.
    qApp->installEventFilter(this);
}

RealDialogs::~RealDialogs()
{
    qApp->removeEventFilter(this);
    MessageBox::setScripted(wasScripted[0]);
    FileDialog::setScripted(wasScripted[1]);
}

void RealDialogs::answer(Answer answer)
{
    answers.append(std::move(answer));
}

void RealDialogs::answerPress(const QString &buttonText)
{
    // The text is captured by value because the answer runs later, after this call has returned.
    answer([buttonText](QDialog *dialog) {
        if (QPushButton *button = buttonWithText(dialog, buttonText))
            button->click();
    });
}

void RealDialogs::answerKey(Qt::Key key)
{
    answer([key](QDialog *dialog) {
        // With nothing focused, the dialog itself takes the key.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : static_cast<QWidget *>(dialog), key);
    });
}

// Returns false on every path: the filter only observes, and the Show event still reaches the
// dialog.
bool RealDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    // A dialog shown a second time takes no further answer. The list holds QPointers, which turn
    // null when a dialog dies, so a new one at the same address is not mistaken for it.
    if (!dialog || !dialog->isWindow() || handled.contains(dialog))
        return false;
    handled.append(dialog);
    if (answers.isEmpty()) {
        surprises.append(dialog->windowTitle());
        // Put off until the event loop runs, since the dialog is still in the middle of being
        // shown. With the dialog as context, the call is dropped if it is destroyed first.
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }
    // Answered from the event loop the dialog runs, once it has the keyboard.
    QTimer::singleShot(0, dialog, [this, dialog, answer = answers.takeFirst()] {
        // A timeout only warns; the answer is still given, so the dialog is not left waiting.
        if (!QTest::qWaitForWindowActive(dialog, 20000))
            qWarning("%s did not become active", qPrintable(dialog->windowTitle()));
        // Described before the answer runs, because the answer may close the box.
        if (auto *box = qobject_cast<MessageBox *>(dialog))
            boxes.append(box->describe());
        answer(dialog);
    });
    return false;
}

// Searches nested children too. The text must match exactly, mnemonic "&" included; null when no
// button has it.
QPushButton *buttonWithText(QWidget *box, const QString &text)
{
    for (QPushButton *button : box->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

std::unique_ptr<MainWindow> openWindow()
{
    auto mainWindow = std::make_unique<MainWindow>();
    mainWindow->show();
    mainWindow->activateWindow();
    // A timeout warns and the window is returned all the same.
    if (!QTest::qWaitForWindowActive(mainWindow.get()))
        qWarning("the window did not become active");
    return mainWindow;
}

namespace {

// A widget of that name but another class counts as missing. qFatal ends the run, so callers never
// get null.
template <typename Widget> Widget *named(const QWidget &window, const char *name)
{
    auto *found = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), name);
    return found;
}

// Editar's entry whose text begins with `text` ("&Desfazer", "&Refazer").
QAction *editEntry(const WindowParts &parts, const QString &text)
{
    for (QAction *action : parts.menus.edit->actions())
        if (action->text().startsWith(text))
            return action;
    qFatal("Editar has no entry %s", qPrintable(text));
}

} // namespace

// The pointers are borrowed from the window and are valid only while it lives.
WindowParts parts(const QWidget &window)
{
    WindowParts found;
    found.window = &window;
    found.menuBar = named<QMenuBar>(window, "MenuBar");
    found.menus.file = named<QMenu>(window, "MenuArquivo");
    found.menus.recent = named<QMenu>(window, "MenuRecentes");
    found.menus.edit = named<QMenu>(window, "MenuEditar");
    found.menus.calculate = named<QMenu>(window, "MenuCalcular");
    found.menus.help = named<QMenu>(window, "MenuAjuda");
    found.clientArea = named<QWidget>(window, "ClientArea");
    found.statusLine = named<QStatusBar>(window, "StatusBar");
    found.staleStatus = named<QLabel>(window, "StatusDesatualizados");
    found.correctionStatus = named<QLabel>(window, "StatusCorrecao");
    found.effortStatus = named<QLabel>(window, "StatusEsforco");
    found.actors = named<ActorsPanel>(window, "GroupBox1");
    found.useCases = named<UseCasesPanel>(window, "GroupBox2");
    found.ptna = named<PtnaPanel>(window, "GroupBox3");
    found.environmental = named<FactorPanel>(window, "GroupBox4");
    found.technical = named<FactorPanel>(window, "GroupBox5");
    found.fca = named<FactorResultPanel>(window, "GroupBox6");
    found.fct = named<FactorResultPanel>(window, "GroupBox7");
    found.ptuc = named<PtucPanel>(window, "GroupBox8");
    found.closeButton = named<SpeedButton>(window, "SpeedButton5");
    return found;
}

WindowParts parts(const QWidget *window)
{
    return parts(*window);
}

std::array<SpinEdit *, 27> WindowParts::inputFields() const
{
    return inputFieldsInOrder(*actors, *useCases, *environmental, *technical);
}

ResultField *WindowParts::resultField(estimate::Field field) const
{
    return named<ResultField>(*window, estimate::keyOf(field).c_str());
}

void WindowParts::calculateAll() const
{
    for (SpeedButton *button : {actors->calculateButton, useCases->calculateButton, fca->calculateButton,
                                fct->calculateButton, ptuc->calculateButton})
        button->click();
}

void WindowParts::undo() const
{
    editEntry(*this, QStringLiteral("&Desfazer"))->trigger();
}

void WindowParts::redo() const
{
    editEntry(*this, QStringLiteral("&Refazer"))->trigger();
}

void typeInto(SpinEdit *spin, const QString &text)
{
    spin->setFocus(Qt::TabFocusReason);
    // Selected so that typing replaces the old value: "5" over "12" gives "5", not a mix of both.
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void switchLocale(const QLocale &locale)
{
    // Set before the event goes out, so that a handler asking for the default locale gets the new
    // one.
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void WindowTestCase::init()
{
    // Scripted before the window opens, so that a dialog raised during opening is caught as well.
    scriptDialogs();
    mainWindow = openWindow();
    ui = parts(mainWindow);
}

void WindowTestCase::cleanup()
{
    // Read before the script is cleared on the next line, which would erase the faults.
    const QString faults = dialogScriptFaults();
    scriptDialogs();
    // Dropped first, as these pointers would dangle once the window is gone.
    ui = {};
    mainWindow.reset();
    switchLocale(QLocale::c());
    // Kept last: on failure QVERIFY2 returns at once and would skip the teardown above.
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void addPlacementColumns()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

void addPlacement(const char *control, const char *parent, const QRect &geometry)
{
    // The row's tag doubles as the control's object name, which checkPlacement() reads back.
    QTest::newRow(control) << QString::fromLatin1(parent) << geometry;
}

void checkPlacement(const QWidget *window)
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto *control = window->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    // Returns from this function when the control is missing, before the pointer is used.
    QVERIFY2(control, QTest::currentDataTag());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

QStringList texts(const QList<ResultField *> &edits)
{
    QStringList shown;
    for (const ResultField *edit : edits)
        shown << edit->text();
    return shown;
}

void typeAll(const QList<SpinEdit *> &spins, const QStringList &texts)
{
    // `texts` sets the count, so `spins` must be at least as long; spare fields stay untouched.
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(spins[i], texts[i]);
}

QString writeFixture(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The file closes as the function returns, so the
    // caller finds it complete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("the fixture could not be written");
    return path;
}
