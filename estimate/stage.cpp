// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimate/stage.h"

#include "csv/names.h"
#include "estimate/estimate.h"

namespace estimate {

// Looks a stage up in the `stages` table, by value or by a typed key. The enumerator's value is
// the index, so the table must keep the order of the enum.
const StageInfo &stageInfo(Stage stage)
{
    return stages[static_cast<std::size_t>(stage)];
}

std::string stageName(Stage stage)
{
    return translated(stageInfo(stage).name);
}

std::optional<Stage> stageFromKey(std::string_view key)
{
    // Both sides are folded alike, so case and accents in the typed key do not matter.
    const std::string folded = csv::foldedName(key);
    for (const StageInfo &info : stages)
        if (folded == csv::foldedName(info.key) || folded == csv::foldedName(info.portugueseKey))
            return info.stage;
    return std::nullopt;
}

std::string stageKeys(bool portuguese)
{
    std::string keys;
    for (const StageInfo &info : stages)
        keys += (keys.empty() ? "" : ", ") + std::string(portuguese ? info.portugueseKey : info.key);
    return keys;
}

} // namespace estimate
