// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window's small dialogs share: the OK and Cancelar buttons, and the
// line that says why OK was refused.

class QDialog;
class QDialogButtonBox;
class QLabel;
class QString;
class QWidget;

// "OK" accepts and "Cancelar" rejects `dialog`.
QDialogButtonBox *okCancelButtons(QDialog *dialog);
// Hidden until it has something to say.
QLabel *problemLine(QWidget *parent, const QString &objectName);
// Shows `problem`, or hides the line when it is empty.
void showProblem(QLabel *line, const QString &problem);
