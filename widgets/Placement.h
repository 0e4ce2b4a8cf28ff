// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls placed at their designed positions, under their designed names.

#include <QLabel>
#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

// Sizes a plain-text label to its text, as adjustSize() would, measuring the text
// once: QLabel's own size hints lay it out three times, and the window has 120 labels.
void fitToText(QLabel *label);

// A label that sizes itself to its text, placed at its left and top.
QLabel *placeLabel(QWidget *parent, const QString &text, int left, int top);

// A label that is only there for the eye ("1          =", "X"): what it says, the
// fields around it already say in their names and help. Screen readers skip it: it
// has no name and no text for them, and stands as a filler (QAccessible::Whitespace).
class DecorativeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DecorativeLabel(const QString &text, QWidget *parent);
};
// A decorative label that sizes itself to its text, placed at its left and top.
QLabel *placeDecoration(QWidget *parent, const QString &text, int left, int top);

// Places a control at its left and top with its width and height.
template <class Control> Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);
