// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ThreePointDialog.h"

#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "range/threepoint.h"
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

#include <charconv>
#include <memory>

namespace {

// Row numbers are the key shared by the helpers below: first the ratings, environmental then
// technical, then three actor counts and three use case counts. A change of this order must be
// made in likelyAt, spreadAt and nameAt alike.
constexpr int ratingRows = int(estimate::factorCount);
constexpr int countRows = 6;

// Row r's likely value in `inputs`: a rating, then a count.
std::int32_t likelyAt(const estimate::Inputs &inputs, int row)
{
    if (row < int(inputs.environmental.size()))
        return inputs.environmental[std::size_t(row)];
    if (row < ratingRows)
        return inputs.technical[std::size_t(row) - inputs.environmental.size()];
    // Counts start again from 0 after the ratings: row ratingRows + 1 is actors[1], and row
    // ratingRows + 4 gives count 4, so useCases[1].
    const int count = row - ratingRows;
    return count < 3 ? inputs.actors[std::size_t(count)] : inputs.useCases[std::size_t(count - 3)];
}

// Returns a reference into `threePoint`, so one mapping serves both fill(), which reads the range,
// and threePoint(), which writes it. The ratings are a single array here, unlike in the inputs, so
// the row is their index.
std::optional<estimate::Spread> &spreadAt(estimate::ThreePoint &threePoint, int row)
{
    if (row < ratingRows)
        return threePoint.ratings[std::size_t(row)];
    const int count = row - ratingRows;
    return count < 3 ? threePoint.actorCounts[std::size_t(count)] : threePoint.useCaseCounts[std::size_t(count - 3)];
}

std::string nameAt(int row)
{
    if (row < ratingRows)
        return range::ratingName(std::size_t(row));
    const int count = row - ratingRows;
    return count < 3 ? range::actorCountName(std::size_t(count)) : range::useCaseCountName(std::size_t(count - 3));
}

// Takes away only the editable flag; the cell can still be selected.
QTableWidgetItem *readOnly(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// Reuses the window's dialog if there is one. fill() runs at every opening, so text typed earlier
// but never simulated is replaced by what the details hold.
ThreePointDialog *ThreePointDialog::open(QWidget *window, EstimateModel *model)
{
    auto *dialog = window->findChild<ThreePointDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new ThreePointDialog(window, model);
    dialog->fill();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

ThreePointDialog::ThreePointDialog(QWidget *window, EstimateModel *model)
    : QDialog(window)
    , model(model)
{
    setObjectName(QStringLiteral("DialogoTresPontos"));
    setWindowTitle(tr("Entradas de três pontos"));

    auto *intro = new QLabel(tr("Onde houver dúvida, dê o mínimo e o máximo em torno do valor provável, o que está na "
                                "janela; vazio, o próprio provável. As transações de cada caso de uso vão na lista de "
                                "atores e casos de uso."),
                             this);
    intro->setWordWrap(true);
    table = new QTableWidget(ratingRows + countRows, 4, this);
    table->setObjectName(QStringLiteral("EntradasTresPontos"));
    table->setHorizontalHeaderLabels({tr("Entrada"), tr("Provável"), tr("Mínimo"), tr("Máximo")});
    table->setAccessibleName(tr("Entradas de três pontos"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(InputColumn, QHeaderView::Stretch);
    draws = new QLineEdit(this);
    draws->setObjectName(QStringLiteral("Sorteios"));
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("Semente"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Sorteios:"), draws);
    form->addRow(tr("S&emente:"), seed);
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("Problema"));
    problem->setWordWrap(true);
    result = new QLabel(this);
    result->setObjectName(QStringLiteral("Resultado"));
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps the dialog open when the button is pressed, so the result can be read
    // and the ranges changed again.
    simulate = buttons->addButton(tr("S&imular"), QDialogButtonBox::ActionRole);
    simulate->setObjectName(QStringLiteral("Simular"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(simulate, &QPushButton::clicked, this, &ThreePointDialog::run);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table, 1);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(result);
    layout->addWidget(buttons);
    resize(560, 640);
}

// Blocks until a running simulation has ended, however many draws it still has to make. The thread
// works on shared data of its own and never touches the dialog.
ThreePointDialog::~ThreePointDialog()
{
    if (worker)
        worker->wait();
}

void ThreePointDialog::fill()
{
    const estimate::Inputs &inputs = model->inputs();
    // A copy, because spreadAt needs something it could write to and filling the table must not
    // alter the model's details.
    estimate::ThreePoint threePoint = model->details().threePoint;
    const bool listed = !model->details().inventory.empty();
    for (int row = 0; row < ratingRows + countRows; ++row) {
        table->setItem(row, InputColumn, readOnly(QString::fromStdString(nameAt(row))));
        table->setItem(row, LikelyColumn, readOnly(QString::number(likelyAt(inputs, row))));
        // A range is stored with both ends, so one typed with a single end comes back with two:
        // likely 3 and minimum 2 is stored as 2 to 3, and both cells are filled at the next
        // opening.
        const std::optional<estimate::Spread> &spread = spreadAt(threePoint, row);
        table->setItem(row, LeastColumn, new QTableWidgetItem(spread ? QString::number(spread->least) : QString()));
        table->setItem(row, MostColumn, new QTableWidgetItem(spread ? QString::number(spread->most) : QString()));
        // While the list holds items, its totals are the counts, and its use cases carry their own ranges.
        table->setRowHidden(row, listed && row >= ratingRows);
    }
    draws->setText(QString::number(threePoint.draws));
    seed->setText(QString::number(threePoint.seed));
    problem->clear();
}

// Reads the whole dialog into a copy of the stored settings. The first problem found is shown and
// gives an empty result; the model is not changed here in either case.
std::optional<estimate::ThreePoint> ThreePointDialog::threePoint()
{
    estimate::ThreePoint read = model->details().threePoint;
    const estimate::Inputs &inputs = model->inputs();
    const auto refuse = [this](const QString &reason) {
        problem->setText(reason);
        return std::nullopt;
    };
    // Hidden count rows are read too, so ranges stored for them survive while the list holds
    // items.
    for (int row = 0; row < ratingRows + countRows; ++row) {
        // Two layers of optional tell three cases apart: the outer one is empty when the text is
        // not a whole number, the inner one when the cell is blank. "" is blank, "4" is 4, and
        // "4x" or "2.5" is refused because the parse stops before the end of the text.
        const auto end = [&](int column) -> std::optional<std::optional<std::int64_t>> {
            const QString text = table->item(row, column)->text().trimmed();
            if (text.isEmpty())
                return std::optional<std::int64_t>();
            const std::string typed = text.toStdString();
            std::int64_t value = 0;
            const auto [at, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
            if (error != std::errc() || at != typed.data() + typed.size())
                return std::nullopt;
            return std::optional(value);
        };
        const auto least = end(LeastColumn);
        const auto most = end(MostColumn);
        // When both cells are wrong the message quotes the minimum; the maximum is quoted only if
        // the minimum could be read.
        if (!least || !most)
            return refuse(tr("%1: «%2» não é um número inteiro.")
                              .arg(QString::fromStdString(nameAt(row)),
                                   table->item(row, least ? MostColumn : LeastColumn)->text().trimmed()));
        std::optional<estimate::Spread> &spread = spreadAt(read, row);
        const std::int64_t likely = likelyAt(inputs, row);
        // A blank end takes the likely value: with likely 3 and only a maximum of 5, the range is
        // 3 to 5. Two blanks leave no range at all, not one from 3 to 3.
        spread = *least || *most ? std::optional(estimate::Spread {least->value_or(likely), most->value_or(likely)})
                                 : std::nullopt;
    }
    // Draws and seed go through the same steps, each with its own reader, whose error text is
    // shown as it comes.
    for (const auto &[field, into, reading] :
         {std::tuple {draws, &read.draws, &range::readDraws}, std::tuple {seed, &read.seed, &range::readSeed}}) {
        const range::WholeReading whole = reading(field->text().toStdString());
        if (!whole.value)
            return refuse(QString::fromStdString(whole.error));
        *into = *whole.value;
    }
    // Checked last, on the complete settings together with the inputs and the list, since the loop
    // above looks only at whether each cell is a number. An empty answer means no problem.
    if (const std::string why = range::threePointProblem(inputs, model->details().inventory, read); !why.empty())
        return refuse(QString::fromStdString(why));
    problem->clear();
    return read;
}

// Reads the dialog, stores the ranges in the details, then simulates on a second thread so that
// the window keeps responding. A refused entry stops it before anything is stored or started.
void ThreePointDialog::run()
{
    if (worker)
        return; // one simulation at a time
    const std::optional<estimate::ThreePoint> read = threePoint();
    if (!read)
        return;
    estimate::Details details = model->details();
    details.threePoint = *read;
    model->changeDetails(details, tr("alteração das entradas de três pontos"));

    // The thread gets its own copy of everything it needs, so the user can go on editing the
    // estimate while it runs.
    auto simulation = std::make_shared<range::SimulationInputs>();
    simulation->inputs = model->inputs();
    simulation->inventory = details.inventory;
    simulation->threePoint = *read;
    simulation->rate
        = estimate::planRate(details.effort, estimate::productivity(simulation->inputs.environmental).hoursPerPoint);
    // Shared by the thread, which writes it, and the handler below, which reads it only after the
    // thread has finished; no lock is needed.
    auto outcome = std::make_shared<range::Simulation>();
    result->setText(tr("Simulando..."));
    simulate->setEnabled(false);
    worker = QThread::create([simulation, outcome] { *outcome = range::simulate(*simulation); });
    // With the dialog as context, this runs on the dialog's thread, where widgets may be touched,
    // and not at all if the dialog is gone. Clearing `worker` lets run() start another simulation
    // and keeps the destructor from waiting on a deleted thread.
    connect(worker, &QThread::finished, this, [this, outcome] {
        worker = nullptr;
        simulate->setEnabled(true);
        showSimulation(*outcome);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void ThreePointDialog::showSimulation(const range::Simulation &simulation)
{
    const char32_t separator = decimalSeparator();
    // `hours` chooses only how the figures are written; both distributions are read through the
    // same hoursAt, which takes a fraction: 90 percent is asked for as 0.9.
    const auto line = [&](const QString &label, const range::Distribution &distribution, bool hours) {
        QStringList figures;
        for (const int percent : range::shownPercentiles) {
            const long double value = distribution.hoursAt(percent / 100.0L);
            figures << tr("P%1 %2").arg(percent).arg(QString::fromStdString(
                hours ? estimate::hoursText(value, separator) : estimate::rateText(value, separator)));
        }
        return label + u' ' + figures.join(QStringLiteral(" · "));
    };
    QStringList lines {line(tr("PTUC:"), simulation.ptuc, false)};
    // The effort is optional in the result; without it only the PTUC line and the line on the
    // draws are shown.
    if (simulation.effort)
        lines << line(tr("Esforço (h):"), simulation.effort->distribution, true);
    lines << tr("%1 sorteios, semente %2.")
                 .arg(QString::number(model->details().threePoint.draws),
                      QString::number(model->details().threePoint.seed));
    result->setText(lines.join(u'\n'));
    // Sent after the label is set, so whoever listens finds the finished text in place.
    emit simulated();
}
