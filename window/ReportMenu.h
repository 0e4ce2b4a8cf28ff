// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the report's entries do: "Visualizar impressão...", "Imprimir..." and
// "Exportar PDF..." (Arquivo) and "Copiar resumo" (Editar), whose entries Menus
// builds. Each takes the estimate as `model` holds it at that moment; before
// results out of date leave, it may ask for `calculateAll` ("Calcular tudo"). Their
// boxes and dialogs stand over `window`.

#include <functional>

class EstimateModel;
class QWidget;

// `withLevers`: with a page of what moves the effort most (estimate::sensitivity), as
// the levers' dialog prints it.
void previewReport(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll,
                   bool withLevers = false);
void printReport(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll,
                 bool withLevers = false);
void exportReportPdf(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll,
                     bool withLevers = false);
void copySummary(QWidget *window, EstimateModel *model, const std::function<void()> &calculateAll);
