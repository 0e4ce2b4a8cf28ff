// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of a single control share, with no window behind them: a main()
// under the program's own application object, and the user's gestures. The window
// tests have their own copies in TestSupport.h; these stay in a namespace so that
// a test may link both.

#include "widgets/Application.h"
#include "widgets/SpinEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QWidget>

// Runs the test object under the program's own application object, so that the
// separator follows the locale and the style is the program's.
#define USECASEPOINT_WIDGET_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

namespace widgettest {

// Types `text` into a spin field as a user would: focus it, select all, type.
inline void typeInto(SpinEdit *spin, const QString &text)
{
    spin->setFocus(Qt::TabFocusReason);
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

// Clicks a widget in its middle with the left button.
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Switches the locale the program reads its decimal separator from, as the
// desktop would announce a change of settings.
inline void switchLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

} // namespace widgettest
