// Use case points panel: PTUC = PTNA x FCA x FCT, from the texts those panels
// show, and the effort in hours, PTUC x 20.

#include "PanelKit.h"
#include "SysUtils.h"

void TFormPrincipal::criarPTUC()
{
    // Comes first because the rows and the button below take the box as their parent. Both result
    // fields start empty.
    GroupBox8 = groupBox(ClientArea, "GroupBox8", QStringLiteral("PTUC"), {816, 497, 153, 137});
    buildResultRows(
        this, GroupBox8,
        {
            {"PTUC",
             {16, 24},
             &TFormPrincipal::Edit37,
             "Edit37",
             {16, 40, 121, 21},
             "",
             [] { return QStringLiteral("PTUC = PTNA × FCA × FCT"); }},
            {"Esforço (h)",
             {16, 64},
             &TFormPrincipal::Edit38,
             "Edit38",
             {16, 80, 121, 21},
             "",
             [] { return QStringLiteral("Esforço (h) = PTUC × ") + QString::number(estimate::hoursPerPoint); }},
        });
    SpeedButton6 = calcularButton(
        this, GroupBox8, "SpeedButton6", {32, 104}, &TFormPrincipal::SpeedButton6Click, QStringLiteral("PTUC"),
        QStringLiteral("Calcula o PTUC e o esforço em horas a partir do PTNA, do FCA e do FCT mostrados."));
}

void TFormPrincipal::Calcular_PTUC()
{
    // The separator is fetched at each call, so the calculation gets the one in force now rather
    // than the one from when the panel was built.
    estimate::calculatePtuc(resultFields(), DecimalSeparator());
}

// The sender is ignored: the click adds nothing to Calcular_PTUC, which can equally be called
// without a button.
void TFormPrincipal::SpeedButton6Click(QObject *)
{
    Calcular_PTUC();
}
