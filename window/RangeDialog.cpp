// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RangeDialog.h"

#include "window/RangePlotView.h"

#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "range/estimaterange.h"
#include "range/words.h"
#include "translations/Currency.h"
#include "widgets/Application.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// Plain text, so that nothing in the words shown is taken for markup; selectable, so that the
// figures can be copied.
QLabel *wrapping(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A number typed in the window's way; none when it does not read or is not above 0.
std::optional<long double> typedAmount(const QString &text)
{
    try {
        const long double value = readShownDecimal(text.trimmed());
        // A long double may hold a number beyond a double's range. The cast turns such a number
        // infinite, and it is then refused like one that does not read.
        if (value > 0 && std::isfinite(static_cast<double>(value)))
            return value;
    } catch (const numbers::EConvertError &) { }
    return std::nullopt;
}

} // namespace

RangeDialog *RangeDialog::open(QWidget *window, EstimateModel *model)
{
    // The null name matches any object name, so the type alone finds the dialog among the window's
    // direct children. Closing only hides it, so the next call shows the same dialog, with what
    // was typed still in it.
    auto *dialog = window->findChild<RangeDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new RangeDialog(window, model);
    dialog->QDialog::show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

RangeDialog::RangeDialog(QWidget *window, EstimateModel *model)
    : QDialog(window)
    , model(model)
{
    setObjectName(QStringLiteral("DialogoFaixa"));
    setWindowTitle(tr("Faixa de esforço"));
    source = wrapping(this, "FonteDaFaixa");
    // Three columns and one row per shown percentile; display() fills the cells by these same
    // positions.
    percentiles = new QTableWidget(int(range::shownPercentiles.size()), 3, this);
    percentiles->setObjectName(QStringLiteral("Percentis"));
    percentiles->setHorizontalHeaderLabels({tr("Horas"), tr("Pessoas-dia"), tr("Custo")});
    QStringList rows;
    for (const int percent : range::shownPercentiles)
        rows << fromUtf8(range::percentileLabel(percent));
    percentiles->setVerticalHeaderLabels(rows);
    percentiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    percentiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    percentiles->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    percentiles->setAccessibleName(tr("Percentis do esforço"));
    curve = new RangePlotView(this);
    curve->setObjectName(QStringLiteral("CurvaDaFaixa"));

    budgetHours = new QLineEdit(this);
    budgetHours->setObjectName(QStringLiteral("OrcamentoHoras"));
    budgetHours->setAccessibleName(tr("Orçamento em horas"));
    budgetMoney = new QLineEdit(this);
    budgetMoney->setObjectName(QStringLiteral("OrcamentoDinheiro"));
    budgetMoney->setAccessibleName(tr("Orçamento em dinheiro"));
    budgetMoney->setToolTip(tr("Com um custo por hora (Calcular ▸ Esforço e custo)."));
    budgetChance = wrapping(this, "ChanceDoOrcamento");
    chance = new QLineEdit(this);
    chance->setObjectName(QStringLiteral("Chance"));
    chance->setAccessibleName(tr("Chance em por cento"));
    chanceBudget = wrapping(this, "OrcamentoDaChance");
    // textEdited comes only from the user's typing, not from clear() or setText(). answerBudget()
    // clears the other budget field, and with textChanged that would call back here and wipe the
    // field being typed in.
    connect(budgetHours, &QLineEdit::textEdited, this, [this] { guarded([this] { answerBudget(false); }); });
    connect(budgetMoney, &QLineEdit::textEdited, this, [this] { guarded([this] { answerBudget(true); }); });
    connect(chance, &QLineEdit::textEdited, this, [this] { guarded([this] { answerChance(); }); });

    auto *questions = new QFormLayout;
    questions->addRow(tr("Orçamento em &horas:"), budgetHours);
    questions->addRow(tr("ou em &dinheiro:"), budgetMoney);
    questions->addRow(tr("Chance de caber:"), budgetChance);
    questions->addRow(tr("&Chance desejada (%):"), chance);
    questions->addRow(tr("Orçamento para ela:"), chanceBudget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(percentiles);
    layout->addWidget(curve, 1);
    layout->addLayout(questions);
    layout->addWidget(buttons);

    connect(model, &EstimateModel::detailsChanged, this, &RangeDialog::recompute);
    connect(model, &EstimateModel::inputsChanged, this, &RangeDialog::recompute);
    // Of the text fields, only the PTUC enters the range; the others need no new run.
    connect(model, &EstimateModel::textChanged, this, [this](estimate::Field field) {
        if (field == estimate::Field::Ptuc)
            recompute();
    });
    followSeparator(this, [this] { recompute(); });
    recompute();
}

// At most one worker runs at a time. A change during a run only sets `pending`, so three changes
// in one run lead to a single further run, which reads the estimate as it is by then.
void RangeDialog::recompute()
{
    if (worker) {
        pending = true;
        return;
    }
    pending = false;
    // What the worker reads, copied: the estimate may change while it runs.
    struct Work {
        std::optional<long double> ptuc;
        estimate::EffortPlan plan;
        std::optional<estimate::Stage> stage;
        std::optional<std::int32_t> schneiderWinters;
        std::optional<range::SimulationInputs> threePoint;
        std::optional<range::EffortRange> range;
    };
    // Shared by the worker's function and the finished handler, so it lives until both are done
    // with it. The worker alone writes `range`, and the handler reads it after the thread has
    // ended, so no lock is needed.
    auto work = std::make_shared<Work>();
    // None when the PTUC field shows no number. The worker then computes nothing, and display()
    // explains what is missing.
    work->ptuc = numbers::shownValue(model->text(estimate::Field::Ptuc), model->separator());
    work->plan = model->details().effort;
    work->stage = model->details().properties.stage;
    work->schneiderWinters = estimate::productivity(model->inputs().environmental).hoursPerPoint;
    work->threePoint
        = range::threePointInputs(model->inputs(), model->details().inventory, model->details().threePoint);
    // The function captures only `work`, neither the model nor the dialog: those belong to the
    // window's thread and may change meanwhile. Anything new the computation needs has to be
    // copied into Work first.
    worker = QThread::create([work] {
        if (work->ptuc)
            work->range = range::planRange(*work->ptuc, work->plan, work->stage, work->schneiderWinters,
                                           work->threePoint ? &*work->threePoint : nullptr);
    });
    // With the dialog as the receiver, the handler runs in the dialog's thread, where touching the
    // widgets is allowed.
    connect(worker, &QThread::finished, this, [this, work] {
        // Cleared before anything else: with the pointer still set, the recompute() below would
        // take the worker for a running one and only set `pending` again.
        worker = nullptr;
        // The estimate changed during the run, so this result is out of date: it is dropped
        // without being shown, and computed() waits for the next one.
        if (pending) {
            recompute();
            return;
        }
        display(work->range);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Started last, so that both connections exist before the thread can finish.
    worker->start();
}

// `shown` is replaced first, because answerBudget() and answerChance() at the end answer from it.
// What the user typed is kept, except money without a cost per hour, and is answered again for the
// new range.
void RangeDialog::display(std::optional<range::EffortRange> range)
{
    shown = std::move(range);
    curve->setRange(shown);
    const char32_t separator = decimalSeparator();
    const estimate::Workload &workload = model->details().effort.workload;
    const std::string currency = language::localeCurrency();
    if (!shown) {
        source->setText(tr("Sem faixa: escolha uma calibração com projetos concluídos (Calcular ▸ Calibrar com "
                           "projetos concluídos), entradas de três pontos (Calcular ▸ Entradas de três pontos) ou "
                           "o estágio do projeto (Arquivo ▸ Propriedades), e calcule o PTUC."));
        // Empties the cells but keeps the headers, so the table holds its shape without a range.
        percentiles->clearContents();
    } else {
        QString said = tr("Origem: %1.").arg(fromUtf8(range::sourceText(*shown)));
        if (shown->source == range::Source::Cone)
            said += u' ' + tr("São números da literatura, não da equipe.");
        if (const std::string note = range::fewProjectsNote(*shown); !note.empty())
            said += u' ' + fromUtf8(note);
        source->setText(said);
        const std::vector<int> shownPercents(range::shownPercentiles.begin(), range::shownPercentiles.end());
        int row = 0;
        // The row headers were made from the same shownPercentiles, so the figures have to come in
        // that order for each to stand beside its label.
        for (const range::PercentileRow &figures :
             range::percentileRows(*shown, shownPercents, workload, separator, currency)) {
            const QString cells[]
                = {fromUtf8(figures.hours) + QStringLiteral(" h"), fromUtf8(figures.days), fromUtf8(figures.money)};
            for (int column = 0; column < 3; ++column) {
                auto *item = new QTableWidgetItem(cells[column]);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The table owns the item from here on and deletes the one it replaces, so
                // repeated calls do not pile items up.
                percentiles->setItem(row, column, item);
            }
            ++row;
        }
    }
    const bool costed = workload.costPerHour && *workload.costPerHour > 0;
    budgetMoney->setEnabled(costed);
    // Money typed under an earlier cost has no meaning now. Clearing it also keeps the call to
    // answerBudget() below from choosing money and dividing by a cost that is not there.
    if (!costed)
        budgetMoney->clear();
    for (QLineEdit *field : {budgetHours, budgetMoney, chance})
        field->setEnabled(shown.has_value() && (field != budgetMoney || costed));
    // Asks again in the unit last typed. answerBudget() empties the other field, so money filled
    // and hours empty means the question was in money. With both empty it goes the hours way,
    // which clears the answer and the mark.
    answerBudget(!budgetMoney->text().isEmpty() && budgetHours->text().isEmpty());
    answerChance();
    // Emitted last, when the table, the curve and both answers already show the new range.
    emit computed();
}

// Hours and money are two ways to put one question, so typing in one field empties the other. No
// range or an empty field gives an empty answer; a text that is no amount above zero gives a hint
// with an example. In both cases the mark leaves the curve.
void RangeDialog::answerBudget(bool fromMoney)
{
    const char32_t separator = decimalSeparator();
    const estimate::Workload &workload = model->details().effort.workload;
    QLineEdit *typed = fromMoney ? budgetMoney : budgetHours;
    (fromMoney ? budgetHours : budgetMoney)->clear();
    if (!shown || typed->text().trimmed().isEmpty()) {
        budgetChance->clear();
        curve->setMarked(std::nullopt);
        return;
    }
    std::optional<long double> hours = typedAmount(typed->text());
    if (hours && fromMoney)
        *hours /= *workload.costPerHour;
    if (!hours) {
        budgetChance->setText(fromMoney ? tr("Digite uma quantia maior que zero, como %1.")
                                              .arg(fromUtf8(numbers::decimalText(250000.5L, separator)))
                                        : tr("Digite um número de horas maior que zero, como %1.")
                                              .arg(fromUtf8(numbers::decimalText(1250.5L, separator))));
        curve->setMarked(std::nullopt);
        return;
    }
    budgetChance->setText(tr("%1 de chance de terminar em até %2 h")
                              .arg(fromUtf8(range::chanceText(shown->distribution.chanceWithin(*hours), separator)),
                                   fromUtf8(estimate::hoursText(*hours, separator))));
    curve->setMarked(hours);
}

void RangeDialog::answerChance()
{
    const char32_t separator = decimalSeparator();
    if (!shown || chance->text().trimmed().isEmpty()) {
        chanceBudget->clear();
        return;
    }
    const std::optional<long double> percent = typedAmount(chance->text());
    // typedAmount() already refuses zero and below, and this refuses 100 and above, so hoursAt()
    // gets a fraction strictly between 0 and 1: a typed 80 asks for 0.8.
    if (!percent || *percent >= 100) {
        chanceBudget->setText(
            tr("Digite uma chance entre 0 e 100, como %1.").arg(fromUtf8(numbers::decimalText(80, separator))));
        return;
    }
    const estimate::Workload &workload = model->details().effort.workload;
    const estimate::EffortFigures figures
        = estimate::effortFigures(shown->distribution.hoursAt(*percent / 100), workload);
    QString text = tr("%1 h, %2 pessoas-dia")
                       .arg(fromUtf8(estimate::hoursText(figures.hours, separator)),
                            fromUtf8(estimate::daysText(figures, separator)));
    // The cost text may be empty, and the comma is added only with it, so the line does not end in
    // a stray separator.
    if (const std::string money = estimate::costText(figures, workload, separator, language::localeCurrency());
        !money.empty())
        text += QStringLiteral(", ") + fromUtf8(money);
    chanceBudget->setText(text);
}
