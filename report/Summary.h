// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Copiar resumo": the estimate for the clipboard, as a table for spreadsheets and
// as readable lines, led by the plan's headline when the estimate has a plan.

#include "report/Texts.h"

#include "estimate/details.h"

#include <QString>

class QMimeData;

namespace report {

// A result field's label in the summary: the window's name for it, the PTNA
// panel's copies told apart from the originals.
QString summaryLabel(estimate::Field field);
// Rows of label<TAB>value: a spreadsheet pastes them as a table.
QString summaryTsv(const Data &data, const estimate::EffortPlan &plan = {});
// The same rows as an HTML table, which spreadsheets prefer when it is there.
QString summaryHtml(const Data &data, const estimate::EffortPlan &plan = {});
// Readable lines for a message.
QString summaryText(const Data &data, const estimate::EffortPlan &plan = {});
// All three, for the clipboard; the caller owns it.
QMimeData *summaryMimeData(const Data &data, const estimate::EffortPlan &plan = {});

// The scenarios beside the base (estimate::scenarioTable), empty without scenarios: a
// header row of the names and a row a figure, label<TAB>base<TAB>each scenario...
QString scenariosTsv(const Data &data, const estimate::Details &details);
QString scenariosHtml(const Data &data, const estimate::Details &details);
// Readable lines: "PTUC: 41,2 | 38,1 | 30,0" under the names.
QString scenariosText(const Data &data, const estimate::Details &details);
// The summary at the details' plan, each form followed by its scenarios' table.
QMimeData *summaryMimeData(const Data &data, const estimate::Details &details);

} // namespace report
