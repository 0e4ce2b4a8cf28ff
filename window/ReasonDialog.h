// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a factor got its rating ("equipe nova em Qt"), asked from the rating's field.

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLineEdit;

class ReasonDialog : public QDialog
{
    Q_OBJECT
public:
    // `factor` as its row labels it, `rating` as its field shows it.
    ReasonDialog(const QString &factor, const QString &rating, const QString &reason, QWidget *parent);

    QLineEdit *reason = nullptr;
    QDialogButtonBox *buttons = nullptr;

    // The reason as the user accepted it (empty: none), or nothing when cancelled.
    static std::optional<QString> ask(QWidget *parent, const QString &factor, const QString &rating,
                                      const QString &current);
    // Tests answer ahead of time, as PropertiesDialog's do.
    static void setNextAnswer(std::optional<QString> answer);
    static int pendingAnswers();
    static void forgetAnswers();
};
