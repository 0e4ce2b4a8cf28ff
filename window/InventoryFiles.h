// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of actors and use cases to and from a CSV file (Arquivo ▸ Importar
// lista / Exportar lista), the same file the command line's --inventory reads.

class EstimateModel;
class QWidget;

// Asks for a file and replaces the estimate's list with it, as one step to undo. A
// file with any bad line is refused whole, each line named, and the list stays.
// Over a list that holds items, asks first, saying what goes and that Ctrl+Z
// brings it back.
// The dialog and the boxes stand over `window`.
void importInventory(QWidget *window, EstimateModel *model);
// Asks for a file and writes the estimate's list to it; ";" between columns when
// the locale writes decimals with ",", as its spreadsheets expect.
void exportInventory(QWidget *window, EstimateModel *model);
