#pragma once

// What the window tests share: a main() that starts the real application object,
// answers for the modal boxes the window opens, and the user's gestures.

#include "panels/CountPanel.h"
#include "panels/FactorPanel.h"
#include "panels/FactorResultPanel.h"
#include "panels/PtnaPanel.h"
#include "panels/PtucPanel.h"
#include "panels/UseCasesPanel.h"
#include "widgets/Application.h"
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
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractSpinBox;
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
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    bool hasIcon = false;
};

// Answers the modal boxes a test expects, and closes and reports any it did not.
// Queue each answer before the action that opens the box.
class ModalAnswers : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget *box)>;

    ModalAnswers();
    ~ModalAnswers() override;

    void expect(Answer answer);
    // Presses the button whose text is `buttonText` ("&Yes", "OK").
    void expectPress(const QString &buttonText);
    // Sends one key to the box.
    void expectKey(Qt::Key key);

    const QList<SeenBox> &seen() const { return boxes; }
    QStringList unexpected() const { return surprises; }
    int pending() const { return int(answers.size()); }

private:
    void poll();

    QTimer timer;
    QList<Answer> answers;
    QList<SeenBox> boxes;
    QStringList surprises;
    QPointer<QWidget> lastBox;
};

SeenBox describeBox(QWidget *box);
QPushButton *buttonWithText(QWidget *box, const QString &text);

// The real window, shown and active, as the user finds it at start.
std::unique_ptr<MainWindow> openWindow();

// What each window test starts from: the window as it opens and answers for
// its boxes. After each test no box may have gone unexpected or unanswered,
// and the locale is back to C.
class WindowTestCase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<ModalAnswers> boxes;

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
