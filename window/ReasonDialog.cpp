// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ReasonDialog.h"

#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <deque>

namespace {

// Asks the user why a factor got its rating and hands the trimmed text back, or nothing on a
// cancel. Answers given ahead wait in one queue shared by the whole process: setNextAnswer() adds
// at the back and ask() takes from the front before it thinks of opening a dialog, so they are
// used in the order they were given.
std::deque<std::optional<QString>> &answers()
{
    static std::deque<std::optional<QString>> queued;
    return queued;
}

} // namespace

ReasonDialog::ReasonDialog(const QString &factor, const QString &rating, const QString &current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogoMotivo"));
    setWindowTitle(tr("Motivo da nota"));
    auto *about = new QLabel(tr("%1\nNota %2").arg(factor, rating), this);
    about->setWordWrap(true);
    auto *label = new QLabel(tr("&Motivo:"), this);
    reason = new QLineEdit(current, this);
    reason->setObjectName(QStringLiteral("Motivo"));
    reason->setPlaceholderText(tr("por exemplo: equipe nova em Qt"));
    reason->setClearButtonEnabled(true);
    label->setBuddy(reason);
    buttons = okCancelButtons(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(label);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    reason->setFocus();
    resize(420, sizeHint().height());
}

std::optional<QString> ReasonDialog::ask(QWidget *parent, const QString &factor, const QString &rating,
                                         const QString &current)
{
    // A queued nullopt is an entry too: it is popped and returned as a cancel.
    if (!answers().empty()) {
        std::optional<QString> answer = answers().front();
        answers().pop_front();
        return answer;
    }
    // Scripted boxes mean nobody is there to close the dialog, and exec() would wait for ever.
    if (MessageBox::isScripted()) {
        qWarning("Motivo da nota: no answer queued; taken as cancelled");
        return std::nullopt;
    }
    ReasonDialog dialog(factor, rating, current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Blanks alone come back as an empty string, which is an accepted answer and not a cancel.
    return dialog.reason->text().trimmed();
}

void ReasonDialog::setNextAnswer(std::optional<QString> answer)
{
    answers().push_back(std::move(answer));
}

int ReasonDialog::pendingAnswers()
{
    return int(answers().size());
}

void ReasonDialog::forgetAnswers()
{
    answers().clear();
}
