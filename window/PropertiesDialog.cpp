// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PropertiesDialog.h"

#include "numbers/numbers.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <deque>

namespace {

// A queued answer; `keepsHours` leaves the actual effort as the estimate has it.
struct Queued {
    PropertiesDialog::Answer answer;
    bool keepsHours = false;
};

// The queue the tests fill: the setNextAnswer() overloads add at the back and ask() takes from the
// front. An empty optional inside it is a queued "Cancelar", which is not the same as an empty
// queue: that one sends ask() on to its later checks.
std::deque<std::optional<Queued>> &answers()
{
    // One queue for the whole process, made at the first call. An answer nobody took stays for the
    // next ask(), whichever dialog or test that belongs to, until forgetAnswers() drops it.
    static std::deque<std::optional<Queued>> queued;
    return queued;
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// The picker's minimum stands for "no date": far enough back that no estimate has it.
const QDate noDateMark(100, 1, 1);

// A date as the picker writes it, exactly: anything else is a text typed before it.
QDate pickedDate(const std::string &text)
{
    const std::optional<estimate::CalendarDate> picked = estimate::pickedDate(text);
    const QDate read = picked ? QDate(picked->year, picked->month, picked->day) : QDate();
    // The mark itself is refused along with what is invalid: set in the picker, it would read as
    // "no date". An invalid result for a text that is not empty is what makes the constructor keep
    // that text in writtenDate.
    return read.isValid() && read > noDateMark ? read : QDate();
}

// The locale's short format with the year in full: a two-digit year in the field
// would leave its century to guess.
QString dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Checked first because "yyyy" contains "yy" twice: replacing there would double a year
    // already in full. "dd/MM/yy" becomes "dd/MM/yyyy"; "dd/MM/yyyy" stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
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
    // A picker (Qt's, with its calendar) rather than free text, so that the date
    // reads back the same in any locale; an empty date stays empty.
    date = new QDateEdit(this);
    date->setObjectName(QStringLiteral("Data"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(dateFormat());
    // Qt shows the special value text just when the date equals the minimum, so the minimum has to
    // be the same noDateMark that hasDate() compares with. With another minimum, the field could
    // show a date while answer() gives none, or the reverse.
    date->setMinimumDate(noDateMark);
    date->setSpecialValueText(tr("sem data"));
    date->setAccessibleName(tr("Data da estimativa"));
    const QDate picked = pickedDate(properties.date);
    date->setDate(picked.isValid() ? picked : noDateMark);
    // Qt hands out a calendar only while the popup is enabled, so setCalendarPopup(true) has to
    // come first. The pointer is kept because eventFilter() compares the watched object with it.
    calendar = date->calendarWidget();
    calendar->installEventFilter(this);
    date->installEventFilter(this);
    noDate = new QToolButton(this);
    noDate->setObjectName(QStringLiteral("SemData"));
    noDate->setText(tr("Se&m data"));
    noDate->setToolTip(tr("Deixa a estimativa sem data."));
    // Going back to the mark emits dateChanged, which also enables writtenDate again where there
    // is one.
    connect(noDate, &QToolButton::clicked, date, [this] { date->setDate(noDateMark); });
    // A date typed freely before the picker is neither lost nor rewritten: it
    // stays, editable, until a date is picked in its place.
    if (!properties.date.empty() && !picked.isValid()) {
        writtenDate = new QLineEdit(fromStd(properties.date), this);
        writtenDate->setObjectName(QStringLiteral("DataEscrita"));
        writtenDate->setAccessibleName(tr("Data como foi escrita"));
        writtenDate->setToolTip(tr("A data como foi escrita antes do calendário. Fica assim enquanto nenhuma "
                                   "data for escolhida acima; escolhida uma, vale a escolhida."));
        // Disabled, the field keeps its text, so "Sem data" brings the old wording back unharmed.
        // The test is the one answer() makes, so the enabled field is the one whose date counts.
        connect(date, &QDateEdit::dateChanged, writtenDate, [this] { writtenDate->setEnabled(!hasDate()); });
    }
    notes = new QPlainTextEdit(fromStd(properties.notes), this);
    notes->setObjectName(QStringLiteral("Notas"));
    notes->setTabChangesFocus(true);
    stage = new QComboBox(this);
    stage->setObjectName(QStringLiteral("Estagio"));
    stage->addItem(tr("não informado"));
    for (const estimate::StageInfo &info : estimate::stages)
        stage->addItem(QString::fromStdString(estimate::stageName(info.stage)));
    // The entries are shifted by one because the first is none. The cast relies on each stage's
    // numeric value being its position in estimate::stages: the value 2 selects entry 3, and
    // answer() reads entry 3 back as stages[2].
    stage->setCurrentIndex(properties.stage ? int(*properties.stage) + 1 : 0);
    stage->setToolTip(tr("Até onde o projeto chegou quando foi estimado. Sem histórico da equipe, a faixa de esforço "
                         "vem do cone de incerteza da literatura neste estágio."));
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
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(date, 1);
    dateRow->addWidget(noDate);
    // A row of two has no buddy of its own: the label's key goes to the picker.
    auto *dateLabel = new QLabel(tr("&Data:"), this);
    dateLabel->setBuddy(date);
    form->addRow(dateLabel, dateRow);
    if (writtenDate)
        form->addRow(tr("Data es&crita:"), writtenDate);
    form->addRow(tr("&Notas:"), notes);
    form->addRow(tr("Es&tágio:"), stage);
    form->addRow(tr("&Esforço real (h):"), actualHours);
    form->addRow(problem);
    form->addRow(buttons);
    project->setFocus();
    resize(420, sizeHint().height());
}

// Reading the fields also refreshes the problem line, which is why this is not const. A picked
// date wins over the written one, and without either the date is an empty text.
std::optional<PropertiesDialog::Answer> PropertiesDialog::answer()
{
    // The written date as it stands, untrimmed: left alone, it is what the file held.
    const QString dateText = hasDate() ? date->date().toString(Qt::ISODate)
        : writtenDate                  ? writtenDate->text()
                                       : QString();
    const std::optional<estimate::Stage> stageChosen = stage->currentIndex() > 0
        ? std::optional(estimate::stages[std::size_t(stage->currentIndex() - 1)].stage)
        : std::nullopt;
    // Filled by position, so the order has to follow the fields of estimate::Properties. The
    // one-line fields are trimmed and the notes are kept as typed; the actual effort starts as
    // none and is set below only when it reads above zero.
    Answer typed {{project->text().trimmed().toStdString(), estimator->text().trimmed().toStdString(),
                   dateText.toStdString(), notes->toPlainText().toStdString(), stageChosen},
                  std::nullopt};
    const QString hours = actualHours->text().trimmed();
    QString refusal;
    if (!hours.isEmpty()) {
        try {
            // A text that is no number throws and is refused in the catch. A zero or a negative
            // number reads well but is refused too, with its own reason. An empty field never gets
            // here: it means an unfinished project.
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
    // Called with an empty refusal as well, so that the reason given for an earlier try does not
    // outlive its correction.
    showProblem(problem, refusal);
    if (!refusal.isEmpty())
        return std::nullopt;
    return typed;
}

// The actual effort is the one field answer() can refuse, so the focus goes there and the dialog
// stays open.
void PropertiesDialog::accept()
{
    if (answer())
        QDialog::accept();
    else
        actualHours->setFocus();
}

bool PropertiesDialog::hasDate() const
{
    return date->date() != noDateMark;
}

// Acts only while there is no date; once one is set, every event goes on to the base class. The
// keys and the wheel are consumed after today is set, or the picker would step as well and Up
// would land on tomorrow. The calendar's Show is not consumed: it still has to appear.
bool PropertiesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!hasDate()) {
        const QDate today = QDate::currentDate();
        if (watched == calendar && event->type() == QEvent::Show) {
            // Today offered, not picked: unsignalled, the popup still takes it as
            // no choice, and closing it leaves no date.
            const QSignalBlocker quiet(calendar);
            calendar->setSelectedDate(today);
        } else if (watched == date && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                date->setDate(today);
                return true;
            default:
                break;
            }
        } else if (watched == date && event->type() == QEvent::Wheel) {
            date->setDate(today);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<PropertiesDialog::Answer> PropertiesDialog::ask(QWidget *parent, const Answer &current)
{
    if (!answers().empty()) {
        // Copied out before the pop, which destroys the element at the front.
        std::optional<Queued> queued = answers().front();
        answers().pop_front();
        if (!queued)
            return std::nullopt;
        // The queued properties came without an effort, so the estimate's own is put back;
        // otherwise accepting them would erase the hours.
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
    // The fields are read a second time, from a dialog that is closed but still alive on the
    // stack. accept() let it close only after the same reading succeeded.
    return dialog.answer();
}

// Overload for the properties alone: the `true` makes ask() fill in the actual effort from the
// estimate it is given.
void PropertiesDialog::setNextAnswer(std::optional<estimate::Properties> answer)
{
    if (answer)
        answers().emplace_back(Queued {{std::move(*answer), std::nullopt}, true});
    else
        answers().emplace_back(std::nullopt);
}

// The whole answer counts here, so an actualHours of none clears the hours the estimate had.
void PropertiesDialog::setNextAnswer(const Answer &answer)
{
    answers().emplace_back(Queued {answer, false});
}

// Queued cancellations count too. A test can compare this with 0 to see that each answer it queued
// was taken.
int PropertiesDialog::pendingAnswers()
{
    return int(answers().size());
}

void PropertiesDialog::forgetAnswers()
{
    answers().clear();
}
