// Actor panel: three counts of actors by complexity, weighted 1, 2 and 3, into TPNAA.

#include "PanelKit.h"

// The rows are built before the sum field, because buildCountRows returns the help text that the
// TPNAA field is given. The empty braces pass no weight or method callbacks: nothing on this panel
// changes the weights, unlike the use case panel.
void TFormPrincipal::criarAtores()
{
    GroupBox1 = groupBox(ClientArea, "GroupBox1",
                         QStringLiteral("Quantifique os atores de acordo com sua complexidade:"), {8, 1, 313, 137});
    placeHeadings(GroupBox1, {{"Quantidade de Atores", {15, 18}}, {"Peso", {130, 18}}, {"Resultado", {218, 18}}});
    // One row a line, to read against the layout.
    // clang-format off
    const HelpText tpnaaHelp
        = buildCountRows(this, GroupBox1, "Atores", estimate::actorKinds, {},
                   {
                       {&TFormPrincipal::SpinEdit1, "SpinEdit1", {16, 38, 101, 22}, "1          =", {138, 42},
                        &TFormPrincipal::Edit1, "Edit1", {194, 38, 102, 21}},
                       {&TFormPrincipal::SpinEdit2, "SpinEdit2", {16, 59, 101, 22}, "2          =", {138, 63},
                        &TFormPrincipal::Edit2, "Edit2", {194, 59, 102, 21}},
                       {&TFormPrincipal::SpinEdit3, "SpinEdit3", {16, 80, 101, 22}, "3          =", {138, 84},
                        &TFormPrincipal::Edit3, "Edit3", {194, 80, 102, 21}},
                   }, "TPNAA").sumHelp;
    // clang-format on
    SpeedButton1 = calcularButton(this, GroupBox1, "SpeedButton1", {32, 109}, &TFormPrincipal::SpeedButton1Click,
                                  QStringLiteral("TPNAA"),
                                  QStringLiteral("Calcula o resultado de cada linha, o TPNAA e o PTNA."));
    buildResultRows(this, GroupBox1,
                    {{"TPNAA =", {145, 112}, &TFormPrincipal::Edit4, "Edit4", {194, 108, 102, 21}, "", tpnaaHelp}});
}

void TFormPrincipal::Calcular_TPNAA()
{
    // The braces read the three fields left to right, and the reads finish before the calculation
    // starts, so one that throws leaves it unstarted. Counts of 2, 1 and 3 give 2 x 1 + 1 x 2 + 3
    // x 3 = 13.
    estimate::calculateTpnaa(resultFields(), {SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value()});
}

void TFormPrincipal::SpeedButton1Click(QObject *)
{
    Calcular_TPNAA();
}
