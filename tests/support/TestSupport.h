// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a main() that starts the real application object,
// answers for the dialogs the window opens, and the user's gestures.

#include "model/EstimateModel.h"
#include "panels/CountPanel.h"
#include "panels/FactorPanel.h"
#include "panels/FactorResultPanel.h"
#include "panels/PtnaPanel.h"
#include "panels/PtucPanel.h"
#include "panels/UseCasesPanel.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"
#include "window/Menus.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUndoStack>

#include <array>
#include <functional>
#include <memory>

class QAbstractSpinBox;
class QDialog;
class QLabel;
class QMenuBar;
class QPushButton;
class QStatusBar;
class ResultField;
class SpinEdit;

// Runs the test object under the program's own application object, so that
// failures reach the real error box and the separator follows the locale.
#define USECASEPOINT_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// A modal box as the user sees it.
using SeenBox = MessageBox::Shown;

// Boxes and file dialogs answered ahead of time: while scripted, any the test
// did not answer is a surprise rather than a window waiting for a user.
void scriptDialogs();
// Empty when every answer was taken and nothing came unanswered; otherwise says what.
QString dialogScriptFaults();

// Drives the real dialogs instead: while it lives, boxes and file dialogs show
// for real, and each queued answer is given to the next dialog that shows, once
// it is active. A dialog nobody answers is noted and rejected.
class RealDialogs : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(QDialog *dialog)>;

    RealDialogs();
    ~RealDialogs() override;

    void answer(Answer answer);
    // Presses the button whose text is `buttonText` ("&Yes", "OK").
    void answerPress(const QString &buttonText);
    // Sends one key to the dialog's focus widget.
    void answerKey(Qt::Key key);

    int pending() const { return int(answers.size()); }
    QStringList unexpected() const { return surprises; }
    // The message boxes answered, as they showed.
    const QList<SeenBox> &seen() const { return boxes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Answer> answers;
    QStringList surprises;
    QList<SeenBox> boxes;
    QList<QPointer<QDialog>> handled;
    bool wasScripted[2] = {};
};

QPushButton *buttonWithText(QWidget *box, const QString &text);

// The real window, shown and active, as the user finds it at start.
std::unique_ptr<MainWindow> openWindow();

// The window's parts as a user and the accessibility tree find them: by their
// object names, never through the window's members, so that a test sees what
// they see. A name that goes missing fails the test here, in one place.
struct WindowParts {
    const QWidget *window = nullptr;
    QMenuBar *menuBar = nullptr; // "MenuBar"
    Menus menus; // "MenuArquivo", "MenuRecentes", "MenuEditar", "MenuCalcular", "MenuAjuda"
    QWidget *clientArea = nullptr; // "ClientArea"
    QStatusBar *statusLine = nullptr; // "StatusBar"
    QLabel *staleStatus = nullptr; // "StatusDesatualizados"
    QLabel *correctionStatus = nullptr; // "StatusCorrecao"
    QLabel *effortStatus = nullptr; // "StatusEsforco", slanted while out of date
    ActorsPanel *actors = nullptr; // "GroupBox1"
    UseCasesPanel *useCases = nullptr; // "GroupBox2"
    PtnaPanel *ptna = nullptr; // "GroupBox3"
    FactorPanel *environmental = nullptr; // "GroupBox4"
    FactorResultPanel *fca = nullptr; // "GroupBox6"
    FactorPanel *technical = nullptr; // "GroupBox5"
    FactorResultPanel *fct = nullptr; // "GroupBox7"
    PtucPanel *ptuc = nullptr; // "GroupBox8"
    SpeedButton *closeButton = nullptr; // "SpeedButton5", "Fechar"

    // The 27 count and rating fields, in the order of estimate::Inputs.
    std::array<SpinEdit *, 27> inputFields() const;
    // The result field of `field`, by its key ("Edit1".."Edit38").
    ResultField *resultField(estimate::Field field) const;
    // Each panel's "Calcular" pressed in order, as "Calcular tudo" does.
    void calculateAll() const;
    // Editar ▸ Desfazer and Refazer, as the menu triggers them.
    void undo() const;
    void redo() const;
};
WindowParts parts(const QWidget &window);
WindowParts parts(const QWidget *window);
inline WindowParts parts(const std::unique_ptr<MainWindow> &window)
{
    return parts(window.get());
}

// What each window test starts from: the window as it opens, its dialogs
// scripted. After each test no dialog may have gone unexpected or unanswered,
// and the locale is back to C.
class WindowTestCase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<MainWindow> mainWindow;
    WindowParts ui; // the window's parts, found anew for each test

protected slots:
    void init();
    void cleanup();
};

// For a placement table: a row per control, named by its designer name, with
// the name of the widget it stands in and its geometry there.
void addPlacementColumns();
void addPlacement(const char *control, const char *parent, const QRect &geometry);
// Checks the current row of the placement table against the window.
void checkPlacement(const QWidget *window);

// The texts a list of result fields shows.
QStringList texts(const QList<ResultField *> &edits);
// Types each text into the spin field at the same place in the list.
void typeAll(const QList<SpinEdit *> &spins, const QStringList &texts);

// Types `text` into a spin field as a user would: focus it, select all, type.
void typeInto(SpinEdit *spin, const QString &text);
// Clicks a widget in its middle with the left button.
void click(QWidget *widget);
// Switches the locale the program reads its decimal separator from, as the
// desktop would announce a change of settings.
void switchLocale(const QLocale &locale);
// Writes a fixture file `name` in `folder` and gives its path; stops the test run
// when it cannot, since nothing after would mean anything.
QString writeFixture(const QString &folder, const QString &name, const QByteArray &bytes);
