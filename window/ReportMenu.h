#pragma once

// The report's entries: "Visualizar impressão...", "Imprimir..." and "Exportar
// PDF..." in the Arquivo menu, and the Editar menu's "Copiar resumo". Each takes
// the estimate as the window shows it at that moment.

class MainWindow;
class QMenu;
class QMenuBar;

void addReportEntries(MainWindow *window, QMenu *fileMenu);
// "&Editar", added to `bar`.
QMenu *addEditMenu(MainWindow *window, QMenuBar *bar);
