// SPDX-License-Identifier: GPL-3.0-or-later
// What each row counts and each factor measures, as the window's help and the
// report quote it.

#include "estimate/estimate.h"

#include <string>

namespace estimate {

// Holds the Portuguese texts that explain the estimate's rows and factors, and builds one sentence
// that compares the two methods. The tables keep source strings, so code that shows a row has to
// pass it through translated(), as methodsCompared() does with its own texts. Both kinds tables
// run from simple to complex. Both factor tables join a label to a weight, an explanation, a
// phrase for each end of the scale and the Field that the row belongs to. The tables are constant;
// methodsCompared() takes its figures from methodInfo() at each call instead of spelling them out.
const std::array<const char *, 3> actorKinds {
    UCP_TRANSLATE_NOOP("estimate",
                       "Atores simples: outro sistema, que se comunica por uma interface de programação (API)."),
    UCP_TRANSLATE_NOOP(
        "estimate",
        "Atores médios: outro sistema, por um protocolo (como TCP/IP), ou uma pessoa em um terminal de texto."),
    UCP_TRANSLATE_NOOP("estimate", "Atores complexos: uma pessoa que usa uma interface gráfica."),
};

const std::array<const char *, 3> useCaseKinds {
    UCP_TRANSLATE_NOOP("estimate", "Casos de uso simples: até 3 transações."),
    UCP_TRANSLATE_NOOP("estimate", "Casos de uso médios: de 4 a 7 transações."),
    UCP_TRANSLATE_NOOP("estimate", "Casos de uso complexos: mais de 7 transações."),
};

// Fills a translated sentence with the names, weights and origins of both methods. The weights are
// read at call time, so the sentence follows a change in methodInfo(). The claim that one total is
// a fixed multiple of the other rests on all three weights growing by the same factor: a sum of
// counts times weights then grows by that factor too, whatever the mix of use cases.
std::string methodsCompared()
{
    // Joins the three weights of one method into a list for reading. The pattern goes through
    // translated() as well, because the joining "e" before the last number differs between
    // languages. Indexes 0, 1 and 2 follow the simple, average, complex order of the tables.
    const auto weights = [](const MethodInfo &info) {
        return language::arg(
            translated(UCP_TRANSLATE_NOOP("estimate", "%1, %2 e %3")),
            {std::to_string(info.weights[0]), std::to_string(info.weights[1]), std::to_string(info.weights[2])});
    };
    // Bound by reference and used up to the return, so methodInfo() has to hand back something
    // that outlives this function's statements.
    const MethodInfo &karner = methodInfo(Method::Karner);
    // The first weight alone gives the multiple, by integer division. If the first weights were 5
    // and 10, the result would be 2; with 5 and 12 it would also be 2, and the sentence would no
    // longer be exact. Karner's first weight must not be zero.
    const MethodInfo &adaptado = methodInfo(Method::Adaptado);
    // Every Adaptado weight is the same multiple of Karner's.
    const std::int32_t times = adaptado.weights[0] / karner.weights[0];
    // The values are matched to the placeholders by position: %1 to %3 are Karner's name, weights
    // and origin, %4 to %6 the same for Adaptado, %7 the multiple and %8 the multiple less one. A
    // multiple of 2 therefore reads as 2 times the total, or 1 time more. %1 and %4 each appear
    // twice in the text, so a translation may move them but has to keep the numbering.
    return language::arg(
        translated(UCP_TRANSLATE_NOOP("estimate",
                                      "Os dois métodos diferem só nos pesos dos casos de uso: \"%1\" pesa %2, %3; "
                                      "\"%4\" pesa %5, %6. Com os mesmos casos de uso, o TPNAUC do %4 é %7 vezes o "
                                      "do %1 (%8 vezes a mais).")),
        {translated(karner.name), weights(karner), translated(karner.origin), translated(adaptado.name),
         weights(adaptado), translated(adaptado.origin), std::to_string(times), std::to_string(times - 1)});
}

// clang-format off
const std::array<Factor, 8> environmentalFactors {{
    {UCP_TRANSLATE_NOOP("estimate", "F1 - Familiaridade com o Processo Iterativo Unificado"), Weight::OneAndHalf,
     UCP_TRANSLATE_NOOP("estimate", "Quanto a equipe conhece o processo de desenvolvimento adotado, o Processo Unificado."),
     UCP_TRANSLATE_NOOP("estimate", "a equipe não conhece o processo"), UCP_TRANSLATE_NOOP("estimate", "a equipe domina o processo"), Field::EnvironmentalF1},
    {UCP_TRANSLATE_NOOP("estimate", "F2 - Experiência na Aplicação"), Weight::Half,
     UCP_TRANSLATE_NOOP("estimate", "A experiência da equipe com o tipo de aplicação, o domínio do problema."),
     UCP_TRANSLATE_NOOP("estimate", "nenhuma experiência"), UCP_TRANSLATE_NOOP("estimate", "a equipe é especialista no domínio"), Field::EnvironmentalF2},
    {UCP_TRANSLATE_NOOP("estimate", "F3 - Experiência em orientação a objetos"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A experiência da equipe com análise, projeto e programação orientados a objetos."),
     UCP_TRANSLATE_NOOP("estimate", "nenhuma experiência"), UCP_TRANSLATE_NOOP("estimate", "a equipe é especialista"), Field::EnvironmentalF3},
    {UCP_TRANSLATE_NOOP("estimate", "F4 - Capacidade de Liderança de Análise"), Weight::Half,
     UCP_TRANSLATE_NOOP("estimate", "A competência do analista que lidera o levantamento e a modelagem dos requisitos."),
     UCP_TRANSLATE_NOOP("estimate", "liderança fraca ou ausente"), UCP_TRANSLATE_NOOP("estimate", "analista líder muito experiente"), Field::EnvironmentalF4},
    {UCP_TRANSLATE_NOOP("estimate", "F5 - Motivação"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A motivação da equipe com o projeto."),
     UCP_TRANSLATE_NOOP("estimate", "equipe desmotivada"), UCP_TRANSLATE_NOOP("estimate", "equipe muito motivada"), Field::EnvironmentalF5},
    {UCP_TRANSLATE_NOOP("estimate", "F6 - Estabilidade de Requisitos"), Weight::Double,
     UCP_TRANSLATE_NOOP("estimate", "Quanto os requisitos ficam estáveis ao longo do projeto."),
     UCP_TRANSLATE_NOOP("estimate", "os requisitos mudam o tempo todo"), UCP_TRANSLATE_NOOP("estimate", "os requisitos não mudam"), Field::EnvironmentalF6},
    {UCP_TRANSLATE_NOOP("estimate", "F7 - Consultores Part-Time"), Weight::Negated,
     UCP_TRANSLATE_NOOP("estimate", "Quanto da equipe trabalha no projeto só parte do tempo; o peso é negativo: aumenta o esforço."),
     UCP_TRANSLATE_NOOP("estimate", "ninguém em tempo parcial"), UCP_TRANSLATE_NOOP("estimate", "quase toda a equipe em tempo parcial"), Field::EnvironmentalF7},
    {UCP_TRANSLATE_NOOP("estimate", "F8 - Dificuldade de Programação na Linguagem"), Weight::Negated,
     UCP_TRANSLATE_NOOP("estimate", "Quanto a linguagem de programação é difícil para a equipe; o peso é negativo: aumenta o esforço."),
     UCP_TRANSLATE_NOOP("estimate", "linguagem fácil"), UCP_TRANSLATE_NOOP("estimate", "linguagem muito difícil"), Field::EnvironmentalF8},
}};

// Each row gives, in this order, the label, the weight, what is measured, what the low end means,
// what the high end means, and the Field. T01 and T08 carry Weight::Double, T06 and T07
// Weight::Half, and the other nine Weight::One. No row is Negated here, unlike F7 and F8 above,
// whose texts tell the user that they raise the effort. The label's number and the Field's number
// have to agree, since the Field is what ties a row to its value. Formatting is switched off
// around both tables to keep this layout of rows.
const std::array<Factor, 13> technicalFactors {{
    {UCP_TRANSLATE_NOOP("estimate", "T01 - Distribuição do sistema"), Weight::Double,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema é distribuído entre várias máquinas, camadas ou locais."),
     UCP_TRANSLATE_NOOP("estimate", "sistema centralizado"), UCP_TRANSLATE_NOOP("estimate", "sistema altamente distribuído"), Field::TechnicalT01},
    {UCP_TRANSLATE_NOOP("estimate", "T02 - Resposta aos objetivos de desempenho"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A exigência de tempo de resposta e de volume de processamento."),
     UCP_TRANSLATE_NOOP("estimate", "sem exigência de desempenho"), UCP_TRANSLATE_NOOP("estimate", "desempenho crítico"), Field::TechnicalT02},
    {UCP_TRANSLATE_NOOP("estimate", "T03 - Eficiência do usuário final"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema deve tornar rápido e eficiente o trabalho do usuário final."),
     UCP_TRANSLATE_NOOP("estimate", "irrelevante"), UCP_TRANSLATE_NOOP("estimate", "essencial"), Field::TechnicalT03},
    {UCP_TRANSLATE_NOOP("estimate", "T04 - Complexidade do Processo Interno"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A complexidade dos cálculos e das regras de negócio internas."),
     UCP_TRANSLATE_NOOP("estimate", "processamento simples"), UCP_TRANSLATE_NOOP("estimate", "processamento muito complexo"), Field::TechnicalT04},
    {UCP_TRANSLATE_NOOP("estimate", "T05 - Código deve ser reutilizado"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o código deve ser projetado para ser reutilizado."),
     UCP_TRANSLATE_NOOP("estimate", "sem reúso"), UCP_TRANSLATE_NOOP("estimate", "reúso essencial"), Field::TechnicalT05},
    {UCP_TRANSLATE_NOOP("estimate", "T06 - Facilidade de instalação"), Weight::Half,
     UCP_TRANSLATE_NOOP("estimate", "Quanto a instalação deve ser simples para quem instala."),
     UCP_TRANSLATE_NOOP("estimate", "irrelevante"), UCP_TRANSLATE_NOOP("estimate", "essencial"), Field::TechnicalT06},
    {UCP_TRANSLATE_NOOP("estimate", "T07 - Facilidade de uso"), Weight::Half,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema deve ser fácil de aprender e de usar."),
     UCP_TRANSLATE_NOOP("estimate", "irrelevante"), UCP_TRANSLATE_NOOP("estimate", "essencial"), Field::TechnicalT07},
    {UCP_TRANSLATE_NOOP("estimate", "T08 - Portabilidade"), Weight::Double,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema deve funcionar em vários ambientes e plataformas."),
     UCP_TRANSLATE_NOOP("estimate", "uma plataforma só"), UCP_TRANSLATE_NOOP("estimate", "muitas plataformas"), Field::TechnicalT08},
    {UCP_TRANSLATE_NOOP("estimate", "T09 - Facilidade de alterar"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema deve ser fácil de modificar e de manter."),
     UCP_TRANSLATE_NOOP("estimate", "irrelevante"), UCP_TRANSLATE_NOOP("estimate", "essencial"), Field::TechnicalT09},
    {UCP_TRANSLATE_NOOP("estimate", "T10 - Concorrência"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "Quanto o sistema atende usuários ou processos ao mesmo tempo, disputando os mesmos dados."),
     UCP_TRANSLATE_NOOP("estimate", "sem concorrência"), UCP_TRANSLATE_NOOP("estimate", "concorrência intensa"), Field::TechnicalT10},
    {UCP_TRANSLATE_NOOP("estimate", "T11 - Features de segurança"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A necessidade de recursos especiais de segurança, como controle de acesso, criptografia e auditoria."),
     UCP_TRANSLATE_NOOP("estimate", "nenhuma"), UCP_TRANSLATE_NOOP("estimate", "segurança rigorosa"), Field::TechnicalT11},
    {UCP_TRANSLATE_NOOP("estimate", "T12 - Acesso direto a dispositivos de parceiros"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "Quanto terceiros, como parceiros e outros sistemas, precisam de acesso direto ao sistema."),
     UCP_TRANSLATE_NOOP("estimate", "nenhum acesso de terceiros"), UCP_TRANSLATE_NOOP("estimate", "acesso amplo de terceiros"), Field::TechnicalT12},
    {UCP_TRANSLATE_NOOP("estimate", "T13 - Treinamento especial aos usuários"), Weight::One,
     UCP_TRANSLATE_NOOP("estimate", "A necessidade de treinamento especial para os usuários."),
     UCP_TRANSLATE_NOOP("estimate", "nenhum treinamento"), UCP_TRANSLATE_NOOP("estimate", "treinamento extenso"), Field::TechnicalT13},
}};
// clang-format on

} // namespace estimate
