// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort at the rate the estimate chose, on the status line: hours,
// person-days, person-months, money when a cost is given, and with a calibration
// its range. It is the PTUC as shown times the plan's rate of now, so a new rate,
// workload or cost shows at once; it is marked out of date only while the PTUC
// is. The line is short, to fit the window's width in either language: the
// source and rate of the hours, the months and the whole caution are in its
// tooltip and accessible description. A calibration counted under the other
// method says so, briefly at the line's start. Three-point inputs are simulated
// on a thread of their own: their range shows when the draws are done, and
// until then the line shows none rather than the cone's.

#include "estimate/effort.h"
#include "estimate/stage.h"
#include "range/estimaterange.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class EstimateModel;
class PtucPanel;
class QFontMetrics;
class QLabel;
class QThread;
class QWidget;

class EffortStatus : public QObject
{
    Q_OBJECT
public:
    // Its label is made in `statusLine`, to be added there; it shows `model`'s
    // effort from the PTUC of `panel`.
    EffortStatus(EstimateModel *model, PtucPanel *panel, QWidget *statusLine, QObject *parent);
    ~EffortStatus() override;

    QLabel *label = nullptr; // "StatusEsforco"
    bool isStale() const { return stale; }

    // The line's pieces ("Esforço: 2500 h", "312,5 dias", "R$ 212.500,00") and
    // the whole sentence ("Esforço (informada, 25,00 h/ponto): 2500 h · 312,5
    // dias · 15,6 meses · R$ 212.500,00"); both empty when the PTUC text is
    // empty or does not read under `separator`. A cost without a currency of its
    // own is shown in `defaultCurrency`.
    struct Texts {
        QStringList pieces;
        QString sentence;
    };
    // With a range (the plan's calibration keeps its ratios, `threePoint` gives
    // the simulated one, or `stage` the cone), its P50 and P80 follow the days,
    // and the sentence gives P10 to P90.
    static Texts texts(const QString &ptucText, const estimate::EffortPlan &plan,
                       std::optional<std::int32_t> schneiderWinters, char32_t separator,
                       estimate::Method method = estimate::Method::Karner, const QString &defaultCurrency = {},
                       std::optional<estimate::Stage> stage = std::nullopt, const range::ThreePoint &threePoint = {});
    // The pieces joined, as the line shows them when there is room.
    static QString text(const QString &ptucText, const estimate::EffortPlan &plan,
                        std::optional<std::int32_t> schneiderWinters, char32_t separator,
                        estimate::Method method = estimate::Method::Karner, const QString &defaultCurrency = {});
    // estimate::methodWarning for the plan's calibration, or an empty text.
    static QString warning(const estimate::EffortPlan &plan, estimate::Method method);

    // The pieces that fit `room` px, whole and in order, "…" for those left out.
    static QString fitted(const QStringList &pieces, const QFontMetrics &metrics, int room);

    // From what the estimate shows now (also when another estimate is shown).
    void recompute();
    // Whether three-point inputs are being drawn for the line.
    bool isSimulating() const { return worker != nullptr; }

signals:
    // The three-point inputs' range was drawn and the line shows it.
    void simulated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void simulate(const range::SimulationInputs &inputs);

    QStringList pieces;
    EstimateModel *model;
    PtucPanel *panel;
    bool stale = false;
    QThread *worker = nullptr;
    // The last inputs drawn (at the plan's rate and ratios) and their range.
    std::optional<range::SimulationInputs> drawnFrom;
    std::optional<range::EffortRange> drawn;
};
