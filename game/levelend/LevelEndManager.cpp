/*
 * Switches one finish on and the other off from a single remote flag, then reports the choice by
 * looking at which object is active.
 */
#include "game/levelend/LevelEndManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/RemoteValues.h"

namespace game {

void LevelEndManager::OnCreate() {
    const bool ladder = RemoteValues(*this).level_end_ladder();
    if (levelEndLadder) levelEndLadder->SetActive(ladder);
    if (levelEnd) levelEnd->SetActive(!ladder);
}

void LevelEndManager::OnEnable() {
    if (GetTransform().ChildCount() == 0) return;
    // Each enable turns the line's collider on, whatever state it was left in.
    if (auto* line = GetTransform().GetChild(0).Object().GetComponent<engine::BoxCollider>())
        line->SetEnabled(true);
}

const char* LevelEndManager::ActiveFinish() const {
    if (levelEndLadder && levelEndLadder->ActiveSelf()) return "ladder";
    if (levelEnd && levelEnd->ActiveSelf()) return "tower";
    return nullptr;
}

}  // namespace game
