// Technical panel: thirteen factors rated 0 to 5 into TFator values, their
// total and FCT = 0.6 + (0.01 x total).

#include "PanelKit.h"
#include "SysUtils.h"

namespace {

using F = TFormPrincipal;

// FCT = 0.6 + 0.01 x Total TFator; the help quotes the same two.
constexpr long double fctBase = 0.6L;
constexpr long double fctPorPonto = 0.01L;

// One row a line, to read against the layout.
// clang-format off
constexpr FactorRow tecnicos[] = {
    // label, top, weight, weight text (at), "X" at, "=" at, spin field, result field,
    // what it measures, what 0 and 5 mean
    {"T01 - Distribuição do sistema", 34, Weight::Double, "2", {317, 33}, {352, 36}, {471, 34}, &F::SpinEdit15,
     "SpinEdit15", {386, 30, 73, 22}, &F::Edit20, "Edit20", {496, 29, 121, 21},
     "Quanto o sistema é distribuído entre várias máquinas, camadas ou locais.",
     "sistema centralizado", "sistema altamente distribuído"},
    {"T02 - Resposta aos objetivos de desempenho", 55, Weight::One, "1", {317, 54}, {353, 55}, {471, 54},
     &F::SpinEdit16, "SpinEdit16", {386, 52, 73, 22}, &F::Edit21, "Edit21", {496, 51, 121, 21},
     "A exigência de tempo de resposta e de volume de processamento.",
     "sem exigência de desempenho", "desempenho crítico"},
    {"T03 - Eficiência do usuário final", 75, Weight::One, "1", {317, 77}, {352, 78}, {471, 76}, &F::SpinEdit17,
     "SpinEdit17", {386, 74, 73, 22}, &F::Edit22, "Edit22", {496, 73, 121, 21},
     "Quanto o sistema deve tornar rápido e eficiente o trabalho do usuário final.",
     "irrelevante", "essencial"},
    {"T04 - Complexidade do Processo Interno", 98, Weight::One, "1", {317, 100}, {352, 100}, {471, 98},
     &F::SpinEdit18, "SpinEdit18", {386, 96, 73, 22}, &F::Edit23, "Edit23", {496, 95, 120, 21},
     "A complexidade dos cálculos e das regras de negócio internas.",
     "processamento simples", "processamento muito complexo"},
    {"T05 - Código deve ser reutilizado", 119, Weight::One, "1", {317, 122}, {352, 122}, {471, 119},
     &F::SpinEdit19, "SpinEdit19", {386, 118, 73, 22}, &F::Edit24, "Edit24", {496, 116, 120, 21},
     "Quanto o código deve ser projetado para ser reutilizado.",
     "sem reúso", "reúso essencial"},
    {"T06 - Facilidade de instalação", 140, Weight::Half, "0.5", {313, 143}, {352, 143}, {471, 141},
     &F::SpinEdit20, "SpinEdit20", {386, 140, 72, 22}, &F::Edit25, "Edit25", {496, 138, 121, 21},
     "Quanto a instalação deve ser simples para quem instala.",
     "irrelevante", "essencial"},
    {"T07 - Facilidade de uso", 162, Weight::Half, "0.5", {313, 166}, {352, 166}, {471, 162}, &F::SpinEdit21,
     "SpinEdit21", {386, 162, 73, 22}, &F::Edit26, "Edit26", {496, 160, 121, 21},
     "Quanto o sistema deve ser fácil de aprender e de usar.",
     "irrelevante", "essencial"},
    {"T08 - Portabilidade", 184, Weight::Double, "2", {318, 188}, {352, 188}, {471, 184}, &F::SpinEdit22,
     "SpinEdit22", {386, 184, 73, 22}, &F::Edit27, "Edit27", {496, 182, 121, 21},
     "Quanto o sistema deve funcionar em vários ambientes e plataformas.",
     "uma plataforma só", "muitas plataformas"},
    {"T09 - Facilidade de alterar", 205, Weight::One, "1", {318, 210}, {352, 210}, {471, 205}, &F::SpinEdit23,
     "SpinEdit23", {386, 206, 73, 22}, &F::Edit28, "Edit28", {496, 204, 121, 21},
     "Quanto o sistema deve ser fácil de modificar e de manter.",
     "irrelevante", "essencial"},
    {"T10 - Concorrência", 226, Weight::One, "1", {318, 231}, {352, 231}, {471, 226}, &F::SpinEdit24,
     "SpinEdit24", {386, 228, 73, 22}, &F::Edit29, "Edit29", {496, 226, 121, 21},
     "Quanto o sistema atende usuários ou processos ao mesmo tempo, disputando os mesmos dados.",
     "sem concorrência", "concorrência intensa"},
    {"T11 - Features de segurança", 250, Weight::One, "1", {318, 254}, {352, 254}, {472, 250}, &F::SpinEdit25,
     "SpinEdit25", {386, 250, 73, 22}, &F::Edit30, "Edit30", {496, 248, 121, 21},
     "A necessidade de recursos especiais de segurança, como controle de acesso, criptografia e auditoria.",
     "nenhuma", "segurança rigorosa"},
    {"T12 - Acesso direto a dispositivos de parceiros", 274, Weight::One, "1", {318, 276}, {352, 277}, {472, 274},
     &F::SpinEdit26, "SpinEdit26", {386, 272, 73, 22}, &F::Edit31, "Edit31", {496, 271, 121, 21},
     "Quanto terceiros, como parceiros e outros sistemas, precisam de acesso direto ao sistema.",
     "nenhum acesso de terceiros", "acesso amplo de terceiros"},
    {"T13 - Treinamento especial aos usuários", 299, Weight::One, "1", {318, 295}, {352, 296}, {472, 299},
     &F::SpinEdit27, "SpinEdit27", {386, 294, 73, 22}, &F::Edit32, "Edit32", {496, 293, 121, 21},
     "A necessidade de treinamento especial para os usuários.",
     "nenhum treinamento", "treinamento extenso"},
};
// clang-format on

} // namespace

void TFormPrincipal::criarTecnico()
{
    GroupBox5
        = groupBox(this, "GroupBox5", QStringLiteral("Atribuir valores para os fatores de Complexidade Técnica (FCT)"),
                   {8, 353, 641, 321});
    placeHeadings(GroupBox5,
                  {{"Descrição", {16, 16}}, {"Peso", {312, 16}}, {"Valor", {408, 16}}, {"TFator", {536, 16}}});
    buildFactorRows(this, GroupBox5, tecnicos, "TFator");

    GroupBox7 = buildFactorResultPanel(this,
                                       {"GroupBox7",
                                        "FCT",
                                        {656, 353, 153, 137},
                                        "Total TFator",
                                        &F::Edit35,
                                        "Edit35",
                                        &F::Edit36,
                                        "Edit36",
                                        "SpeedButton4",
                                        fctBase,
                                        fctPorPonto},
                                       tecnicos, SpeedButton4, &F::SpeedButton4Click);
}

void TFormPrincipal::Calcular_FCT()
{
    Edit35->setText(FloatToStr(weighFactors(this, tecnicos)));
    const long double total = StrToFloat(Edit35->text());
    Edit36->setText(FloatToStr(total * fctPorPonto + fctBase));
}

void TFormPrincipal::SpeedButton4Click(QObject *)
{
    Calcular_FCT();
}
