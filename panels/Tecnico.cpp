// Technical panel: thirteen factors rated 0 to 5 into TFator values, their
// total and FCT = 0.6 + (0.01 x total).

#include "PanelKit.h"
#include "SysUtils.h"

namespace {

using F = TFormPrincipal;

// One row a line, to read against the layout.
// clang-format off
constexpr FactorRow tecnicos[] = {
    // label top, weight at, "X" at, "=" at, spin field, result field
    {34, {317, 33}, {352, 36}, {471, 34}, &F::SpinEdit15, "SpinEdit15", {386, 30, 73, 22}, &F::Edit20, "Edit20", {496, 29, 121, 21}},
    {55, {317, 54}, {353, 55}, {471, 54}, &F::SpinEdit16, "SpinEdit16", {386, 52, 73, 22}, &F::Edit21, "Edit21", {496, 51, 121, 21}},
    {75, {317, 77}, {352, 78}, {471, 76}, &F::SpinEdit17, "SpinEdit17", {386, 74, 73, 22}, &F::Edit22, "Edit22", {496, 73, 121, 21}},
    {98, {317, 100}, {352, 100}, {471, 98}, &F::SpinEdit18, "SpinEdit18", {386, 96, 73, 22}, &F::Edit23, "Edit23", {496, 95, 120, 21}},
    {119, {317, 122}, {352, 122}, {471, 119}, &F::SpinEdit19, "SpinEdit19", {386, 118, 73, 22}, &F::Edit24, "Edit24", {496, 116, 120, 21}},
    {140, {313, 143}, {352, 143}, {471, 141}, &F::SpinEdit20, "SpinEdit20", {386, 140, 72, 22}, &F::Edit25, "Edit25", {496, 138, 121, 21}},
    {162, {313, 166}, {352, 166}, {471, 162}, &F::SpinEdit21, "SpinEdit21", {386, 162, 73, 22}, &F::Edit26, "Edit26", {496, 160, 121, 21}},
    {184, {318, 188}, {352, 188}, {471, 184}, &F::SpinEdit22, "SpinEdit22", {386, 184, 73, 22}, &F::Edit27, "Edit27", {496, 182, 121, 21}},
    {205, {318, 210}, {352, 210}, {471, 205}, &F::SpinEdit23, "SpinEdit23", {386, 206, 73, 22}, &F::Edit28, "Edit28", {496, 204, 121, 21}},
    {226, {318, 231}, {352, 231}, {471, 226}, &F::SpinEdit24, "SpinEdit24", {386, 228, 73, 22}, &F::Edit29, "Edit29", {496, 226, 121, 21}},
    {250, {318, 254}, {352, 254}, {472, 250}, &F::SpinEdit25, "SpinEdit25", {386, 250, 73, 22}, &F::Edit30, "Edit30", {496, 248, 121, 21}},
    {274, {318, 276}, {352, 277}, {472, 274}, &F::SpinEdit26, "SpinEdit26", {386, 272, 73, 22}, &F::Edit31, "Edit31", {496, 271, 121, 21}},
    {299, {318, 295}, {352, 296}, {472, 299}, &F::SpinEdit27, "SpinEdit27", {386, 294, 73, 22}, &F::Edit32, "Edit32", {496, 293, 121, 21}},
};
// clang-format on

} // namespace

// Has to run before Calcular_FCT(), which reads the rating fields through the pointers to member
// in `tecnicos`. ClientArea must exist by then, as it is the parent of the rows' box.
void TFormPrincipal::criarTecnico()
{
    // The positions in `tecnicos` are relative to this box. The last spin field ends at 294 + 22 =
    // 316 of the box's 321, so another row needs a taller box.
    GroupBox5 = groupBox(ClientArea, "GroupBox5",
                         QStringLiteral("Atribuir valores para os fatores de Complexidade Técnica (FCT)"),
                         {8, 353, 641, 321});
    placeHeadings(GroupBox5,
                  {{"Descrição", {16, 16}}, {"Peso", {312, 16}}, {"Valor", {408, 16}}, {"TFator", {536, 16}}});
    // Row i of the table is paired with technicalFactors[i]. Moving a line of `tecnicos` without
    // its factor would put a label and weight beside another factor's fields.
    buildFactorRows(this, GroupBox5, tecnicos, estimate::technicalFactors, "TFator");

    // Edit35 takes the total and Edit36 the factor; both have the same type, so swapping them
    // would still compile. SpeedButton4 is passed by reference for the builder to set.
    GroupBox7 = buildFactorResultPanel(this,
                                       {"GroupBox7",
                                        estimate::fctLine,
                                        {656, 353, 153, 137},
                                        &F::Edit35,
                                        "Edit35",
                                        &F::Edit36,
                                        "Edit36",
                                        "SpeedButton4"},
                                       estimate::technicalFactors, SpeedButton4, &F::SpeedButton4Click);
}

void TFormPrincipal::Calcular_FCT()
{
    // The explicit span carries the table's length in its type, from which ratingsOf() deduces an
    // array of thirteen: SpinEdit15 gives ratings[0] and SpinEdit27 gives ratings[12]. The
    // separator is read at each calculation, so the call works with the one in force.
    estimate::calculateFct(resultFields(), ratingsOf(this, std::span(tecnicos)), DecimalSeparator());
}

// The sender is ignored; the parameter is there to match ClickHandler.
void TFormPrincipal::SpeedButton4Click(QObject *)
{
    Calcular_FCT();
}
