// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Notice.h"

#include <QAccessible>
#include <QPointer>

namespace {
// Keeps one balloon for the program: showNotice makes it, or moves it to the field's window, then
// fills, sizes, places and shows it and starts the timer that hides it. The pointer clears itself
// when a window deletes the balloon, so the next notice makes a new one.
QPointer<Notice> balloon;
} // namespace

Notice::Notice(QWidget *window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Aviso"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setAttribute(Qt::WA_ShowWithoutActivating);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &QWidget::hide);
}

Notice *Notice::current()
{
    return balloon;
}

void showNotice(QWidget *beside, const QString &text)
{
    // Owned by the field's window, so it goes with it.
    QWidget *window = beside->window();
    if (!balloon)
        balloon = new Notice(window);
    else if (balloon->parentWidget() != window)
        balloon->setParent(window, balloon->windowFlags());
    balloon->setText(text);
    balloon->adjustSize();
    balloon->move(beside->mapToGlobal(QPoint(0, beside->height() + 2)));
    balloon->show();
    balloon->raise();
    // Starting a running timer restarts it: a notice 4 seconds after another still gets its full
    // 5.
    balloon->timer.start(Notice::shownMs);
    QAccessibleEvent alert(balloon.data(), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
