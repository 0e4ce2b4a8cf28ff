// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names a person types for a column or an option: compared with case and accents
// aside, and the one a misspelling most likely meant.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// Blanks around dropped, ASCII letters lowered and the accented Latin letters of
// Portuguese as their plain ones: "  Método " gives "metodo", "HORAS REAIS" "horas reais".
std::string foldedName(std::string_view name);

// The name of `known` (returned as `known` writes it) that `typed` most likely
// meant: the one a couple of edits away, or the only one it begins, compared
// folded; nothing when `typed` is shorter than three letters, or none or two fit
// as well.
std::optional<std::string> closestName(std::string_view typed, const std::vector<std::string> &known);

} // namespace csv
