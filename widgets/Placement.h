#pragma once

// Controls placed at their designed positions, under their designed names.

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// A label that sizes itself to its text, placed at its left and top.
QLabel *placeLabel(QWidget *parent, const QString &text, int left, int top);

// Places a control at its left and top with its width and height.
template <class Control> Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);
