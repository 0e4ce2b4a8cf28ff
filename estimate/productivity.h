// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Schneider and Winters' productivity factor: how many hours a use case point
// takes, judged from the environmental ratings. The window keeps its own 20 hours
// a point; this is offered beside it as a suggestion.

#include "estimate/estimate.h"

#include <optional>
#include <string>
#include <string_view>

namespace estimate {

// Counts against the team: F1..F6 rated below 3 (little experience, motivation,
// stable requirements), F7 and F8 rated above 3 (part-time staff, a hard language).
bool weighsAgainst(std::size_t environmentalIndex, std::int32_t rating);

struct Productivity {
    int count = 0; // environmental factors weighing against the team
    std::array<bool, 8> against {}; // which ones, in the order of environmentalFactors
    // 20 or 28 hours a point; none when the project should be rethought first.
    std::optional<std::int32_t> hoursPerPoint;
};

Productivity productivity(const EnvironmentalRatings &ratings);

// Who reads the sentence: the program's user, who sees the calculator's 20 hours
// a point beside it, or a document's reader, who never saw the program.
enum class Reader { User, Document };

// "3 fatores ambientais contra a equipe: sugere 28 horas por ponto.", in the
// user's language; at 20 hours, the user is told they are the calculator's own.
std::string productivitySentence(const Productivity &productivity, Reader reader = Reader::User);

// The rule in one sentence, for a reader who has not met it (translated() to show it).
extern const char *const productivityRule;

// The effort the suggestion gives from the PTUC text shown: PTUC x its hours, as
// decimal text. None when there is no suggestion, the PTUC was never computed
// (empty), or its text does not read under this separator (switched since).
std::optional<std::string> suggestedEffort(const Productivity &productivity, std::string_view ptucText,
                                           char32_t separator);

// The command line's table lines, each ending in a line break: the sentence, then
// the suggested effort when there is one.
std::string productivityLines(const Productivity &productivity, std::string_view ptucText, char32_t separator);

} // namespace estimate
