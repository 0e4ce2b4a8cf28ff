// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort at the rate the estimate chose, on the status line: hours,
// person-days, person-months, money when a cost is given, and with a calibration
// its range. It is the PTUC as shown times the plan's rate of now, so a new rate,
// workload or cost shows at once; it is marked out of date only while the PTUC
// is. The line is short, to fit the window's width in either language: the
// source and rate of the hours, the months and the whole caution are in its
// tooltip and accessible description. A calibration counted under the other
// method says so, briefly at the line's start.

#include "estimate/effort.h"
#include "estimate/stage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class EstimateModel;
class PtucPanel;
class QFontMetrics;
class QLabel;
class QWidget;

class EffortStatus : public QObject
{
    Q_OBJECT
public:
    // Its label is made in `statusLine`, to be added there; it shows `model`'s
    // effort from the PTUC of `panel`.
    EffortStatus(EstimateModel *model, PtucPanel *panel, QWidget *statusLine, QObject *parent);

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
    // With a range (the plan's calibration keeps its ratios, or `stage` gives the
    // cone), its P50 and P80 follow the days, and the sentence gives P10 to P90.
    static Texts texts(const QString &ptucText, const estimate::EffortPlan &plan,
                       std::optional<std::int32_t> schneiderWinters, char32_t separator,
                       estimate::Method method = estimate::Method::Karner, const QString &defaultCurrency = {},
                       std::optional<estimate::Stage> stage = std::nullopt);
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QStringList pieces;
    EstimateModel *model;
    PtucPanel *panel;
    bool stale = false;
};
