// Unadjusted points panel: PTNA = TPNAA + TPNAUC, from the two copies it shows.

#include "PanelKit.h"

void TFormPrincipal::criarPTNA()
{
    GroupBox3 = groupBox(ClientArea, "GroupBox3", QStringLiteral("PTNA"), {816, 1, 153, 137});
    // Each starts at "0" so that PTNA can be computed before both weights exist.
    // The two copies are spoken with their panel's name, not to be taken for the originals.
    // clang-format off
    buildResultRows(this, GroupBox3,
                    {
                        {"TPNAA   =", {15, 30}, &TFormPrincipal::Edit9, "Edit9", {80, 27, 65, 21}, "0",
                         [] { return QStringLiteral("TPNAA, copiado do painel dos atores quando ele é calculado"); },
                         "TPNAA no PTNA"},
                        {"TPNAUC  =", {15, 52}, &TFormPrincipal::Edit10, "Edit10", {80, 48, 65, 21}, "0",
                         [] { return QStringLiteral("TPNAUC, copiado do painel dos casos de uso quando ele é calculado"); },
                         "TPNAUC no PTNA"},
                        {"TPNAA + TPNAUC = PTNA", {10, 82}, &TFormPrincipal::Edit11, "Edit11", {25, 101, 102, 21},
                         "0", [] { return QStringLiteral("PTNA = TPNAA + TPNAUC"); }},
                    });
    // clang-format on
}

void TFormPrincipal::Calcular_PTNA()
{
    estimate::calculatePtna(resultFields());
}
