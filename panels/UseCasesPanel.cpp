// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/UseCasesPanel.h"

#include "widgets/Locale.h"
#include "widgets/Placement.h"
#include "widgets/RadioGroup.h"

#include <QLabel>
#include <QRadioButton>

// The weight labels start as 1, 2 and 3; the method decides the weights actually
// used, and the help names them.
// One row a line, to read against the layout.
// clang-format off
UseCasesPanel::UseCasesPanel(QWidget *parent)
    : CountPanel(parent,
                 {"GroupBox2", QT_TRANSLATE_NOOP("Panels", "Quantifique os Casos de Uso de acordo com sua complexidade:"), {336, 1, 473, 137},
                  {{{QT_TRANSLATE_NOOP("Panels", "Quantidade de Casos"), {175, 18}}, {QT_TRANSLATE_NOOP("Panels", "Peso"), {290, 18}}, {QT_TRANSLATE_NOOP("Panels", "Resultado"), {378, 18}}}},
                  QT_TRANSLATE_NOOP("Panels", "Casos de Uso"), QT_TRANSLATE_NOOP("Panels", "TPNAUC"), estimate::useCaseKinds,
                  {{
                      {"SpinEdit4", {176, 38, 101, 22}, "1          =", {298, 42}, "Edit5", {354, 38, 102, 21}},
                      {"SpinEdit5", {176, 60, 101, 22}, "2          =", {298, 64}, "Edit6", {354, 59, 102, 21}},
                      {"SpinEdit6", {176, 79, 101, 22}, "3          =", {298, 83}, "Edit7", {354, 79, 102, 21}},
                  }},
                  "SpeedButton2", {192, 109},
                  QT_TRANSLATE_NOOP("Panels", "Aplica os pesos do método escolhido e calcula o resultado de cada linha, o TPNAUC e o PTNA."),
                  {QT_TRANSLATE_NOOP("Panels", "TPNAUC ="), {299, 112}, "Edit8", {354, 108, 102, 21}}},
                 {[this] {
                      // CountPanel's constructor runs before `method` and `weightsInUse` are
                      // initialised, so it may only store these two callbacks; they can be called
                      // once this class's members exist.
                      if (const estimate::MethodInfo *chosen = chosenMethod())
                          return QList<std::int32_t>(chosen->weights.begin(), chosen->weights.end());
                      // With no option selected, the answer is the weights last applied, three
                      // zeros if applyMethod has never run.
                      return QList<std::int32_t>(weightsInUse.begin(), weightsInUse.end());
                  },
                  [this] {
                      const estimate::MethodInfo *chosen = chosenMethod();
                      // An empty text stands for no method.
                      return chosen ? tr("método %1").arg(QString::fromUtf8(chosen->name)) : QString();
                  }})
// clang-format on
{
    // The options follow the order of estimate::methods, because chosenMethod uses the selected
    // option's index directly as an index into that table.
    method = place(new RadioGroup(tr("Método"),
                                  {QString::fromStdString(estimate::translated(estimate::methods[0].name)),
                                   QString::fromStdString(estimate::translated(estimate::methods[1].name))},
                                  this),
                   "RadioGroup1", 40, 32, 97, 73);
    // Selecting the first method does not fill `weightsInUse`, which stays at zeros until
    // applyMethod is called. The signal is connected further down, so methodSelected is not
    // emitted for this initial choice.
    method->setItemIndex(0);
    const QList<QRadioButton *> choices = method->findChildren<QRadioButton *>();
    for (const estimate::MethodInfo &info : estimate::methods) {
        // The button is looked up by the method's enum value, which must therefore equal its
        // position in the group; value() gives a null pointer when there is no such button. `info`
        // refers to the table's element, not to a copy made by the loop, so the text can be built
        // after the loop has ended.
        describe(choices.value(qsizetype(info.method)), {}, [&info] {
            // One arg() call with all the texts replaces the markers in a single pass, so a
            // percent sign inside a name or an origin is not taken for a marker.
            return tr("Método %1: casos de uso simples pesam %2, médios %3 e complexos %4, %5.\n%6")
                .arg(QString::fromStdString(estimate::translated(info.name)), shownInteger(info.weights[0]),
                     shownInteger(info.weights[1]), shownInteger(info.weights[2]),
                     QString::fromStdString(estimate::translated(info.origin)),
                     QString::fromStdString(estimate::methodsCompared()));
        });
    }
    connect(method, &RadioGroup::itemSelected, this, &UseCasesPanel::methodSelected);
    // Direct connections run in the order they were made, so a handler of methodSelected that
    // applies the new weights has finished before the help is refreshed.
    connect(method, &RadioGroup::itemSelected, this, [this] { refreshHelp(this); });
}

const estimate::MethodInfo *UseCasesPanel::chosenMethod() const
{
    const int index = method ? method->itemIndex() : -1;
    // The check covers both -1, when nothing is selected, and an index past the table. The pointer
    // leads into the table itself, so the caller must not delete it.
    return index >= 0 && index < int(estimate::methods.size()) ? &estimate::methods[std::size_t(index)] : nullptr;
}

void UseCasesPanel::applyMethod()
{
    const estimate::MethodInfo *chosen = chosenMethod();
    if (!chosen)
        return;
    // The weights are copied before the loop, which builds the labels from them.
    weightsInUse = chosen->weights;
    // The rows' labels name the weights the calculation now uses.
    for (std::size_t row = 0; row < weightLabels.size(); ++row) {
        // One index serves both the labels and the weights, so there must be no more labels than
        // weights.
        weightLabels[row]->setText(weightLabelText(weightsInUse[row]));
        fitToText(weightLabels[row]);
    }
}
