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

class MainWindow;
class QLabel;

class EffortStatus : public QObject
{
    Q_OBJECT
public:
    // Adds its label to `window`'s status line.
    explicit EffortStatus(MainWindow *window);

    QLabel *label = nullptr; // "StatusEsforco"
    bool isStale() const { return stale; }

    // "Esforço (informada, 25,00 h/ponto): 2500 h · 312,5 dias · 15,6 meses";
    // empty when the PTUC text is empty or does not read under `separator`.
    static QString text(const QString &ptucText, const estimate::EffortPlan &plan,
                        std::optional<std::int32_t> schneiderWinters, char32_t separator);

private:
    struct Basis {
        QString ptucText;
        estimate::EffortPlan plan;
        std::optional<std::int32_t> schneiderWinters;
    };
    Basis now() const;
    void recompute(); // from what the window shows now
    void refresh(); // the text in the separator of the moment, and its mark

    MainWindow *window;
    Basis shown;
    bool stale = false;
};
