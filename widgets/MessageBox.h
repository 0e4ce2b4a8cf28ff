// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's two message boxes: the question asked before closing and the
// box that reports a failed calculation.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QStyle>

#include <optional>

class QPushButton;

// A modal box with an icon, a text and a centred row of buttons. The letter of
// a button's "&" mnemonic presses it even without Alt.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    // CalculateAll and AsIs answer the question asked before results out of
    // date leave the window: calculate everything first, or go on as they are.
    enum Result { NoResult, Ok, Yes, No, Cancel, CalculateAll, AsIs };

    MessageBox(QWidget *parent, const QString &caption, const QString &text, QStyle::StandardPixmap icon);

    QPushButton *addButton(const QString &text, Result result);
    void setDefaultButton(QPushButton *button);
    void setEscapeResult(Result result) { escapeResult = result; }

    // Shows the box centred on the screen and waits for the answer; with an
    // answer queued by setNextAnswer, notes the box and returns that instead.
    Result run();
    // Shows a box made with new and returns at once: nothing waits on its answer,
    // and it deletes itself when answered. Scripted, it is noted as run() notes it.
    void showWithoutWaiting();

    // What a box would have shown the user.
    struct Shown {
        QString title;
        QString text;
        QStringList buttons;
        bool hasIcon = false;
    };

    // Lets tests answer boxes ahead of time rather than find them on screen.
    // Answers are taken in order, one per box run.
    static void setNextAnswer(Result answer);
    static int pendingAnswers();
    // While scripted, a box with no answer queued is not shown either: it is
    // noted as a surprise and answered as Escape would, so a test fails instead
    // of hanging on it.
    static void setScripted(bool scripted);
    static bool isScripted();
    // The boxes answered from the queue or as surprises, oldest first.
    static const QList<Shown> &shown();
    static QStringList surprises();
    // Forgets answers, boxes and surprises.
    static void resetScript();

    // The box as the user sees it.
    Shown describe() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    // Notes the box and gives the scripted answer, when boxes are scripted.
    std::optional<Result> scriptedAnswer();
    void centreOnScreen();

    class QHBoxLayout *buttonRow;
    Result escapeResult = Cancel;
};

// "Deseja realmente sair?" with Yes and No; true when the answer is Yes.
bool confirmClose(QWidget *parent);

// The error box: the message with the closing "." rule, under the given title.
void showErrorBox(QWidget *parent, const QString &title, const QString &message);
// The same box, which nothing waits on: for what is told before anyone may be
// there to answer, such as a file named at start by a script.
void showErrorBoxWithoutWaiting(QWidget *parent, const QString &title, const QString &message);

// Appends "." to a message that ends in a character sorting after "."
// (a letter or a digit, say), and to no other.
QString withClosingPeriod(const QString &message);
