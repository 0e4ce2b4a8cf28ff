#pragma once

// Arquivo ▸ Propriedades: whose estimate it is, of which project, when, and notes.

#include "estimate/details.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

class PropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    PropertiesDialog(const estimate::Properties &properties, QWidget *parent);

    QLineEdit *project = nullptr;
    QLineEdit *estimator = nullptr; // "Responsável"
    QLineEdit *date = nullptr; // free text; today's date is proposed when there is none
    QPlainTextEdit *notes = nullptr;
    QDialogButtonBox *buttons = nullptr;

    estimate::Properties properties() const;

    // The properties as the user accepted them, or none when cancelled.
    static std::optional<estimate::Properties> ask(QWidget *parent, const estimate::Properties &current);
    // Tests answer ahead of time, one answer a dialog, in order: the properties
    // accepted, or std::nullopt for "Cancelar". While the message boxes are
    // scripted, a dialog with no answer queued is taken as cancelled, with a warning.
    static void setNextAnswer(std::optional<estimate::Properties> answer);
    static int pendingAnswers();
    static void forgetAnswers();
};
