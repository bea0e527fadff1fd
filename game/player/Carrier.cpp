/*
 * Keeps a column of cube transforms and a parallel list of their resting heights, which grow and
 * shrink together at the top. The pulse runs as a sequence across frames while the stack may
 * change under it, so it works from indices and not from stored cubes. Outside path mode, fixed
 * updates make the upper cubes trail the carrier's own displacement. Cubes come from LevelManager,
 * and taking one off only deactivates it.
 */
#include "game/player/Carrier.h"

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>

namespace game {

void Carrier::OnCreate() {
    mLastFramePosition = GetTransform().Position();
    if (CubesParent) CubesParentInitialPos = CubesParent->LocalPosition();
}

void Carrier::AddCube() {
    if (static_cast<int>(CurrentCubes.size()) >= kMaxCubes || !CubesParent || !LevelManager::Instance) return;
    engine::Transform* cube = LevelManager::Instance->GetPrefabInstanceWithID(kCubeTemplateId);
    if (!cube) return;
    cube->SetParent(CubesParent, false);
    // Heights start one spacing above the parent: the first cube rests at 0.044, the second at
    // 0.088. The list of heights must gain an entry with each cube, because Sway reads it by cube
    // index.
    const float height = static_cast<float>(CurrentCubes.size() + 1) * kCubeSpacing;
    cube->SetLocalPosition({0.0f, height, 0.0f});
    const engine::Transform& top = CurrentCubes.empty() ? *cube : *CurrentCubes.back();
    cube->SetLocalRotation(top.LocalRotation());
    CurrentCubesDefaultPositions.push_back(height);
    CurrentCubes.push_back(cube);
}

void Carrier::DeleteLastCube() {
    if (CurrentCubes.empty()) return;
    CurrentCubes.back()->Object().SetActive(false);
    CurrentCubes.pop_back();
    CurrentCubesDefaultPositions.pop_back();
}

void Carrier::AddAnimation() {
    StartSequence(PulseWave());
}

engine::Sequence Carrier::PulseWave() {
    for (int i = 0;; ++i) {
        // Reread after each wait, since cubes can be taken off while the wave is suspended; an
        // index past the new top ends it.
        const int n = static_cast<int>(CurrentCubes.size());
        if (i >= n) co_return;
        engine::Transform& cube = *CurrentCubes[static_cast<std::size_t>(i)];
        if (cube.ChildCount() > 0) StartSequence(Pulse(cube.GetChild(0)));
        const float spread = static_cast<float>(std::clamp(n, 1, kLastPulsedIndex));
        // With 50 cubes and the default curve, the wait after cube 25 is 50 / 90000 * 0.5, about
        // 0.0003 s.
        const float wait = static_cast<float>(n) / 90000.0f * Curve(static_cast<float>(i) / spread);
        co_await engine::WaitSeconds(wait);
        if (i + 1 >= static_cast<int>(CurrentCubes.size()) || i >= kLastPulsedIndex) co_return;
    }
}

engine::Sequence Carrier::Pulse(engine::Transform& cube) {
    // The cube's object can go away during the wait, so the handle is tested before the shrinking
    // tween touches it.
    engine::Handle<engine::SceneObject> alive(&cube.Object());
    engine::Scale(cube, 2.0f, PulseLegDuration(static_cast<int>(CurrentCubes.size())));
    co_await engine::WaitSeconds(PulseLegDuration(static_cast<int>(CurrentCubes.size())));
    if (!alive) co_return;
    engine::Scale(cube, defScale, PulseLegDuration(static_cast<int>(CurrentCubes.size())));
}

void Carrier::SetMaterials(const std::shared_ptr<engine::Material>& material) {
    for (engine::Transform* cube : CurrentCubes) {
        if (auto* renderer = cube->Object().GetComponentInChildren<engine::MeshRenderer>(true)) {
            renderer->material = material;
        }
    }
}

void Carrier::Reset() {
    for (engine::Transform* cube : CurrentCubes) cube->Object().SetActive(false);
    CurrentCubes.clear();
    CurrentCubesDefaultPositions.clear();
    isMoving = true;
}

game::PlayerMovement* Carrier::Movement() {
    // Looked up on first need and then kept; while there is no current player it stays null and
    // the next call tries again.
    if (!pm && LevelManager::Instance) {
        if (PlayerController* player = LevelManager::Instance->currentPlayer()) pm = player->PlayerMovement;
    }
    return pm;
}

void Carrier::FixedUpdate() {
    if (isMoving && !LevelManager::isPath) Sway(GetScene().GetClock().DeltaTime());
}

void Carrier::Sway(float step) {
    const glm::vec3 position = GetTransform().Position();
    // Points against the motion, which makes the cubes lag behind.
    const glm::vec3 d = mLastFramePosition - position;
    const game::PlayerMovement* movement = Movement();
    const int n = static_cast<int>(CurrentCubes.size());
    for (int i = MoveAfterCount; i < n; ++i) {
        engine::Transform& cube = *CurrentCubes[static_cast<std::size_t>(i)];
        const float power =
            std::clamp(static_cast<float>(i - MoveAfterCount) / PowerDivider, MinPower, MaxPower);
        // With 30 cubes and the default settings, cube 20 gets power 10 / 10 = 1 and weight 10 /
        // 20 = 0.5. Cube 10 gets 0 for both, so its step is 0. Inside the loop n exceeds
        // MoveAfterCount, so the divisor is not 0.
        const float weight =
            Curve(static_cast<float>(i - MoveAfterCount) / static_cast<float>(n - MoveAfterCount));
        const glm::vec3 current = cube.LocalPosition();
        // Stretched upwards while in the air. Back on the ground the cubes settle to their resting
        // heights for as long as it takes: the jump's window is shorter than the time they rose.
        const bool inTheAir = movement && movement->isJumpable && movement->IsJumping;
        const float y =
            inTheAir ? 7.0f * current.y : CurrentCubesDefaultPositions[static_cast<std::size_t>(i)];
        const glm::vec3 target{d.x * power * weight, y, 0.0f};
        const float maxStep = power * weight * CurveMoveSpeed * step;
        const glm::vec3 toTarget = target - current;
        const float distance = glm::length(toTarget);
        cube.SetLocalPosition(
            distance <= maxStep || distance == 0.0f ? target : current + toTarget / distance * maxStep);
    }
    mLastFramePosition = position;
}

}  // namespace game
