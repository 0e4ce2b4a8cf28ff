// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panels/CountPanel.h"

class RadioGroup;

// "Quantifique os Casos de Uso de acordo com sua complexidade:" into TPNAUC,
// weighted by the chosen method ("Método": Karner or Adaptado).
class UseCasesPanel : public CountPanel
{
    Q_OBJECT
public:
    explicit UseCasesPanel(QWidget *parent);

    RadioGroup *method = nullptr;

    // The chosen method, or none.
    const estimate::MethodInfo *chosenMethod() const;
    // Takes the chosen method's weights for the rows, and shows them in the rows'
    // labels; with no method chosen the weights stay as they were.
    void applyMethod();
    // The weights the rows were last given (0 until a method is applied).
    const estimate::Weights &weights() const { return weightsInUse; }

signals:
    // The user chose another method.
    void methodSelected();

private:
    estimate::Weights weightsInUse {};
};
