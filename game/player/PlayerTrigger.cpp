/*
 * Sorts what enters the group's trigger by tag and passes it on: an event for the finish line,
 * StartMiniGame for a station, a jump for a jump area.
 */
#include "game/player/PlayerTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/Minigame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

namespace game {

// One event shared by all triggers, created on first use, so subscribing does not depend on
// start-up order.
engine::Event<>& PlayerTrigger::OnFinishLineReached() {
    static engine::Event<> event;
    return event;
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Object();
    if (object.CompareTag(kFinishLineTag)) {
        // The line fires once per level.
        other.SetEnabled(false);
        OnFinishLineReached().Raise();
    }
    if (object.CompareTag(kMinigameTag)) {
        if (auto* station = object.GetComponentInParent<Minigame>(true)) station->StartMiniGame();
    }
    if (object.CompareTag(kJumpAreaTag)) {
        auto* area = object.GetComponent<JumpAreaDataCapture>();
        PlayerController* player = LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
        if (area && player && player->PlayerMovement) player->PlayerMovement->Jump(area->destination);
        // Switched off even when no jump started, so an area acts once until something enables it
        // again. The second child, if present, bounces.
        other.SetEnabled(false);
        if (object.GetTransform().ChildCount() > 1) {
            engine::PunchScale(object.GetTransform().GetChild(1), {0.0f, 10.0f, 0.0f}, 0.6f, 3, 1.0f)
                .SetEase(engine::Ease::OutElastic);
        }
    }
}

}  // namespace game
