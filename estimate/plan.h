// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The effort a plan gives, as a client reads it first: the report's headline, the
// clipboard's first lines and the command line's, all from here. Its figures are
// planning figures (whole hours, days and months to one place, money in threes);
// the calculator's own "Esforço (h)" (PTUC x 20) stays exact beside them.

#include "estimate/effort.h"
#include "estimate/estimate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace estimate {

// "Karner (casos de uso 1, 2, 3)", "Adaptado (casos de uso 5, 10, 15)": a name
// alone misleads, as the program's "Karner" does not weigh as Karner published.
std::string methodWithWeights(Method method);

// The method a calibration's projects were counted under, with its weights; "os
// dois métodos" when mixed, "desconhecido" when the history does not say.
std::string projectsMethodText(const Calibration &calibration);
// Why a calibration's rate does not fit an estimate under `method`: its projects
// were counted under the other method, or under both. Empty when it fits or the
// history does not say.
std::string methodWarning(const Calibration &calibration, Method method);

struct PlanHeadline {
    RateSource source = RateSource::Window;
    std::optional<long double> rate; // none: the source gives no rate for this project
    EffortFigures figures; // at the rate; zero without one
    // The calibration's middle half of the projects applied to this PTUC
    // (PTUC x P25 to PTUC x P75), when the plan keeps a calibration.
    std::optional<long double> low, high;
    std::size_t projects = 0; // the calibration's, or 0
};
// The plan applied to the shown PTUC (read back from its text).
PlanHeadline planHeadline(long double ptuc, const EffortPlan &plan, std::optional<std::int32_t> schneiderWinters);

// The headline's texts in the user's language; a surface lays them out.
struct HeadlineTexts {
    std::string effort; // "3565 h", or "sem horas por ponto para este projeto"
    std::string source; // "calibrada com 25 projetos concluídos, 24,99 h por ponto"
    std::string days; // "445,6 pessoas-dia (8 h por dia)"
    std::string months; // "22,3 pessoas-mês (160 h por mês)"
    std::string cost; // "R$ 340.459,07 (95,50 por hora)"; empty without a cost
    std::string range; // "metade dos projetos daria de 2900 a 4200 h"; empty without a calibration
    std::string method; // "Karner (casos de uso 1, 2, 3)"
    std::string warning; // methodWarning's, or empty
};
HeadlineTexts headlineTexts(const PlanHeadline &headline, const EffortPlan &plan, Method method, char32_t separator,
                            std::string_view defaultCurrency = {});

// The headline as the command line's table leads with it, a line a figure, each
// ending in a line break; the empty texts are left out:
//   Esforço planejado: 3565 h
//     Taxa: calibrada com 25 projetos concluídos, 24,99 h por ponto
//     445,6 pessoas-dia (8 h por dia)
//     ...
//     Método: Karner (casos de uso 1, 2, 3)
std::string headlineLines(const HeadlineTexts &texts);

} // namespace estimate
