#pragma once

// The estimate's properties, its effort plan and the ratings' reasons, edited from the Arquivo menu
// and from the rating fields; each change is one step of the history.

class MainWindow;

// Asks for the properties (Arquivo ▸ Propriedades).
void editProperties(MainWindow *window);
// Asks for the rate and workload (Calcular ▸ Esforço e custo).
void editEffortPlan(MainWindow *window);
// Gives each rating field "Motivo da nota..." (its context menu, Shift+F2), and
// keeps the reasons in the fields' help as the details change.
void addReasonEntries(MainWindow *window);
