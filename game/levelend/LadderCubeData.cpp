/*
 * Turns the ladder's configuration text into steps, all or nothing, with a built-in ladder behind
 * it.
 */
#include "game/levelend/LadderCubeData.h"

#include "engine/core/Log.h"
#include "game/core/Extensions.h"

#include <cmath>
#include <string>

namespace game {

std::vector<LadderCubeData> ParseLadderValues(std::string_view text) {
    std::vector<LadderCubeData> entries;
    const std::string compact = Extensions::RemoveWhitespace(text);
    if (compact.empty()) return entries;
    for (const std::string& item : SplitRemoteStringToString(compact, ',')) {
        const std::vector<std::string> parts = SplitRemoteStringToString(item, '-');
        // A part that fails to parse, or an item without exactly one "-", leaves these empty and
        // voids the whole list: "1.1-100,1.2" gives no steps at all, not one. "1.1-100" gives
        // multiplier 1.1 and money 100.
        const std::optional<float> multiplier = parts.size() == 2 ? ParseFloat(parts[0]) : std::nullopt;
        const std::optional<int> money = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
        if (!multiplier || !money || !std::isfinite(*multiplier) || *multiplier < 0.0f) return {};
        entries.emplace_back(*money, *multiplier);
    }
    return entries;
}

std::vector<LadderCubeData> LadderValuesOrDefault(std::string_view text) {
    std::vector<LadderCubeData> entries = ParseLadderValues(text);
    if (!entries.empty()) return entries;
    engine::Log::Warning("level_end_ladder_values '{}' gives no ladder; the built-in ladder is used", text);
    // Parsed by the same code, so the built-in text must keep the same format.
    return ParseLadderValues(kDefaultLadderValues);
}

}  // namespace game
