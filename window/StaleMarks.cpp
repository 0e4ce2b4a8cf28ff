#include "window/StaleMarks.h"

#include "panels/UseCasesPanel.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QLineEdit>

StaleMarks::StaleMarks(MainWindow *window)
    : QObject(window)
    , window(window)
{
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        ResultField *result = window->resultField(estimate::fieldAt(number));
        connect(result, &QLineEdit::textChanged, this, &StaleMarks::refresh);
        // The tooltip and the spoken description say it too.
        connect(result, &ResultField::staleMarkChanged, result, [result] { refreshHelp(result); });
    }
    // Every change of an input's text, typed, pasted, stepped or committed.
    for (SpinEdit *spin : window->clientArea->findChildren<SpinEdit *>())
        connect(spin->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, &StaleMarks::refresh);
    connect(window->useCases->method, &RadioGroup::itemSelected, this, &StaleMarks::refresh);
    followSeparator(this, [this] { refresh(); });
}

void StaleMarks::refresh()
{
    estimate::Sheet current;
    try {
        current = estimate::calculated(window->currentInputs(), decimalSeparator());
    } catch (const numbers::EConvertError &) {
        return; // inputs in range always compute; keep the marks as they are otherwise
    }
    int shown = 0;
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        ResultField *result = window->resultField(field);
        result->setStale(result->text().toStdString() != current.text(field));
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
