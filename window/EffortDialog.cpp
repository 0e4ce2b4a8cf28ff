// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EffortDialog.h"

#include "calibration/figures.h"
#include "numbers/numbers.h"
#include "translations/Currency.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <deque>
#include <limits>

namespace {

// Lets the user edit an effort plan: the source of the hours per point, and a workload of hours,
// cost and currency. ask() is the way in: it hands out a queued answer if there is one, and
// otherwise runs the dialog. The constructor fills the widgets from the plan given, and plan()
// reads them back and checks them. accept() closes the dialog only when plan() gives a result, and
// ask() then calls plan() again to fetch it. The hours per day, days per month and hours per month
// keep each other in line, with monthTyped deciding which of them gives way.
std::deque<std::optional<estimate::EffortPlan>> &answers()
{
    // The elements are optional so that a queued cancel, an element holding nothing, differs from
    // an empty queue.
    static std::deque<std::optional<estimate::EffortPlan>> queued;
    return queued;
}

QString amountText(long double value)
{
    return QString::fromStdString(numbers::decimalText(value, decimalSeparator()));
}

// A field's number; NaN when it does not read, so that the core's rule names it.
long double readAmount(const QLineEdit *field)
{
    try {
        return readShownDecimal(field->text().trimmed());
    } catch (const numbers::EConvertError &) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
}

QLineEdit *amountField(QWidget *parent, const char *name, const QString &spoken, const QString &text)
{
    // The parent owns the field; callers keep only a plain pointer to it.
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(spoken);
    return field;
}

QString sentence(const std::string &text)
{
    QString shown = QString::fromStdString(text);
    // An empty text has no first character to raise.
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    return withClosingPeriod(shown);
}

} // namespace

EffortDialog::EffortDialog(const estimate::EffortPlan &plan, const estimate::Productivity &productivity,
                           QWidget *parent)
    : QDialog(parent)
    , current(plan)
{
    setObjectName(QStringLiteral("DialogoEsforco"));
    setWindowTitle(tr("Esforço e custo"));
    const char32_t separator = decimalSeparator();

    auto *rates = new QGroupBox(tr("Horas por ponto de caso de uso"), this);
    rates->setObjectName(QStringLiteral("TaxaDeHoras"));
    windowRate = new QRadioButton(tr("&20 horas por ponto (padrão)"), rates);
    windowRate->setObjectName(QStringLiteral("TaxaPadrao"));

    const QString suggestion = QString::fromStdString(estimate::productivitySentence(productivity));
    schneiderWinters = new QRadioButton(
        productivity.hoursPerPoint
            ? tr("&Sugestão de Schneider e Winters: %1 horas por ponto").arg(*productivity.hoursPerPoint)
            : tr("&Sugestão de Schneider e Winters"),
        rates);
    schneiderWinters->setObjectName(QStringLiteral("TaxaSchneiderWinters"));
    // Without a suggested number the choice cannot be picked, yet the note below still shows the
    // sentence about it.
    schneiderWinters->setEnabled(productivity.hoursPerPoint.has_value());
    schneiderWinters->setToolTip(suggestion + u'\n'
                                 + QString::fromStdString(estimate::translated(estimate::productivityRule)));
    auto *suggestionNote = new QLabel(suggestion, rates);
    suggestionNote->setObjectName(QStringLiteral("NotaSchneiderWinters"));
    suggestionNote->setWordWrap(true);
    suggestionNote->setIndent(20);

    calibrated = new QRadioButton(
        plan.calibration ? tr("&Calibrada com projetos concluídos: %1")
                               .arg(QString::fromStdString(calibration::rateSummary(*plan.calibration, separator)))
                         : tr("&Calibrada com projetos concluídos"),
        rates);
    calibrated->setObjectName(QStringLiteral("TaxaCalibrada"));
    // The calibration's presence decides label, enabled state and tooltip alike; the dialog itself
    // cannot add one.
    calibrated->setEnabled(plan.calibration.has_value());
    if (!plan.calibration)
        calibrated->setToolTip(tr("Escolha antes uma calibração em Calcular ▸ Calibrar com projetos concluídos."));

    typed = new QRadioButton(tr("&Informada:"), rates);
    typed->setObjectName(QStringLiteral("TaxaInformada"));
    typedRate = amountField(rates, "HorasPorPontoInformadas", tr("Horas por ponto informadas"),
                            plan.typedRate ? amountText(*plan.typedRate) : QString());
    // Typing a rate chooses it.
    connect(typedRate, &QLineEdit::textEdited, typed, [this] { typed->setChecked(true); });

    auto *group = new QButtonGroup(this);
    for (QRadioButton *button : {windowRate, schneiderWinters, calibrated, typed})
        group->addButton(button);
    // Stands when the switch matches no source, so one button is checked in any case.
    QRadioButton *chosen = windowRate;
    switch (plan.rate) {
    case estimate::RateSource::Window:
        break;
    case estimate::RateSource::SchneiderWinters:
        chosen = schneiderWinters;
        break;
    case estimate::RateSource::Calibrated:
        chosen = calibrated;
        break;
    case estimate::RateSource::Typed:
        chosen = typed;
        break;
    }
    // A choice the estimate holds stays checked even when it gives no rate now,
    // so that the user sees it and changes it.
    chosen->setChecked(true);

    auto *rateLayout = new QVBoxLayout(rates);
    rateLayout->addWidget(windowRate);
    rateLayout->addWidget(schneiderWinters);
    rateLayout->addWidget(suggestionNote);
    rateLayout->addWidget(calibrated);
    auto *typedRow = new QHBoxLayout;
    typedRow->addWidget(typed);
    typedRow->addWidget(typedRate, 1);
    typedRow->addWidget(new QLabel(tr("horas por ponto"), rates));
    rateLayout->addLayout(typedRow);

    const estimate::Workload &workload = plan.workload;
    hoursPerDay = amountField(this, "HorasPorDia", tr("Horas por dia"), amountText(workload.hoursPerDay));
    daysPerMonth = amountField(this, "DiasPorMes", tr("Dias por mês"), {}); // before the month's, for Tab
    hoursPerMonth = amountField(this, "HorasPorMes", tr("Horas por mês"), amountText(workload.hoursPerMonth));
    // Needs both hour fields filled already: 8 a day and 160 a month show 20 days. It runs before
    // the connections below, and setText() would not emit textEdited anyway.
    showDays();
    daysPerMonth->setToolTip(tr("Os dias de trabalho de um mês: as horas por mês são estes dias vezes as horas por "
                                "dia, até que sejam digitadas."));
    hoursPerMonth->setToolTip(tr("Digitadas, deixam de seguir as horas por dia; mudar os dias por mês as faz "
                                 "seguir de novo."));
    // textEdited fires for the user's typing only, so the setText() calls in followMonth() and
    // showDays() do not set off the other handlers in a circle. With 8 hours and 20 days, changing
    // the day to 6 makes the month 120; had 160 been typed for the month, it would stay and the
    // days become 26.67.
    connect(hoursPerDay, &QLineEdit::textEdited, this, [this] { monthTyped ? showDays() : followMonth(); });
    // Editing the days hands the month back to the product, even after it was typed.
    connect(daysPerMonth, &QLineEdit::textEdited, this, [this] {
        monthTyped = false;
        followMonth();
    });
    // From here on the month is the user's figure and the days are derived from it.
    connect(hoursPerMonth, &QLineEdit::textEdited, this, [this] {
        monthTyped = true;
        showDays();
    });
    // No cost shows as an empty field, which plan() reads back as no cost; a zero would be a
    // number.
    costPerHour = amountField(this, "CustoPorHora", tr("Custo por hora"),
                              workload.costPerHour ? amountText(*workload.costPerHour) : QString());
    costPerHour->setPlaceholderText(tr("opcional"));
    currency = new QLineEdit(QString::fromStdString(workload.currency), this);
    currency->setObjectName(QStringLiteral("Moeda"));
    currency->setAccessibleName(tr("Moeda"));
    // Left empty, the cost is written with the locale's currency, which the
    // placeholder shows; the file keeps it empty, to take another machine's there.
    const QString localeCurrency = QString::fromStdString(language::localeCurrency());
    currency->setPlaceholderText(localeCurrency.isEmpty() ? tr("nenhuma") : localeCurrency);
    currency->setToolTip(localeCurrency.isEmpty()
                             ? tr("A moeda escrita antes do custo; vazia, o custo sai sem moeda.")
                             : tr("A moeda escrita antes do custo; vazia, vale a do sistema (%1), e o arquivo "
                                  "não a guarda, para valer a de quem o abrir.")
                                   .arg(localeCurrency));

    problem = problemLine(this, QStringLiteral("ProblemaEsforco"));

    buttons = okCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rates);
    auto *form = new QFormLayout;
    form->addRow(tr("Horas por &dia:"), hoursPerDay);
    form->addRow(tr("Di&as por mês:"), daysPerMonth);
    form->addRow(tr("Horas por &mês:"), hoursPerMonth);
    form->addRow(tr("Custo por &hora:"), costPerHour);
    form->addRow(tr("M&oeda:"), currency);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    // The keyboard starts on the rate in force, wherever it stands among the four.
    chosen->setFocus();
}

// Hundredths: a day's or a month's hours as a person writes them, never a
// fifteen-digit quotient.
void EffortDialog::followMonth()
{
    // A field that does not read gives NaN, which spreads through the product and fails the test
    // below, so half-typed input leaves the month as it was. With 21.75 days of 8.5 hours the
    // product 184.875 is shown as 184.88.
    const long double month = readAmount(daysPerMonth) * readAmount(hoursPerDay);
    if (std::isfinite(month) && month > 0)
        hoursPerMonth->setText(
            QString::fromStdString(numbers::decimalText(std::round(month * 100) / 100, decimalSeparator())));
}

void EffortDialog::showDays()
{
    // Zero hours a day gives infinity or NaN, and both fail the test below, leaving the days
    // untouched. 160 hours at 6 a day is 26.666… and shows as 26.67. The rounded days reach the
    // plan only if the user edits them, as plan() reads the two hour fields.
    const long double days = readAmount(hoursPerMonth) / readAmount(hoursPerDay);
    if (std::isfinite(days) && days > 0)
        daysPerMonth->setText(
            QString::fromStdString(numbers::decimalText(std::round(days * 100) / 100, decimalSeparator())));
}

void EffortDialog::refuse(const QString &reason, QLineEdit *field)
{
    // On success plan() comes here with an empty reason and no field, which replaces an earlier
    // message and leaves the focus alone.
    showProblem(problem, reason);
    if (field)
        field->setFocus();
}

std::optional<estimate::EffortPlan> EffortDialog::plan()
{
    // Starts from the plan given, so what has no widget here, such as the calibration, passes
    // through unchanged.
    estimate::EffortPlan plan = current;
    // The last branch needs no test: a plan with none of the other three checked counts as typed.
    if (windowRate->isChecked())
        plan.rate = estimate::RateSource::Window;
    else if (schneiderWinters->isChecked())
        plan.rate = estimate::RateSource::SchneiderWinters;
    else if (calibrated->isChecked())
        plan.rate = estimate::RateSource::Calibrated;
    else
        plan.rate = estimate::RateSource::Typed;

    // Read whichever source is chosen, but a bad number refuses the plan only when the typed rate
    // is the one in use.
    const long double rate = readAmount(typedRate);
    const bool rateReads = std::isfinite(rate) && rate > 0;
    if (plan.rate == estimate::RateSource::Typed && !rateReads) {
        refuse(tr("As horas por ponto informadas devem ser um número maior que zero."), typedRate);
        return std::nullopt;
    }
    // A rate typed but not chosen is kept for the next time, when it reads.
    plan.typedRate = rateReads ? std::optional(rate) : std::nullopt;

    estimate::Workload &workload = plan.workload;
    // NaN from an unreadable field goes into the workload as it is, and workloadProblem() judges
    // it along with the other values.
    workload.hoursPerDay = readAmount(hoursPerDay);
    workload.hoursPerMonth = readAmount(hoursPerMonth);
    // Only a blank field means no cost. Text that is not a number becomes a cost of NaN, so a
    // typing error is not mistaken for leaving it out.
    workload.costPerHour
        = costPerHour->text().trimmed().isEmpty() ? std::nullopt : std::optional(readAmount(costPerHour));
    workload.currency = currency->text().trimmed().toStdString();
    if (const std::string why = estimate::workloadProblem(workload); !why.empty()) {
        // Finds the field to focus by testing the hours again in form order. The negated
        // comparison is true for NaN as well as for zero and below; isfinite() adds infinity. With
        // 8 hours a day and 0 a month the focus goes to the month, and when both hours pass, the
        // cost is what remains.
        QLineEdit *field = !(workload.hoursPerDay > 0) || !std::isfinite(workload.hoursPerDay) ? hoursPerDay
            : !(workload.hoursPerMonth > 0) || !std::isfinite(workload.hoursPerMonth)          ? hoursPerMonth
                                                                                               : costPerHour;
        refuse(sentence(why), field);
        return std::nullopt;
    }
    refuse({}, nullptr);
    return plan;
}

void EffortDialog::accept()
{
    // Called for its check and its message; the result is dropped. On a refusal the dialog stays
    // open with the field focused.
    if (plan())
        QDialog::accept();
}

std::optional<estimate::EffortPlan> EffortDialog::ask(QWidget *parent, const estimate::EffortPlan &current,
                                                      const estimate::Productivity &productivity)
{
    // Answers go out in the order they were queued, and before the scripted check below, so a
    // scripted run with an answer ready gets it.
    if (!answers().empty()) {
        // Copied before pop_front(), which destroys the element.
        std::optional<estimate::EffortPlan> answer = answers().front();
        answers().pop_front();
        return answer;
    }
    // exec() would wait here for a user that a scripted run does not have.
    if (MessageBox::isScripted()) {
        qWarning("Esforço e custo: no answer queued; taken as cancelled");
        return std::nullopt;
    }
    EffortDialog dialog(current, productivity, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed but its widgets still live, so the fields accept() has just checked are
    // read once more.
    return dialog.plan();
}

void EffortDialog::setNextAnswer(std::optional<estimate::EffortPlan> answer)
{
    // An empty optional queues a cancel.
    answers().push_back(std::move(answer));
}

int EffortDialog::pendingAnswers()
{
    return int(answers().size());
}

void EffortDialog::forgetAnswers()
{
    // Drops what was queued and not used, so it cannot answer a later ask().
    answers().clear();
}
