// Environmental panel: eight factors rated 0 to 5 into EFator values, their
// total and FCA = 1.4 + (-0.03 x total).

#include "PanelKit.h"
#include "SysUtils.h"

namespace {

using F = TFormPrincipal;

// One row a line, to read against the layout.
// clang-format off
constexpr FactorRow ambientais[] = {
    // label top, weight at, "X" at, "=" at, spin field, result field
    {36, {317, 33}, {352, 36}, {471, 34}, &F::SpinEdit7, "SpinEdit7", {384, 29, 73, 22}, &F::Edit12, "Edit12", {496, 30, 121, 21}},
    {55, {317, 54}, {353, 55}, {471, 54}, &F::SpinEdit8, "SpinEdit8", {384, 51, 73, 22}, &F::Edit13, "Edit13", {496, 51, 121, 21}},
    {75, {322, 77}, {352, 78}, {471, 76}, &F::SpinEdit9, "SpinEdit9", {384, 73, 73, 22}, &F::Edit14, "Edit14", {496, 73, 121, 21}},
    {97, {317, 100}, {352, 100}, {471, 98}, &F::SpinEdit10, "SpinEdit10", {384, 95, 73, 22}, &F::Edit15, "Edit15", {496, 95, 120, 21}},
    {117, {322, 121}, {352, 121}, {471, 119}, &F::SpinEdit11, "SpinEdit11", {384, 117, 73, 22}, &F::Edit16, "Edit16", {496, 117, 120, 21}},
    {140, {321, 141}, {352, 141}, {471, 141}, &F::SpinEdit12, "SpinEdit12", {384, 139, 72, 22}, &F::Edit17, "Edit17", {496, 139, 121, 21}},
    {162, {320, 164}, {352, 164}, {471, 162}, &F::SpinEdit13, "SpinEdit13", {384, 161, 73, 22}, &F::Edit18, "Edit18", {496, 161, 121, 21}},
    {182, {320, 185}, {352, 185}, {471, 184}, &F::SpinEdit14, "SpinEdit14", {384, 183, 73, 22}, &F::Edit19, "Edit19", {496, 183, 121, 21}},
};
// clang-format on

} // namespace

// The ambientais table serves both ends of this panel: buildFactorRows takes the spin and result
// fields from it, and Calcular_FCA later hands the same table to ratingsOf. It is passed here
// beside estimate::environmentalFactors, so a row added or moved in one has to be matched in the
// other.
void TFormPrincipal::criarAmbiental()
{
    // The group box has to exist before the headings and rows, which are handed it as the box to
    // build in.
    GroupBox4 = groupBox(ClientArea, "GroupBox4",
                         QStringLiteral("Atribuir valores para os fatores de Complexidade Ambiental (FCA)"),
                         {8, 145, 641, 209});
    placeHeadings(GroupBox4,
                  {{"Descrição", {16, 16}}, {"Peso", {312, 16}}, {"Valor", {408, 16}}, {"EFator", {536, 16}}});
    buildFactorRows(this, GroupBox4, ambientais, estimate::environmentalFactors, "EFator");

    // Placed to the right of GroupBox4, which ends at x = 8 + 641 = 649, so 656 leaves a gap of 7
    // pixels; widening that box means moving this one.
    GroupBox6 = buildFactorResultPanel(this,
                                       {"GroupBox6",
                                        estimate::fcaLine,
                                        {656, 145, 153, 137},
                                        &F::Edit33,
                                        "Edit33",
                                        &F::Edit34,
                                        "Edit34",
                                        "SpeedButton3"},
                                       estimate::environmentalFactors, SpeedButton3, &F::SpeedButton3Click);
}

void TFormPrincipal::Calcular_FCA()
{
    // The ratings are gathered anew on each call. A weighted total of 20 gives 1.4 - 0.03 x 20 =
    // 0.8, and a total of 0 leaves 1.4.
    estimate::calculateFca(resultFields(), ratingsOf(this, std::span(ambientais)), DecimalSeparator());
}

void TFormPrincipal::SpeedButton3Click(QObject *)
{
    Calcular_FCA();
}
