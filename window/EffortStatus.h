// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort at the rate the estimate chose, on the status line: hours,
// person-days, person-months, money when a cost is given, and with a calibration
// its range. It is worked out from the PTUC text as shown when that panel's
// "Calcular" runs (or an estimate is shown), as every result is, and marked out
// of date while the PTUC is, or while the plan says otherwise since.

#include "estimate/effort.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class EstimateModel;
class PtucPanel;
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

    // "Esforço (informada, 25,00 h/ponto): 2500 h · 312,5 dias · 15,6 meses";
    // empty when the PTUC text is empty or does not read under `separator`.
    static QString text(const QString &ptucText, const estimate::EffortPlan &plan,
                        std::optional<std::int32_t> schneiderWinters, char32_t separator);

    // From what the estimate shows now (also when another estimate is shown).
    void recompute();

private:
    struct Basis {
        QString ptucText;
        estimate::EffortPlan plan;
        std::optional<std::int32_t> schneiderWinters;
    };
    Basis now() const;
    void refresh(); // the text in the separator of the moment, and its mark

    EstimateModel *model;
    PtucPanel *panel;
    Basis shown;
    bool stale = false;
};
