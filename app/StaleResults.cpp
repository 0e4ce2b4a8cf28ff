// Results out of date: nothing is recomputed until its "Calcular" is pressed, so a
// result may stay on screen after the inputs it came from have changed. Each
// result that differs from what "Calcular tudo" would show now is marked, and the
// mark goes as soon as the text is current again.

#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "PanelKit.h"
#include "SysUtils.h"

#include <QLineEdit>

void TFormPrincipal::refreshStaleMarks()
{
    estimate::Sheet current;
    try {
        current = estimate::calculated(currentInputs(), DecimalSeparator());
    } catch (const numbers::EConvertError &) {
        return; // inputs in range always compute; keep the marks as they are otherwise
    }
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        TEdit *edit = resultField(estimate::fieldAt(number));
        const bool stale = edit->text().toStdString() != current.text(estimate::fieldAt(number));
        edit->setStale(stale);
    }
}

void TFormPrincipal::watchForStaleResults()
{
    for (int number = 1; number <= estimate::fieldCount; ++number) {
        TEdit *edit = resultField(estimate::fieldAt(number));
        connect(edit, &QLineEdit::textChanged, this, &TFormPrincipal::refreshStaleMarks);
        // The tooltip and the spoken description say it too.
        connect(edit, &TEdit::staleMarkChanged, edit, [edit] { refreshHelp(edit); });
    }
    // Every change of an input's text, typed, pasted, stepped or committed.
    for (TSpinEdit *spin : ClientArea->findChildren<TSpinEdit *>())
        connect(spin->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, &TFormPrincipal::refreshStaleMarks);
    connect(RadioGroup1, &TRadioGroup::itemSelected, this, &TFormPrincipal::refreshStaleMarks);
    followSeparator(this, [this] { refreshStaleMarks(); });
}
