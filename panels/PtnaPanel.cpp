// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/PtnaPanel.h"

#include "panels/Rows.h"

// Each starts at "0" so that PTNA can be computed before both weights exist. The
// two copies are spoken with their panel's name, not to be taken for the originals.
PtnaPanel::PtnaPanel(QWidget *parent)
    : QGroupBox(panelText(QT_TRANSLATE_NOOP("Panels", "PTNA")), parent)
{
    setObjectName(QStringLiteral("GroupBox3"));
    setGeometry(816, 1, 153, 137);
    // clang-format off
    tpnaa = buildResultRow(this, {QT_TRANSLATE_NOOP("Panels", "TPNAA   ="), {15, 30}, "Edit9", {80, 27, 65, 21}, "0",
                                  [] { return tr("TPNAA, copiado do painel dos atores quando ele é calculado"); },
                                  QT_TRANSLATE_NOOP("Panels", "TPNAA no PTNA")});
    tpnauc = buildResultRow(this, {QT_TRANSLATE_NOOP("Panels", "TPNAUC  ="), {15, 52}, "Edit10", {80, 48, 65, 21}, "0",
                                   [] { return tr("TPNAUC, copiado do painel dos casos de uso quando ele é calculado"); },
                                   QT_TRANSLATE_NOOP("Panels", "TPNAUC no PTNA")});
    ptna = buildResultRow(this, {QT_TRANSLATE_NOOP("Panels", "TPNAA + TPNAUC = PTNA"), {10, 82}, "Edit11", {25, 101, 102, 21}, "0",
                                 [] { return tr("PTNA = TPNAA + TPNAUC"); }});
    // clang-format on
}
