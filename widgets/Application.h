// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application object: it starts the program, owns the main window, runs the
// event loop, keeps the decimal separator in step with the locale, and reports
// any failure that leaves an event handler in the error box.

#include "translations/Catalogues.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

class Application : public QApplication
{
    Q_OBJECT
public:
    // The window, and Qt's own dialogs and buttons, speak `windowLanguage`.
    Application(int &argc, char **argv, language::Language windowLanguage = language::Language::Portuguese);
    ~Application() override;

    // What the program's boxes are titled: its name as the desktop shows it.
    static QString title();
    // The executable's file name up to its first ".", lower case after the first letter.
    static QString titleFromFileName(const QString &fileName);

    // The program's main window, owned here and shown by run().
    template <class Window> Window *createMainWindow()
    {
        auto *window = new Window;
        ownMainWindow.reset(window);
        return window;
    }
    QWidget *mainWindow() const { return ownMainWindow.get(); }

    // Shows the main window centred on the screen and runs the event loop.
    int run();

    // Shows a failure that left an event handler; the program goes on.
    static void showException(const std::exception_ptr &failure);

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // The locale's decimal symbol was read again: texts that quote numbers follow it.
    void separatorChanged();

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<QWidget> ownMainWindow;
};

// Runs an event handler; a failure it raises goes to the error box instead of
// unwinding through Qt.
void guarded(const std::function<void()> &handler);

// Connects a button's click to a handler of the form `void Handler(QObject *Sender)`.
template <class Button, class Receiver>
void connectClick(Button *button, Receiver *receiver, void (Receiver::*handler)(QObject *))
{
    QObject::connect(button, &Button::clicked, receiver, [=] { guarded([=] { (receiver->*handler)(button); }); });
}

// Places a window's frame centred on its screen, never off its top or left edge.
void centreOnScreen(QWidget *window);
