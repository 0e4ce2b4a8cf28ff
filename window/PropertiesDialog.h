// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arquivo ▸ Propriedades: whose estimate it is, of which project, when, notes,
// and, once the project is finished, the hours it actually took.

#include "estimate/details.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class PropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    struct Answer {
        estimate::Properties properties;
        std::optional<long double> actualHours; // none while the project is not finished
        bool operator==(const Answer &) const = default;
    };

    PropertiesDialog(const Answer &current, QWidget *parent);

    QLineEdit *project = nullptr;
    QLineEdit *estimator = nullptr; // "Responsável"
    QLineEdit *date = nullptr; // free text; today's date is proposed when there is none
    QPlainTextEdit *notes = nullptr;
    QLineEdit *actualHours = nullptr; // "Esforço real (h)", with the separator of the moment
    QLabel *problem = nullptr; // why OK was refused, or nothing
    QDialogButtonBox *buttons = nullptr;

    // What the fields hold; none while the actual effort does not read (problem says why).
    std::optional<Answer> answer();

    // The answer as the user accepted it, or none when cancelled.
    static std::optional<Answer> ask(QWidget *parent, const Answer &current);
    // Tests answer ahead of time, one answer a dialog, in order: the properties
    // accepted (the actual effort left as it was, or the whole answer), or
    // std::nullopt for "Cancelar". While the message boxes are scripted, a dialog
    // with no answer queued is taken as cancelled, with a warning.
    static void setNextAnswer(std::optional<estimate::Properties> answer);
    static void setNextAnswer(const Answer &answer);
    static int pendingAnswers();
    static void forgetAnswers();

public slots:
    void accept() override; // refused, with the reason shown, while the actual effort does not read
};
