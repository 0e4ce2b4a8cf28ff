// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The estimate's properties, its effort plan and the ratings' reasons, edited from the Arquivo menu
// and from the rating fields; each change is one step of the history.

class EstimateModel;
class FactorPanel;
class QWidget;

// The dialogs stand over `window`; what they change goes to `model`.

// Asks for the properties (Arquivo ▸ Propriedades).
void editProperties(QWidget *window, EstimateModel *model);
// Asks for the rate and workload (Calcular ▸ Esforço e custo).
void editEffortPlan(QWidget *window, EstimateModel *model);
// Gives each rating field of the two panels "Motivo da nota..." (its context
// menu, Shift+F2), and keeps the reasons in the fields' help as the details change.
void addReasonEntries(QWidget *window, EstimateModel *model, FactorPanel *environmental, FactorPanel *technical);
