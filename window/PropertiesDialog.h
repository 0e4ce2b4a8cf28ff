// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arquivo ▸ Propriedades: whose estimate it is, of which project, when, notes,
// its stage, and, once the project is finished, the hours it actually took.

#include "estimate/details.h"

#include <QDialog>

#include <optional>

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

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
    // The estimate's date, kept as "YYYY-MM-DD" and shown the locale's way; at its
    // minimum it shows "sem data", and a date is then none.
    QDateEdit *date = nullptr;
    QToolButton *noDate = nullptr; // "Sem data": the picker back to none
    // A date an older file holds as typed ("15/12/2026", "dezembro"), editable and
    // kept as it is while no date is picked; null when the file's date is a picked one or none.
    QLineEdit *writtenDate = nullptr;
    QPlainTextEdit *notes = nullptr;
    // "Estágio": how far the project has come, for the cone of uncertainty's range;
    // the first entry is none, the others estimate::stages in order.
    QComboBox *stage = nullptr;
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

protected:
    // Stepping or opening the calendar from "sem data" starts at today, not at the minimum.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasDate() const;

    QCalendarWidget *calendar = nullptr; // the picker's, asked once: asking builds it
};
