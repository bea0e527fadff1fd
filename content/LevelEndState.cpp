/*
 * Adds the key that tells how the level's finish went. The lambda looks everything up afresh on
 * each call: the finish and tower come from the first LevelEndManager in the scene, the stops and
 * box from the ladder's global instance, and the prize and key count from statics that need no
 * instance. The scene is held by reference and must be alive when the dump runs.
 */
#include "content/LevelEndState.h"

#include "engine/core/Scene.h"
#include "game/levelend/LevelEnd.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/levelend/LevelEndManager.h"
#include "host/StateDump.h"

namespace content {

void AddLevelEndStateKeys(host::StateDump& dump, const engine::Scene& scene) {
    dump.Add("levelEnd", [&scene] {
        const auto managers = scene.FindObjectsOfType<game::LevelEndManager>();
        const char* finish = managers.empty() ? nullptr : managers.front()->ActiveFinish();
        nlohmann::json stopped = nlohmann::json::array();
        bool boxOpened = false;
        if (const game::LevelEndLadder* ladder = game::LevelEndLadder::instance) {
            for (const auto& stop : ladder->Stops())
                stopped.push_back({{"name", stop.name}, {"cube", stop.cube}});
            boxOpened = ladder->BoxOpened();
        }
        nlohmann::json towerCube = nullptr;
        if (!managers.empty() && managers.front()->levelEnd) {
            const auto* tower = managers.front()->levelEnd->GetComponent<game::LevelEnd>();
            // Tests whether a cube was reached, not its number, so cube 0 is reported as 0 and
            // null means none yet.
            if (tower && tower->ReachedCube()) towerCube = *tower->ReachedCube();
        }
        // A null C string cannot be made into a JSON string, so a missing finish is turned into
        // null explicitly.
        return nlohmann::json{{"finish", finish ? nlohmann::json(finish) : nlohmann::json(nullptr)},
                              {"prize", game::LevelEndLadder::totalMoneyOnLevelEnd},
                              {"stopped", stopped},
                              {"keys", game::LevelEndLadder::collectedKeyCount},
                              {"boxOpened", boxOpened},
                              {"towerCube", towerCube}};
    });
}

}  // namespace content
