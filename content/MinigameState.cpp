#include "content/MinigameState.h"

#include "engine/core/SceneObject.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/Minigame.h"
#include "host/StateDump.h"

namespace content {

game::Minigame* LastEnteredStation() {
    game::LevelManager* levels = game::LevelManager::Instance;
    if (!levels) return nullptr;
    game::Minigame* last = nullptr;
    for (engine::Transform* object : levels->CurrentObjects) {
        auto* station = object->Object().GetComponent<game::Minigame>();
        if (!station || station->EnteredAt() < 0.0f) continue;
        if (!last || station->EnteredAt() >= last->EnteredAt()) last = station;
    }
    return last;
}

void AddMinigameStateKeys(host::StateDump& dump) {
    dump.Add("minigame", [] {
        const game::Minigame* station = LastEnteredStation();
        if (!station) {
            return nlohmann::json{
                {"kind", nullptr}, {"state", nullptr}, {"progress", 0.0}, {"timeLeft", nullptr}};
        }
        const auto left = station->TimeLeft();
        return nlohmann::json{{"kind", game::ToString(station->Kind())},
                              {"state", game::ToString(station->State())},
                              {"progress", station->Progress()},
                              {"timeLeft", left ? nlohmann::json(*left) : nlohmann::json(nullptr)}};
    });
}

}  // namespace content
