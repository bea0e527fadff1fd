/*
 * Reports the player group and its characters to the state dump. Both keys fetch the current
 * player through the level manager each time they are built, so they follow a change of level, and
 * both have an answer for when there is no player.
 */
#include "content/PlayerState.h"

#include "engine/core/SceneObject.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "host/StateDump.h"

namespace content {
namespace {

nlohmann::json Vec3(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// Null when there is no level manager, and also when the manager has no player; callers must test
// for it.
game::PlayerController* CurrentPlayer() {
    return game::LevelManager::Instance ? game::LevelManager::Instance->currentPlayer() : nullptr;
}

}  // namespace

void AddPlayerStateKeys(host::StateDump& dump) {
    dump.Add("player", [] {
        game::PlayerController* player = CurrentPlayer();
        // The same four fields as for a real player, at rest at the origin. The path flag is
        // static, so its true value is still reported.
        if (!player) {
            return nlohmann::json{{"position", Vec3(glm::vec3(0.0f))},
                                  {"distanceTravelled", 0.0},
                                  {"isMoving", false},
                                  {"isPath", game::LevelManager::isPath}};
        }
        // A player may lack its movement component; it then shows as standing still with no
        // distance travelled.
        const auto* movement = player->PlayerMovement;
        return nlohmann::json{{"position", Vec3(player->GetTransform().Position())},
                              {"distanceTravelled", movement ? movement->distanceTravelled : 0.0f},
                              {"isMoving", movement && movement->IsMoving},
                              {"isPath", game::LevelManager::isPath}};
    });
    dump.Add("characters", [] {
        nlohmann::json characters = nlohmann::json::array();
        game::PlayerController* player = CurrentPlayer();
        if (!player) return characters;
        for (const game::Character* character : player->characters) {
            // Any type other than good is named "thief". A character without a carrier counts as
            // holding 0 cubes.
            characters.push_back(
                {{"name", character->cType == game::CharacterStat::good ? "beauty" : "thief"},
                 {"money", character->money},
                 {"cubes", character->carrier ? character->carrier->CurrentCubes.size() : 0},
                 {"position", Vec3(character->GetTransform().Position())}});
        }
        return characters;
    });
}

}  // namespace content
