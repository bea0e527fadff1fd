/*
 * Runs the player group: it caches the starting placement, hands setup, reset and level events on
 * to the characters and the components beside it, and advances the movement. OnCreate has to come
 * before the first reset, because ResetBehaviour puts back the floor rotation and character
 * positions cached there. Initialize then fits the group to a level's path. At the finish line,
 * one of two methods levels the floor and hides the rings, depending on the kind of ending.
 */
#include "game/player/PlayerController.h"

#include "game/levelend/MoneyLabel.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/path/PathCreator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/RemoteValues.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CoupleLine.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"

namespace game {

void PlayerController::OnCreate() {
    if (floor) floorCachedRotation = floor->LocalEulerAngles();
    // Kept in the order of the characters list, because ResetBehaviour matches the two by index.
    for (Character* character : characters)
        charsCachedPositions.push_back(character->GetTransform().LocalPosition());

    PlayerMovement = Object().GetComponent<game::PlayerMovement>();
    PlayerTrigger = Object().GetComponent<game::PlayerTrigger>();
    PlayerStats = Object().GetComponent<game::PlayerStats>();
    PlayerVisuals = Object().GetComponent<game::PlayerVisuals>();
    if (PlayerStats) PlayerStats->Initialize(*this);
    if (PlayerVisuals) PlayerVisuals->Initialize(*this);
    const RemoteValues remote(*this);
    if (PlayerMovement) {
        PlayerMovement->Initialize(*this);
        PlayerMovement->coupleInput = remote.couple_input_active();
        // Both get the same value: Speed is what a stumble changes, and cachedSpeed is what it
        // climbs back to.
        PlayerMovement->Speed = PlayerMovement->cachedSpeed = remote.player_speed();
    }
    OpenCloseRings(remote.rings_active());
    if (lr) lrPathCachedPos = lr->GetTransform().LocalPosition();
    if (rings[0]) out0PathCachePos = rings[0]->GetTransform().LocalPosition();
    if (rings[1]) out1PathCachePos = rings[1]->GetTransform().LocalPosition();
}

void PlayerController::OnEnable() {
    if (GameManager::Instance) {
        m_levelEnded = GameManager::Instance->OnLevelEnded.Add([this](GameResult r) { OnLevelEnded(r); });
    }
    ResetBehaviour();
}

void PlayerController::OnDisable() {
    m_levelEnded.Reset();
}

void PlayerController::Update() {
    // After GameOver the movement stands still until ResetBehaviour clears IsInstanceOver, even if
    // the game is still running.
    if (!IsInstanceOver && GameManager::IsGameRunning && PlayerMovement) PlayerMovement->UpdateMovement();
}

void PlayerController::ResetBehaviour() {
    IsInstanceOver = false;
    if (PlayerMovement) PlayerMovement->ResetBehaviour();
    if (PlayerStats) PlayerStats->ResetBehaviour();
    for (Character* character : characters) character->Reset();
    if (floor) floor->SetLocalEulerAngles(floorCachedRotation);
    // Runs after each character's Reset, so the cached positions have the last word. The double
    // bound covers a list that has grown since OnCreate: characters past the cached ones keep
    // their place.
    for (std::size_t i = 0; i < characters.size() && i < charsCachedPositions.size(); ++i) {
        characters[i]->GetTransform().SetLocalPosition(charsCachedPositions[i]);
    }
    OpenCloseRings(true);
    if (levelendMoneyCanvas && levelendMoneyCanvas->panel) levelendMoneyCanvas->panel->SetActive(false);
    // Comes last, when the characters are back in their places.
    if (PlayerMovement && PlayerMovement->coupleInput) PlayerMovement->AlignLineRenderer();
}

void PlayerController::Initialize(engine::PathCreator* path) {
    roadPath = path;
    for (Character* character : characters) character->Initialize(*this);
    const bool road = LevelManager::isPath;
    // On a path level the line and rings take their cached offsets; otherwise they sit at the
    // group's local origin.
    if (lr) lr->GetTransform().SetLocalPosition(road ? lrPathCachedPos : glm::vec3(0.0f));
    if (rings[0]) rings[0]->GetTransform().SetLocalPosition(road ? out0PathCachePos : glm::vec3(0.0f));
    if (rings[1]) rings[1]->GetTransform().SetLocalPosition(road ? out1PathCachePos : glm::vec3(0.0f));
    levelEndCompletedXPosition = 0.0f;
    if (roadPath && roadPath->HasPath()) {
        const engine::VertexPath& vertices = roadPath->Path();
        // Stop holds a distance equal to the full length at the path's last point instead of
        // wrapping to the start. A path ending at x = 3 gives 3; with no path the value stays 0.
        levelEndCompletedXPosition =
            vertices.GetPointAtDistance(vertices.Length(), engine::EndOfPathInstruction::Stop).x;
    }
}

// The result is not passed on; each character decides for itself how to end.
void PlayerController::OnLevelEnded(GameResult) {
    for (Character* character : characters) character->OnLevelEnded();
}

void PlayerController::UpdateCharacters() {
    for (Character* character : characters) character->SetVisuals();
}

void PlayerController::PlaySpawnEffect() {
    for (Character* character : characters) {
        if (character->spawnEffect) character->spawnEffect->Play(true);
    }
}

// Stops the group and idles the characters, while the ladder ending leaves the movement flags
// alone and sends each character to its finish position.
void PlayerController::OnFinishLineReachedLevelEndNormal() {
    if (PlayerMovement) PlayerMovement->IsMoving = PlayerMovement->IsMovingForward = false;
    // Eases the floor back over half a second, where ResetBehaviour snaps it.
    if (floor) engine::Rotate(*floor, floorCachedRotation, 0.5f);
    for (Character* character : characters) {
        if (character->animationController) character->animationController->PlayIdle();
    }
    OpenCloseRings(false);
    if (!characters.empty() && CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
        // The camera now follows the first character, the beauty by kBeautyIndex.
        CameraManager::Instance->SmoothFollow->Target = &characters[0]->GetTransform();
    }
}

void PlayerController::OnFinishLineReachedLevelEndLadder() {
    if (floor) engine::Rotate(*floor, floorCachedRotation, 0.5f);
    for (Character* character : characters) character->MoveToDefaultX();
    OpenCloseRings(false);
}

void PlayerController::OpenCloseRings(bool open) {
    for (engine::SceneObject* ring : rings) {
        if (ring) ring->SetActive(open);
    }
}

void PlayerController::GameOver() {
    // Set before the LevelManager is told, so the group already counts as over while it reacts.
    IsInstanceOver = true;
    if (LevelManager::Instance) LevelManager::Instance->PlayerOver(IsMainPlayer);
}

// Sums what the characters hold now, so money lost on the way is not counted: 300 and 150 give
// 450.
int PlayerController::GetTotalCollectedMoneyInLevel() const {
    int total = 0;
    for (const Character* character : characters) total += character->money;
    return total;
}

}  // namespace game
