/*
 * Finds the minigame station entered most recently in the current level and reports it to the
 * state dump. The search runs anew on each call and keeps no state, so its answer follows the
 * level manager's current objects.
 */
#include "content/MinigameState.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/Minigame.h"
#include "host/StateDump.h"

#include <algorithm>

namespace content {

game::Minigame* LastEnteredStation() {
    game::LevelManager* levels = game::LevelManager::Instance;
    if (!levels) return nullptr;
    // Asked every frame by the built-in player: the few stations there are, not every level object.
    const auto& objects = levels->CurrentObjects;
    game::Minigame* last = nullptr;
    levels->GetScene().Index<game::Minigame>().ForEach([&](game::Minigame& station) {
        // A negative time marks a station not yet entered. With times 3, -1 and 8 the last one
        // wins; on equal times the one visited later replaces the earlier.
        if (station.EnteredAt() < 0.0f || (last && station.EnteredAt() < last->EnteredAt())) return;
        // The index spans the scene, so stations outside the current level are filtered out here.
        // The station's own transform must be in the list; a listed parent is not enough.
        if (std::find(objects.begin(), objects.end(), &station.GetTransform()) != objects.end())
            last = &station;
    });
    return last;
}

void AddMinigameStateKeys(host::StateDump& dump) {
    dump.Add("minigame", [] {
        const game::Minigame* station = LastEnteredStation();
        if (!station) {
            return nlohmann::json{
                {"kind", nullptr}, {"state", nullptr}, {"progress", 0.0}, {"timeLeft", nullptr}};
        }
        // Not every station has a countdown, so an empty value becomes null instead of 0.
        const auto left = station->TimeLeft();
        return nlohmann::json{{"kind", game::ToString(station->Kind())},
                              {"state", game::ToString(station->State())},
                              {"progress", station->Progress()},
                              {"timeLeft", left ? nlohmann::json(*left) : nlohmann::json(nullptr)}};
    });
}

}  // namespace content
