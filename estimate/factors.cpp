// What each row counts and each factor measures, as the window's help and the
// report quote it.

#include "estimate/estimate.h"

#include <string>

namespace estimate {

const std::array<const char *, 3> actorKinds {
    "Atores simples: outro sistema, que se comunica por uma interface de programação (API).",
    "Atores médios: outro sistema, por um protocolo (como TCP/IP), ou uma pessoa em um terminal de texto.",
    "Atores complexos: uma pessoa que usa uma interface gráfica.",
};

const std::array<const char *, 3> useCaseKinds {
    "Casos de uso simples: até 3 transações.",
    "Casos de uso médios: de 4 a 7 transações.",
    "Casos de uso complexos: mais de 7 transações.",
};

std::string methodsCompared()
{
    const auto weights = [](const MethodInfo &info) {
        return std::to_string(info.weights[0]) + ", " + std::to_string(info.weights[1]) + " e "
            + std::to_string(info.weights[2]);
    };
    const MethodInfo &karner = methodInfo(Method::Karner);
    const MethodInfo &adaptado = methodInfo(Method::Adaptado);
    // Every Adaptado weight is the same multiple of Karner's.
    const std::int32_t times = adaptado.weights[0] / karner.weights[0];
    return std::string("Os dois métodos diferem só nos pesos dos casos de uso: \"") + karner.name + "\" pesa "
        + weights(karner) + ", " + karner.origin + "; \"" + adaptado.name + "\" pesa " + weights(adaptado) + ", "
        + adaptado.origin + ". Com os mesmos casos de uso, o TPNAUC do " + adaptado.name + " é " + std::to_string(times)
        + " vezes o do " + karner.name + " (" + std::to_string(times - 1) + " vezes a mais).";
}

// clang-format off
const std::array<Factor, 8> environmentalFactors {{
    {"F1 - Familiaridade com o Processo Iterativo Unificado", Weight::OneAndHalf,
     "Quanto a equipe conhece o processo de desenvolvimento adotado, o Processo Unificado.",
     "a equipe não conhece o processo", "a equipe domina o processo", Field::EnvironmentalF1},
    {"F2 - Experiência na Aplicação", Weight::Half,
     "A experiência da equipe com o tipo de aplicação, o domínio do problema.",
     "nenhuma experiência", "a equipe é especialista no domínio", Field::EnvironmentalF2},
    {"F3 - Experiência em orientação a objetos", Weight::One,
     "A experiência da equipe com análise, projeto e programação orientados a objetos.",
     "nenhuma experiência", "a equipe é especialista", Field::EnvironmentalF3},
    {"F4 - Capacidade de Liderança de Análise", Weight::Half,
     "A competência do analista que lidera o levantamento e a modelagem dos requisitos.",
     "liderança fraca ou ausente", "analista líder muito experiente", Field::EnvironmentalF4},
    {"F5 - Motivação", Weight::One,
     "A motivação da equipe com o projeto.",
     "equipe desmotivada", "equipe muito motivada", Field::EnvironmentalF5},
    {"F6 - Estabilidade de Requisitos", Weight::Double,
     "Quanto os requisitos ficam estáveis ao longo do projeto.",
     "os requisitos mudam o tempo todo", "os requisitos não mudam", Field::EnvironmentalF6},
    {"F7 - Consultores Part-Time", Weight::Negated,
     "Quanto da equipe trabalha no projeto só parte do tempo; o peso é negativo: aumenta o esforço.",
     "ninguém em tempo parcial", "quase toda a equipe em tempo parcial", Field::EnvironmentalF7},
    {"F8 - Dificuldade de Programação na Linguagem", Weight::Negated,
     "Quanto a linguagem de programação é difícil para a equipe; o peso é negativo: aumenta o esforço.",
     "linguagem fácil", "linguagem muito difícil", Field::EnvironmentalF8},
}};

const std::array<Factor, 13> technicalFactors {{
    {"T01 - Distribuição do sistema", Weight::Double,
     "Quanto o sistema é distribuído entre várias máquinas, camadas ou locais.",
     "sistema centralizado", "sistema altamente distribuído", Field::TechnicalT01},
    {"T02 - Resposta aos objetivos de desempenho", Weight::One,
     "A exigência de tempo de resposta e de volume de processamento.",
     "sem exigência de desempenho", "desempenho crítico", Field::TechnicalT02},
    {"T03 - Eficiência do usuário final", Weight::One,
     "Quanto o sistema deve tornar rápido e eficiente o trabalho do usuário final.",
     "irrelevante", "essencial", Field::TechnicalT03},
    {"T04 - Complexidade do Processo Interno", Weight::One,
     "A complexidade dos cálculos e das regras de negócio internas.",
     "processamento simples", "processamento muito complexo", Field::TechnicalT04},
    {"T05 - Código deve ser reutilizado", Weight::One,
     "Quanto o código deve ser projetado para ser reutilizado.",
     "sem reúso", "reúso essencial", Field::TechnicalT05},
    {"T06 - Facilidade de instalação", Weight::Half,
     "Quanto a instalação deve ser simples para quem instala.",
     "irrelevante", "essencial", Field::TechnicalT06},
    {"T07 - Facilidade de uso", Weight::Half,
     "Quanto o sistema deve ser fácil de aprender e de usar.",
     "irrelevante", "essencial", Field::TechnicalT07},
    {"T08 - Portabilidade", Weight::Double,
     "Quanto o sistema deve funcionar em vários ambientes e plataformas.",
     "uma plataforma só", "muitas plataformas", Field::TechnicalT08},
    {"T09 - Facilidade de alterar", Weight::One,
     "Quanto o sistema deve ser fácil de modificar e de manter.",
     "irrelevante", "essencial", Field::TechnicalT09},
    {"T10 - Concorrência", Weight::One,
     "Quanto o sistema atende usuários ou processos ao mesmo tempo, disputando os mesmos dados.",
     "sem concorrência", "concorrência intensa", Field::TechnicalT10},
    {"T11 - Features de segurança", Weight::One,
     "A necessidade de recursos especiais de segurança, como controle de acesso, criptografia e auditoria.",
     "nenhuma", "segurança rigorosa", Field::TechnicalT11},
    {"T12 - Acesso direto a dispositivos de parceiros", Weight::One,
     "Quanto terceiros, como parceiros e outros sistemas, precisam de acesso direto ao sistema.",
     "nenhum acesso de terceiros", "acesso amplo de terceiros", Field::TechnicalT12},
    {"T13 - Treinamento especial aos usuários", Weight::One,
     "A necessidade de treinamento especial para os usuários.",
     "nenhum treinamento", "treinamento extenso", Field::TechnicalT13},
}};
// clang-format on

} // namespace estimate
