// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PropertiesDialog.h"

#include "numbers/numbers.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <deque>

namespace {

// A queued answer; `keepsHours` leaves the actual effort as the estimate has it.
struct Queued {
    PropertiesDialog::Answer answer;
    bool keepsHours = false;
};

std::deque<std::optional<Queued>> &answers()
{
    static std::deque<std::optional<Queued>> queued;
    return queued;
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PropertiesDialog::PropertiesDialog(const Answer &current, QWidget *parent)
    : QDialog(parent)
{
    const estimate::Properties &properties = current.properties;
    setObjectName(QStringLiteral("DialogoPropriedades"));
    setWindowTitle(tr("Propriedades da estimativa"));
    project = new QLineEdit(fromStd(properties.project), this);
    project->setObjectName(QStringLiteral("Projeto"));
    estimator = new QLineEdit(fromStd(properties.estimator), this);
    estimator->setObjectName(QStringLiteral("Responsavel"));
    // Kept as the user writes it; an estimate without a date is offered today's.
    date = new QLineEdit(properties.date.empty() ? QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)
                                                 : fromStd(properties.date),
                         this);
    date->setObjectName(QStringLiteral("Data"));
    notes = new QPlainTextEdit(fromStd(properties.notes), this);
    notes->setObjectName(QStringLiteral("Notas"));
    notes->setTabChangesFocus(true);
    actualHours = new QLineEdit(
        current.actualHours ? QString::fromStdString(numbers::decimalText(*current.actualHours, decimalSeparator()))
                            : QString(),
        this);
    actualHours->setObjectName(QStringLiteral("EsforcoReal"));
    actualHours->setAccessibleName(tr("Esforço real em horas"));
    actualHours->setToolTip(tr("As horas que o projeto concluído levou de fato; vazio enquanto não terminou. Projetos "
                               "concluídos calibram as estimativas seguintes."));
    problem = problemLine(this, QStringLiteral("ProblemaPropriedades"));
    buttons = okCancelButtons(this);

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Projeto:"), project);
    form->addRow(tr("&Responsável:"), estimator);
    form->addRow(tr("&Data:"), date);
    form->addRow(tr("&Notas:"), notes);
    form->addRow(tr("&Esforço real (h):"), actualHours);
    form->addRow(problem);
    form->addRow(buttons);
    project->setFocus();
    resize(420, sizeHint().height());
}

std::optional<PropertiesDialog::Answer> PropertiesDialog::answer()
{
    Answer typed {{project->text().trimmed().toStdString(), estimator->text().trimmed().toStdString(),
                   date->text().trimmed().toStdString(), notes->toPlainText().toStdString()},
                  std::nullopt};
    const QString hours = actualHours->text().trimmed();
    QString refusal;
    if (!hours.isEmpty()) {
        try {
            const long double read = readShownDecimal(hours);
            if (read > 0)
                typed.actualHours = read;
            else
                refusal = tr("O esforço real deve ser maior que zero, ou vazio enquanto o projeto não terminou.");
        } catch (const numbers::EConvertError &) {
            refusal = tr("O esforço real deve ser um número de horas, como %1, ou vazio enquanto o projeto não "
                         "terminou.")
                          .arg(QString::fromStdString(numbers::decimalText(1250.5L, decimalSeparator())));
        }
    }
    showProblem(problem, refusal);
    if (!refusal.isEmpty())
        return std::nullopt;
    return typed;
}

void PropertiesDialog::accept()
{
    if (answer())
        QDialog::accept();
    else
        actualHours->setFocus();
}

std::optional<PropertiesDialog::Answer> PropertiesDialog::ask(QWidget *parent, const Answer &current)
{
    if (!answers().empty()) {
        std::optional<Queued> queued = answers().front();
        answers().pop_front();
        if (!queued)
            return std::nullopt;
        if (queued->keepsHours)
            queued->answer.actualHours = current.actualHours;
        return queued->answer;
    }
    if (MessageBox::isScripted()) {
        qWarning("Propriedades: no answer queued; taken as cancelled");
        return std::nullopt;
    }
    PropertiesDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

void PropertiesDialog::setNextAnswer(std::optional<estimate::Properties> answer)
{
    if (answer)
        answers().emplace_back(Queued {{std::move(*answer), std::nullopt}, true});
    else
        answers().emplace_back(std::nullopt);
}

void PropertiesDialog::setNextAnswer(const Answer &answer)
{
    answers().emplace_back(Queued {answer, false});
}

int PropertiesDialog::pendingAnswers()
{
    return int(answers().size());
}

void PropertiesDialog::forgetAnswers()
{
    answers().clear();
}
