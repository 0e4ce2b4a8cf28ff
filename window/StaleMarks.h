// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Results out of date: nothing is recomputed until its "Calcular" is pressed, so a
// result may stay on screen after the inputs it came from have changed. Each
// result the estimate counts out of date (it differs from what "Calcular tudo"
// would show now) is marked, and the mark goes as soon as the text is current again.

#include "estimate/estimate.h"

#include <QObject>

#include <array>

class EstimateModel;
class ResultField;

class StaleMarks : public QObject
{
    Q_OBJECT
public:
    // Marks `results`, in the order of the estimate's fields, as `model` counts
    // them out of date, now and at every change.
    StaleMarks(EstimateModel *model, const std::array<ResultField *, estimate::fieldCount> &results, QObject *parent);

    // Marks each result as the estimate counts it now.
    void refresh();
    // How many results show the mark now.
    int count() const { return marked; }
    // What the status line says of them: "3 resultados desatualizados: F9 calcula
    // tudo"; nothing when none is.
    static QString summary(int count);

signals:
    void countChanged(int count);

private:
    EstimateModel *model;
    std::array<ResultField *, estimate::fieldCount> results;
    int marked = 0;
};
