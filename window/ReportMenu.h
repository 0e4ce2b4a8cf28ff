#pragma once

// The report's entries: "Visualizar impressão...", "Imprimir..." and "Exportar
// PDF..." in the Arquivo menu, and the Editar menu's "Copiar resumo". Each takes
// the estimate as `model` holds it at that moment; before results out of date
// leave, it may ask for `calculateAll` ("Calcular tudo"). Their boxes and dialogs
// stand over `window`.

#include <functional>

class EstimateModel;
class QMenu;
class QMenuBar;
class QWidget;

void addReportEntries(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll,
                      QMenu *fileMenu);
// "&Editar", added to `bar`.
QMenu *addEditMenu(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll, QMenuBar *bar);
