// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far a project has come when it is estimated, as the cone of uncertainty
// names its stages (Boehm's, as McConnell tabulates it): the earlier the stage,
// the wider the range of outcomes an estimate made there holds.

#include "language/language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace estimate {

enum class Stage {
    InitialConcept,
    ApprovedDefinition, // approved product definition
    RequirementsComplete,
    InterfaceDesignComplete, // user interface design complete
    DetailedDesignComplete,
};

struct StageInfo {
    Stage stage;
    const char *key; // the file's and the command line's, in English
    const char *portugueseKey; // the same, as a Portuguese user types it
    const char *name; // Portuguese source: show it through stageName()
    // The cone's bounds, as multiples of the estimate, holding about 80 % of outcomes.
    long double low;
    long double high;
};

inline constexpr std::array<StageInfo, 5> stages {{
    {Stage::InitialConcept, "initial-concept", "concepcao-inicial", UCP_TRANSLATE_NOOP("estimate", "concepção inicial"),
     0.25L, 4.0L},
    {Stage::ApprovedDefinition, "approved-definition", "definicao-aprovada",
     UCP_TRANSLATE_NOOP("estimate", "definição do produto aprovada"), 0.5L, 2.0L},
    {Stage::RequirementsComplete, "requirements-complete", "requisitos-completos",
     UCP_TRANSLATE_NOOP("estimate", "requisitos completos"), 0.67L, 1.5L},
    {Stage::InterfaceDesignComplete, "interface-design-complete", "interface-projetada",
     UCP_TRANSLATE_NOOP("estimate", "projeto da interface completo"), 0.8L, 1.25L},
    {Stage::DetailedDesignComplete, "detailed-design-complete", "projeto-detalhado",
     UCP_TRANSLATE_NOOP("estimate", "projeto detalhado completo"), 0.9L, 1.1L},
}};

const StageInfo &stageInfo(Stage stage);
// "requisitos completos", in the user's language.
std::string stageName(Stage stage);
// Either key, case and accents aside ("Requisitos-Completos", "concepção-inicial").
std::optional<Stage> stageFromKey(std::string_view key);
// "initial-concept, approved-definition, ...": the keys, for a refusal to list;
// `portuguese`, "concepcao-inicial, definicao-aprovada, ...".
std::string stageKeys(bool portuguese = false);

} // namespace estimate
