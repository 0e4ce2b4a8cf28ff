// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EffortStatus.h"

#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "panels/PtucPanel.h"
#include "range/estimaterange.h"
#include "range/words.h"
#include "translations/Currency.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/ResultField.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <memory>

// Keeps a status label showing the effort that follows from the PTUC on the panel, the plan, the
// ratings and the method. Changes in these call recompute(), which has texts() build short pieces
// for the line and a full sentence for the tooltip; fit() then shows as many pieces as the width
// allows. A range that needs random draws is left to simulate() on a worker thread. When that
// ends, recompute() runs again and uses the result if the estimate still asks for the same inputs.
// The worker writes only to a shared pair, so the members stay with the label's thread.
EffortStatus::EffortStatus(EstimateModel *model, PtucPanel *panel, QWidget *statusLine, QObject *parent)
    : QObject(parent)
    , model(model)
    , panel(panel)
{
    label = new QLabel(statusLine);
    label->setObjectName(QStringLiteral("StatusEsforco"));
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(tr("Esforço"));
    // However long the line, the window keeps its size: the line drops whole
    // pieces from its end to fit (fit()), and the tooltip holds it all.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(0);
    label->installEventFilter(this);

    ResultField *ptuc = panel->ptuc;
    connect(ptuc, &QLineEdit::textChanged, this, &EffortStatus::recompute);
    // The mark can change while the text stays the same, so textChanged alone would miss it.
    connect(ptuc, &ResultField::staleMarkChanged, this, &EffortStatus::recompute);
    connect(model, &EstimateModel::detailsChanged, this, &EffortStatus::recompute);
    // Schneider and Winters' rate follows the environmental ratings, the warning the method.
    connect(model, &EstimateModel::inputsChanged, this, &EffortStatus::recompute);
    followSeparator(this, [this] { recompute(); });
}

EffortStatus::~EffortStatus()
{
    // The window closed while drawing: no event loop may be left to delete it later.
    if (worker) {
        // A QThread must not be destroyed while it runs, so closing waits for the draw to end.
        worker->wait();
        delete worker;
    }
}

void EffortStatus::recompute()
{
    const estimate::Details &details = model->details();
    const estimate::EffortPlan &plan = details.effort;
    const estimate::Method method = model->inputs().method;
    const std::optional<std::int32_t> schneiderWinters
        = estimate::productivity(model->inputs().environmental).hoursPerPoint;
    // A copy, as it may be cleared below for this pass alone.
    std::optional<estimate::Stage> stage = details.properties.stage;
    range::ThreePoint threePoint;
    // The history comes first and needs no draws; nor does a plan with no rate.
    const bool fromHistory = plan.calibration && !plan.calibration->outOfSampleRatios.empty();
    if (auto inputs = range::threePointInputs(model->inputs(), details.inventory, details.threePoint);
        inputs && !fromHistory) {
        const range::SimulationInputs wanted = range::simulationAt(std::move(*inputs), plan, schneiderWinters);
        // The stored range holds only for the very inputs it was drawn from; a difference in them
        // means a new draw. A draw that gave no range is remembered too, so it is not repeated on
        // each pass.
        if (wanted == drawnFrom) {
            // The argument is ignored: drawn is already the finished range for these inputs.
            threePoint = [this](long double) { return drawn; };
        } else if (wanted.rate) {
            // Up to 10 million draws: never on this thread. Until they are done the
            // line shows no range, not the cone's in its place.
            simulate(wanted);
            stage.reset();
        }
    }
    const Texts said = texts(panel->ptuc->text(), plan, schneiderWinters, decimalSeparator(), method,
                             QString::fromStdString(language::localeCurrency()), stage, threePoint);
    // Set before setFont(), whose font change event can make the event filter call fit() with
    // these pieces.
    pieces = said.pieces;
    stale = !pieces.isEmpty() && panel->ptuc->showsStaleMark();
    QFont slanted;
    slanted.setItalic(stale);
    label->setFont(slanted);
    // Needed even when the font stays the same, since then no event would bring the new pieces
    // into the label.
    fit();
    QString help = said.sentence;
    // With no readable PTUC the sentence is empty, and the tooltip stays empty rather than showing
    // a warning alone.
    if (const QString warned = warning(plan, method); !help.isEmpty() && !warned.isEmpty())
        help += u'\n' + warned;
    if (stale)
        help = tr("Desatualizado: pressione Calcular no painel PTUC ou Calcular tudo (F9)") + u'\n' + help;
    label->setToolTip(help);
    label->setAccessibleDescription(help);
}

void EffortStatus::simulate(const range::SimulationInputs &inputs)
{
    if (worker)
        return; // when it is done, recompute() asks again for what the estimate holds then
    // Both lambdas share ownership of the pair, so it lives until the last of them is gone, and
    // the thread needs no access to this object.
    auto work
        = std::make_shared<std::pair<range::SimulationInputs, std::optional<range::EffortRange>>>(inputs, std::nullopt);
    worker = QThread::create([work] { work->second = range::simulate(work->first).effort; });
    // With this as context the handler runs in this object's thread, after the draw is over.
    // worker is cleared first so that recompute() may start another, and both results are stored
    // first so that it finds them.
    connect(worker, &QThread::finished, this, [this, work] {
        worker = nullptr;
        drawnFrom = std::move(work->first);
        drawn = std::move(work->second);
        recompute();
        // If the inputs changed during the draw, recompute() has just started a new worker, and
        // the signal waits for that one.
        if (!worker)
            emit simulated();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Started after both connections, so that even a very short draw has its finish handled.
    worker->start();
}

bool EffortStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == label && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fit();
    // The event is only watched here; the label still gets it.
    return QObject::eventFilter(watched, event);
}

void EffortStatus::fit()
{
    label->setText(fitted(pieces, label->fontMetrics(), label->contentsRect().width()));
}

QString EffortStatus::fitted(const QStringList &pieces, const QFontMetrics &metrics, int room)
{
    // Whole pieces only, from the first: a figure is never cut mid-number. The
    // first is kept whatever the room, a line never says nothing but "…".
    const QString gap = QStringLiteral(" · ");
    QString shown = pieces.join(gap);
    // A label not laid out yet may have no width; it gets the whole text until a resize brings the
    // filter back.
    if (room <= 0 || metrics.horizontalAdvance(shown) <= room)
        return shown;
    // Drops pieces from the end. With A, B and C it tries "A · B · …", then returns "A · …"
    // whether that fits or not.
    for (qsizetype kept = pieces.size() - 1; kept > 0; --kept) {
        shown = QStringList(pieces.mid(0, kept)).join(gap) + gap + QStringLiteral("…");
        if (kept == 1 || metrics.horizontalAdvance(shown) <= room)
            return shown;
    }
    // Reached only with a single piece too wide for the room: there is nothing to drop, so it is
    // shown without "…".
    return shown;
}

QString EffortStatus::warning(const estimate::EffortPlan &plan, estimate::Method method)
{
    return plan.calibration ? QString::fromStdString(estimate::methodWarning(*plan.calibration, method)) : QString();
}

QString EffortStatus::text(const QString &ptucText, const estimate::EffortPlan &plan,
                           std::optional<std::int32_t> schneiderWinters, char32_t separator, estimate::Method method,
                           const QString &defaultCurrency)
{
    return texts(ptucText, plan, schneiderWinters, separator, method, defaultCurrency)
        .pieces.join(QStringLiteral(" · "));
}

EffortStatus::Texts EffortStatus::texts(const QString &ptucText, const estimate::EffortPlan &plan,
                                        std::optional<std::int32_t> schneiderWinters, char32_t separator,
                                        estimate::Method method, const QString &defaultCurrency,
                                        std::optional<estimate::Stage> stage, const range::ThreePoint &threePoint)
{
    // None under another separator: the PTUC is marked until calculated again.
    const std::optional<long double> shownPtuc = numbers::shownValue(ptucText.toStdString(), separator);
    // Pieces and sentence both stay empty, which leaves the label blank and unmarked.
    if (!shownPtuc)
        return {};
    const long double ptuc = *shownPtuc;
    // The line has the window's width and no more: the effort and its figures,
    // the other method named briefly first; the source and rate are the tooltip's,
    // which says it all.
    Texts said;
    // warning() gives text only when there is a calibration, so it can be dereferenced here.
    if (!warning(plan, method).isEmpty())
        said.pieces << (plan.calibration->mixedMethods
                            ? tr("Atenção: calibração com os dois métodos")
                            : tr("Atenção: calibração com %1")
                                  .arg(QString::fromStdString(
                                      estimate::translated(estimate::methodInfo(*plan.calibration->method).name))));
    const QString source = QString::fromUtf8(estimate::rateSourceName(plan.rate));
    const estimate::PlanHeadline headline = estimate::planHeadline(ptuc, plan, schneiderWinters);
    // Returns early because everything below needs the rate, which is dereferenced further down.
    if (!headline.rate) {
        said.sentence = tr("Esforço (%1): sem horas por ponto para este projeto").arg(source);
        said.pieces << tr("Esforço: sem horas por ponto") << source;
        return said;
    }
    const auto hours
        = [separator](long double value) { return QString::fromStdString(estimate::hoursText(value, separator)); };
    // Both bounds are needed for a range. They are taken to come with a calibration, whose rate
    // the next line reads: 100 points at 18 hours give 1800.
    const bool ranged = headline.low && headline.high;
    const QString calibratedHours = ranged ? hours(ptuc * plan.calibration->rate) : QString();
    const QString range = ranged
        ? tr("%1 h (de %2 a %3 h)").arg(calibratedHours, hours(*headline.low), hours(*headline.high))
        : QString();
    const QString shortRange
        = ranged ? tr("%1 h (%2–%3)").arg(calibratedHours, hours(*headline.low), hours(*headline.high)) : QString();
    // The chosen source is not enough: the plan may name the calibrated rate and hold no
    // calibration.
    const bool calibrated = plan.rate == estimate::RateSource::Calibrated && plan.calibration;
    const QString effortHours = tr("%1 h").arg(hours(headline.figures.hours));
    const QString rateText = QString::fromStdString(estimate::rateText(*headline.rate, separator));
    const QString days = tr("%1 dias").arg(QString::fromStdString(estimate::daysText(headline.figures, separator)));
    const QString months
        = tr("%1 meses").arg(QString::fromStdString(estimate::monthsText(headline.figures, separator)));
    const QString cost = QString::fromStdString(
        estimate::costText(headline.figures, plan.workload, separator, defaultCurrency.toStdString()));

    // The order of the pieces is their priority, because fitted() drops from the end: the effort
    // outlasts the days, the percentiles and the cost.
    said.pieces << tr("Esforço: %1").arg(calibrated ? shortRange : effortHours) << days;
    const std::optional<range::EffortRange> effortRange
        = range::estimateRange(ptuc, estimate::planRate(plan, schneiderWinters),
                               plan.calibration ? &*plan.calibration : nullptr, stage, threePoint);
    // Dereferences effortRange, so it may be called only after the range has been found to exist,
    // as both uses do.
    const auto at = [&](int percent) { return hours(range::hoursAtPercent(*effortRange, percent)); };
    if (effortRange)
        said.pieces << tr("P50 %1 h").arg(at(50)) << tr("P80 %1 h").arg(at(80));
    if (!cost.isEmpty())
        said.pieces << cost;
    // With another rate in force, the calibrated figure is added for comparison; when it is the
    // rate in force, it already stands in the effort itself.
    if (plan.calibration && !calibrated)
        said.pieces << tr("calibrada: %1").arg(shortRange);

    // The window's own rate needs no name beside its number.
    QStringList whole;
    // The tooltip has no width to keep to, so it adds what the line leaves out: the source and
    // rate, the months, and later P10 and P90.
    whole << (plan.rate == estimate::RateSource::Window
                  ? tr("Esforço (%1 h/ponto): %2").arg(rateText, calibrated ? range : effortHours)
                  : tr("Esforço (%1, %2 h/ponto): %3").arg(source, rateText, calibrated ? range : effortHours))
          << days << months;
    if (!cost.isEmpty())
        whole << cost;
    if (plan.calibration && !calibrated)
        whole << tr("calibrada: %1").arg(range);
    if (effortRange)
        whole << tr("faixa (%1): P10 %2 h, P50 %3 h, P80 %4 h, P90 %5 h")
                     .arg(QString::fromStdString(range::sourceText(*effortRange)), at(10), at(50), at(80), at(90));
    said.sentence = whole.join(QStringLiteral(" · "));
    return said;
}
