#include "window/PropertiesDialog.h"

#include "widgets/MessageBox.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <deque>

namespace {

std::deque<std::optional<estimate::Properties>> &answers()
{
    static std::deque<std::optional<estimate::Properties>> queued;
    return queued;
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PropertiesDialog::PropertiesDialog(const estimate::Properties &properties, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogoPropriedades"));
    setWindowTitle(QStringLiteral("Propriedades da estimativa"));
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
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Projeto:"), project);
    form->addRow(QStringLiteral("&Responsável:"), estimator);
    form->addRow(QStringLiteral("&Data:"), date);
    form->addRow(QStringLiteral("&Notas:"), notes);
    form->addRow(buttons);
    project->setFocus();
    resize(420, sizeHint().height());
}

estimate::Properties PropertiesDialog::properties() const
{
    return {project->text().trimmed().toStdString(), estimator->text().trimmed().toStdString(),
            date->text().trimmed().toStdString(), notes->toPlainText().toStdString()};
}

std::optional<estimate::Properties> PropertiesDialog::ask(QWidget *parent, const estimate::Properties &current)
{
    if (!answers().empty()) {
        std::optional<estimate::Properties> answer = answers().front();
        answers().pop_front();
        return answer;
    }
    if (MessageBox::isScripted()) {
        qWarning("Propriedades: no answer queued; taken as cancelled");
        return std::nullopt;
    }
    PropertiesDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.properties();
}

void PropertiesDialog::setNextAnswer(std::optional<estimate::Properties> answer)
{
    answers().push_back(std::move(answer));
}

int PropertiesDialog::pendingAnswers()
{
    return int(answers().size());
}

void PropertiesDialog::forgetAnswers()
{
    answers().clear();
}
