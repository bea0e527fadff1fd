/*
 * Places the camera each frame at the target's position minus Offset, or on the road when a path
 * level is running. The level-end and minigame methods do not move the camera themselves: they
 * tween Offset and the rotation, and LateUpdate turns the changing Offset into movement. The
 * offset and rotation cached in OnCreate are the resting pose that SetTarget and SetDefaultState
 * return to.
 */
#include "game/flow/SmoothFollow.h"

#include "engine/core/Scene.h"
#include "engine/path/PathCreator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "game/core/RemoteValues.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

namespace game {

void SmoothFollow::OnCreate() {
    Offset.z = RemoteValues(*this).camera_offset_z();
    // Cached after the remote z is in and before the next line measures a new Offset, so the
    // configured value is what later resets restore.
    cachedOffset = {Offset.x, Offset.y, Offset.z};
    if (Target && InitializeOffsetOnStart) Offset = Target->Position() - GetTransform().Position();
    cachedRot = GetTransform().LocalEulerAngles();
}

void SmoothFollow::SetTarget(engine::Transform* target) {
    Target = target;
    if (!Target) return;
    // Measuring the offset here makes the next line leave the camera where it stands. The cached
    // offset then takes effect in LateUpdate, at once rather than eased, because follow is false.
    if (InitializeOffsetOnStart) Offset = Target->Position() - GetTransform().Position();
    GetTransform().SetPosition(Target->Position() - Offset);
    Offset = cachedOffset;
    GetTransform().SetLocalEulerAngles(cachedRot);
    FollowX = false;
    follow = false;
}

void SmoothFollow::LateUpdate() {
    if (!Target) return;
    engine::Transform& camera = GetTransform();
    // Subtracting means a negative y lifts the camera: for a target at (0, 0, 10) and an Offset of
    // (0, -6, 7.57) it is (0, 6, 2.43).
    glm::vec3 wanted = Target->Position() - Offset;
    const float dt = GetScene().GetClock().DeltaTime();

    LevelManager* levels = LevelManager::Instance;
    PlayerController* player = levels ? levels->currentPlayer() : nullptr;
    engine::PathCreator* road = levels ? levels->RoadPath() : nullptr;
    PlayerMovement* movement = player ? player->PlayerMovement : nullptr;
    if (GameManager::IsGameRunning && LevelManager::isPath && road && movement) {
        // Stays set after the run ends, so the camera goes on following sideways until SetTarget
        // clears it.
        FollowX = true;
        const engine::VertexPath& path = road->Path();
        const float travelled = movement->distanceTravelled;
        const glm::vec3 point = path.GetPointAtDistance(travelled - Offset.z, movement->endOfPathInstruction);
        camera.SetPosition(
            glm::mix(camera.Position(), glm::vec3(point.x, point.y - Offset.y, point.z), 6.0f * dt));
        // Aimed after the move, so the view direction is taken from the new position.
        camera.LookAt(path.GetPointAtDistance(travelled + kLookAhead, movement->endOfPathInstruction),
                      {0, 1, 0});
        return;
    }
    if (!FollowX) wanted.x = camera.Position().x;
    if (!update) return;
    // With follow set, the camera covers a share of the gap each frame: at Speed 4 and 60 frames a
    // second, about a fifteenth.
    camera.SetPosition(follow ? glm::mix(camera.Position(), wanted, Speed * dt) : wanted);
}

void SmoothFollow::TweenOffset(glm::vec3 end, float duration) {
    engine::TweenValue<glm::vec3>(
        GetScene().Tweens(), [this] { return Offset; }, [this](const glm::vec3& v) { Offset = v; }, end,
        duration)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(this, Token());
}

void SmoothFollow::RotateTo(glm::vec3 eulerDegrees, float duration) {
    engine::Rotate(GetTransform(), eulerDegrees, duration);
}

void SmoothFollow::SetLevelEndOffset() {
    follow = true;
    Offset.y = -5.0f;
}

void SmoothFollow::SetLevelEndLadderState() {
    RotateTo({35.0f, 0.0f, GetTransform().LocalEulerAngles().z}, 1.0f);
    // The end is relative to the current Offset: from (0, -6, 7.57) it becomes (0, -10, 11.57),
    // four higher and four further back.
    TweenOffset({Offset.x, Offset.y - 4.0f, Offset.z + 4.0f}, 1.0f);
}

void SmoothFollow::SetLevelEndBoxState() {
    const glm::vec3 angles = GetTransform().LocalEulerAngles();
    RotateTo({30.0f, angles.y, angles.z}, 1.0f);
    TweenOffset({Offset.x, Offset.y + 1.0f, Offset.z - 6.0f}, 1.0f);
}

void SmoothFollow::SetMinigameState() {
    // On a running road level LateUpdate aims the camera itself, so these shifts are left to
    // levels without a path.
    if (LevelManager::isPath) return;
    FollowX = true;
    TweenOffset({Offset.x + 1.2f, Offset.y, Offset.z - 2.1f}, 1.0f);
    const glm::vec3 angles = GetTransform().LocalEulerAngles();
    RotateTo({angles.x, 6.0f, angles.z}, 1.0f);
}

void SmoothFollow::SetMinigame3State() {
    if (LevelManager::isPath) return;
    FollowX = true;
    TweenOffset({Offset.x - 1.2f, Offset.y, Offset.z - 1.8f}, 1.0f);
    const glm::vec3 angles = GetTransform().LocalEulerAngles();
    RotateTo({angles.x, -8.0f, angles.z}, 1.0f);
}

// The ends are the cached values rather than relative shifts, so this returns to the same pose
// from whichever state came before.
void SmoothFollow::SetDefaultState() {
    if (LevelManager::isPath) return;
    RotateTo(cachedRot, 0.5f);
    TweenOffset(cachedOffset, 0.5f);
}

}  // namespace game
