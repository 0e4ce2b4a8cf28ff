// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A short notice beside a field, such as what a commit did to the text typed in
// it: a balloon that takes no focus and goes by itself after a few seconds. The
// program has one, made the first time a notice shows, so the window's start
// does not pay for it.

#include <QLabel>
#include <QTimer>

class Notice : public QLabel
{
    Q_OBJECT
public:
    static constexpr int shownMs = 5000;

    // The balloon, or none before the first notice.
    static Notice *current();
    // Its timer, running while it shows; its timeout hides it.
    QTimer &hideTimer() { return timer; }

private:
    explicit Notice(QWidget *window);
    friend void showNotice(QWidget *beside, const QString &text);

    QTimer timer;
};

// Shows `text` just under `beside`, replacing any notice showing, and announces it
// to screen readers.
void showNotice(QWidget *beside, const QString &text);
