// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/PtucPanel.h"

#include "panels/Rows.h"
#include "widgets/SpeedButton.h"

#include "estimate/estimate.h"

// Lays out two result fields and a button, and turns a click into a signal; the arithmetic is left
// to whoever receives calculateRequested.
PtucPanel::PtucPanel(QWidget *parent)
    : QGroupBox(panelText(QT_TRANSLATE_NOOP("Panels", "PTUC")), parent)
{
    setObjectName(QStringLiteral("GroupBox8"));
    setGeometry(816, 497, 153, 137);
    ptuc = buildResultRow(this, {QT_TRANSLATE_NOOP("Panels", "PTUC"), {16, 24}, "Edit37", {16, 40, 121, 21}, "", [] {
                                     return tr("PTUC = PTNA × FCA × FCT");
                                 }});
    effort = buildResultRow(this,
                            {QT_TRANSLATE_NOOP("Panels", "Esforço (h)"), {16, 64}, "Edit38", {16, 80, 121, 21}, "", [] {
                                 return tr("Esforço (h) = PTUC × %1").arg(estimate::hoursPerPoint);
                             }});
    // The leading :: is needed because the member calculateButton hides the free function of that
    // name inside the class.
    calculateButton
        = ::calculateButton(this, "SpeedButton6", {32, 104}, panelText("PTUC"),
                            tr("Calcula o PTUC e o esforço em horas a partir do PTNA, do FCA e do FCT mostrados."));
    // Signal to signal: the panel passes the click on and leaves both fields untouched.
    connect(calculateButton, &QAbstractButton::clicked, this, &PtucPanel::calculateRequested);
}
