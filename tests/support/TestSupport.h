#pragma once

// What the window tests share: a main() that starts the real application object,
// answers for the dialogs the window opens, and the user's gestures.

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

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class QAbstractSpinBox;
class QDialog;
class QPushButton;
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

// What each window test starts from: the window as it opens, its dialogs
// scripted. After each test no dialog may have gone unexpected or unanswered,
// and the locale is back to C.
class WindowTestCase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<MainWindow> form;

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
