// Environmental panel: eight factors rated 0 to 5 into EFator values, their
// total and FCA = 1.4 + (-0.03 x total).

#include "PanelKit.h"
#include "SysUtils.h"

namespace {

using F = TFormPrincipal;

// FCA = 1.4 - 0.03 x Total EFator; the help quotes the same two.
constexpr long double fcaBase = 1.4L;
constexpr long double fcaPorPonto = -0.03L;

// One row a line, to read against the layout.
// clang-format off
constexpr FactorRow ambientais[] = {
    // label, top, weight, weight text (at), "X" at, "=" at, spin field, result field,
    // what it measures, what 0 and 5 mean
    {"F1 - Familiaridade com o Processo Iterativo Unificado", 36, Weight::OneAndHalf, "1.5", {317, 33}, {352, 36},
     {471, 34}, &F::SpinEdit7, "SpinEdit7", {384, 29, 73, 22}, &F::Edit12, "Edit12", {496, 30, 121, 21},
     "Quanto a equipe conhece o processo de desenvolvimento adotado, o Processo Unificado.",
     "a equipe não conhece o processo", "a equipe domina o processo"},
    {"F2 - Experiência na Aplicação", 55, Weight::Half, "0.5", {317, 54}, {353, 55}, {471, 54}, &F::SpinEdit8,
     "SpinEdit8", {384, 51, 73, 22}, &F::Edit13, "Edit13", {496, 51, 121, 21},
     "A experiência da equipe com o tipo de aplicação, o domínio do problema.",
     "nenhuma experiência", "a equipe é especialista no domínio"},
    {"F3 - Experiência em orientação a objetos", 75, Weight::One, "1", {322, 77}, {352, 78}, {471, 76},
     &F::SpinEdit9, "SpinEdit9", {384, 73, 73, 22}, &F::Edit14, "Edit14", {496, 73, 121, 21},
     "A experiência da equipe com análise, projeto e programação orientados a objetos.",
     "nenhuma experiência", "a equipe é especialista"},
    {"F4 - Capacidade de Liderança de Análise", 97, Weight::Half, "0.5", {317, 100}, {352, 100}, {471, 98},
     &F::SpinEdit10, "SpinEdit10", {384, 95, 73, 22}, &F::Edit15, "Edit15", {496, 95, 120, 21},
     "A competência do analista que lidera o levantamento e a modelagem dos requisitos.",
     "liderança fraca ou ausente", "analista líder muito experiente"},
    {"F5 - Motivação", 117, Weight::One, "1", {322, 121}, {352, 121}, {471, 119}, &F::SpinEdit11, "SpinEdit11",
     {384, 117, 73, 22}, &F::Edit16, "Edit16", {496, 117, 120, 21},
     "A motivação da equipe com o projeto.",
     "equipe desmotivada", "equipe muito motivada"},
    {"F6 - Estabilidade de Requisitos", 140, Weight::Double, "2", {321, 141}, {352, 141}, {471, 141},
     &F::SpinEdit12, "SpinEdit12", {384, 139, 72, 22}, &F::Edit17, "Edit17", {496, 139, 121, 21},
     "Quanto os requisitos ficam estáveis ao longo do projeto.",
     "os requisitos mudam o tempo todo", "os requisitos não mudam"},
    {"F7 - Consultores Part-Time", 162, Weight::Negated, "-1", {320, 164}, {352, 164}, {471, 162},
     &F::SpinEdit13, "SpinEdit13", {384, 161, 73, 22}, &F::Edit18, "Edit18", {496, 161, 121, 21},
     "Quanto da equipe trabalha no projeto só parte do tempo; o peso é negativo: aumenta o esforço.",
     "ninguém em tempo parcial", "quase toda a equipe em tempo parcial"},
    {"F8 - Dificuldade de Programação na Linguagem", 182, Weight::Negated, "-1", {320, 185}, {352, 185},
     {471, 184}, &F::SpinEdit14, "SpinEdit14", {384, 183, 73, 22}, &F::Edit19, "Edit19", {496, 183, 121, 21},
     "Quanto a linguagem de programação é difícil para a equipe; o peso é negativo: aumenta o esforço.",
     "linguagem fácil", "linguagem muito difícil"},
};
// clang-format on

} // namespace

void TFormPrincipal::criarAmbiental()
{
    GroupBox4 = groupBox(this, "GroupBox4",
                         QStringLiteral("Atribuir valores para os fatores de Complexidade Ambiental (FCA)"),
                         {8, 145, 641, 209});
    placeHeadings(GroupBox4,
                  {{"Descrição", {16, 16}}, {"Peso", {312, 16}}, {"Valor", {408, 16}}, {"EFator", {536, 16}}});
    buildFactorRows(this, GroupBox4, ambientais, "EFator");

    GroupBox6 = buildFactorResultPanel(this,
                                       {"GroupBox6",
                                        "FCA",
                                        {656, 145, 153, 137},
                                        "Total EFator",
                                        &F::Edit33,
                                        "Edit33",
                                        &F::Edit34,
                                        "Edit34",
                                        "SpeedButton3",
                                        fcaBase,
                                        fcaPorPonto},
                                       ambientais, SpeedButton3, &F::SpeedButton3Click);
}

void TFormPrincipal::Calcular_FCA()
{
    Edit33->setText(FloatToStr(weighFactors(this, ambientais)));
    const long double total = StrToFloat(Edit33->text());
    Edit34->setText(FloatToStr(total * fcaPorPonto + fcaBase));
}

void TFormPrincipal::SpeedButton3Click(QObject *)
{
    Calcular_FCA();
}
