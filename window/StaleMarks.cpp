// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/StaleMarks.h"

#include "model/EstimateModel.h"
#include "widgets/Help.h"
#include "widgets/ResultField.h"

StaleMarks::StaleMarks(EstimateModel *model, const std::array<ResultField *, estimate::fieldCount> &results,
                       QObject *parent)
    : QObject(parent)
    , model(model)
    , results(results)
{
    connect(model, &EstimateModel::staleChanged, this, &StaleMarks::refresh);
    for (ResultField *result : results) {
        // An empty field shows no mark: the text decides it too.
        connect(result, &QLineEdit::textChanged, this, &StaleMarks::refresh);
        // The tooltip and the spoken description say it too.
        connect(result, &ResultField::staleMarkChanged, result, [result] { refreshHelp(result); });
    }
    refresh();
}

void StaleMarks::refresh()
{
    int shown = 0;
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        ResultField *result = results[std::size_t(number - 1)];
        result->setStale(model->isStale(estimate::fieldAt(number)));
        shown += result->showsStaleMark() ? 1 : 0;
    }
    if (shown != marked) {
        marked = shown;
        emit countChanged(marked);
    }
}

QString StaleMarks::summary(int count)
{
    if (count == 0)
        return {};
    // Each panel's "Calcular" reads what the panels before it show, so only the
    // whole chain clears every mark.
    return count == 1 ? tr("1 resultado desatualizado: F9 calcula tudo")
                      : tr("%1 resultados desatualizados: F9 calcula tudo").arg(count);
}
