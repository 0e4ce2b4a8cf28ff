// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DialogParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

// The button box belongs to `dialog` and is deleted with it; the caller still has to place it in a
// layout. The labels are set here so that they do not depend on Qt's own translations.
QDialogButtonBox *okCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("DialogParts", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("DialogParts", "Cancelar"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLabel *problemLine(QWidget *parent, const QString &objectName)
{
    auto *line = new QLabel(parent);
    line->setObjectName(objectName);
    line->setWordWrap(true);
    // A problem that quotes typed text is shown literally, not read as markup.
    line->setTextFormat(Qt::PlainText);
    line->hide();
    return line;
}

void showProblem(QLabel *line, const QString &problem)
{
    line->setText(problem);
    // An empty text hides the line again, so the same call also clears an earlier problem.
    line->setVisible(!problem.isEmpty());
}
