/*
 * Builds the ladder, prepares it for each level and decides how the finish ends. The steps are
 * created once in Start from the data read in OnCreate, while OnLevelCreated resets the keys, the
 * stops and the prize box. There are two ways to the win: ChekPlayerStopped, once each character
 * has stopped below the top, or OnPlayersReachedBoxEnd, which opens the box first if both keys
 * were collected. Key events arrive through the static KeyColected event, which the ladder listens
 * to while enabled.
 */
#include "game/levelend/LevelEndLadder.h"

#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/ads/AdvertisementManager.h"
#include "game/collectables/PlatformBase.h"
#include "game/collectables/RotateSelf.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/levelend/FinishLadderCube.h"
#include "game/levelend/Key.h"
#include "game/levelend/LevelEndBox.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>

namespace game {

LevelEndLadder* LevelEndLadder::instance = nullptr;
int LevelEndLadder::collectedKeyCount = 0;
int LevelEndLadder::totalMoneyOnLevelEnd = 100;

engine::Event<bool>& LevelEndLadder::KeyColected() {
    // Created on first use, so a subscriber can't meet it before it is constructed.
    static engine::Event<bool> event;
    return event;
}

void LevelEndLadder::OnCreate() {
    instance = this;
    collectedKeyCount = 0;
    totalMoneyOnLevelEnd = 100;
    ladderCubeDatas = LadderValuesOrDefault(RemoteValues(*this).level_end_ladder_values());
}

void LevelEndLadder::OnDestroy() {
    // Cleared just by the ladder it points to, so destroying an older one doesn't drop a newer
    // one.
    if (instance == this) instance = nullptr;
}

void LevelEndLadder::Start() {
    CreateCubes();
}

void LevelEndLadder::CreateCubes() {
    if (!LevelManager::Instance) return;
    for (std::size_t i = 0; i < ladderCubeDatas.size(); ++i) {
        engine::Transform* instanceTransform =
            LevelManager::Instance->GetPrefabInstanceWithID(kCubeTemplateId);
        FinishLadderCube* cube =
            instanceTransform ? instanceTransform->Object().GetComponent<FinishLadderCube>() : nullptr;
        if (!cube) return;
        const float step = static_cast<float>(i);
        instanceTransform->SetParent(&GetTransform(), false);
        // Each step is 0.25 higher and one `cubeZScale` further on: step 2 sits at height 0.5 and
        // depth 1 + 2 * cubeZScale.
        instanceTransform->SetLocalPosition({0.0f, 0.25f * step, 1.0f + cubeZScale * step});
        instanceTransform->SetLocalEulerAngles(glm::vec3(0.0f));
        const glm::vec4 colour =
            cubeColors.empty() ? glm::vec4(1.0f) : cubeColors[std::min(i, cubeColors.size() - 1)];
        cube->Set(ladderCubeDatas[i].multiplier, ladderCubeDatas[i].money, colour, static_cast<int>(i), this);
        cubes.push_back(cube);
    }
    if (circle && !cubes.empty()) {
        // The circle moves to the height of the last step and forward by three step lengths more
        // than the ladder has steps: 13 lengths for 10 steps.
        const glm::vec3 at = circle->Position();
        circle->SetPosition({at.x, cubes.back()->GetTransform().Position().y,
                             at.z + cubeZScale * static_cast<float>(cubes.size() + 3)});
    }
}

void LevelEndLadder::OnEnable() {
    Finish::OnEnable();
    m_keyCollected = KeyColected().Add([this](bool isLeft) { OnKeyCollected(isLeft); });
}

void LevelEndLadder::OnDisable() {
    Finish::OnDisable();
    m_keyCollected.Reset();
}

void LevelEndLadder::PlaceKey(Key* key, engine::Transform* base) {
    if (!key) return;
    // A key may still be flying to its hole from the last level. Its tween is stopped first, as it
    // would pull the key away from the place set below.
    GetScene().Tweens().KillTarget(&key->GetTransform());
    key->Reset();
    key->Object().SetActive(true);
    engine::Transform* holder =
        GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0) : &GetTransform();
    // Brings the key back from the door it may have been attached to. The base then gives its
    // position and rotation; without a base it stays where it is.
    key->GetTransform().SetParent(holder, true);
    if (base) {
        key->GetTransform().SetPosition(base->Position());
        key->GetTransform().SetRotation(base->Rotation());
    }
}

void LevelEndLadder::OnLevelCreated() {
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow)
        CameraManager::Instance->SmoothFollow->follow = false;
    // From the index, not a walk of the scene: a walk meets every pooled object, thousands of them.
    currentPlatforms.clear();
    GetScene().Index<PlatformBase>().ForEach([&](PlatformBase& platform) {
        if (platform.Object().ActiveInHierarchy()) currentPlatforms.push_back(&platform);
    });
    // The index isn't relied on for order, so the list is sorted by hierarchy after it is filled.
    engine::SortInHierarchyOrder(currentPlatforms);
    const float ladderZ = GetTransform().Position().z;
    for (PlatformBase* platform : currentPlatforms) {
        // Switches off platforms more than 10 units past the ladder's start: with the ladder at z
        // 100, one at 111 goes and one at 110 stays.
        if (platform->GetTransform().Position().z - 10.0f > ladderZ) platform->Object().SetActive(false);
    }
    collectedKeyCount = 0;
    reached = false;
    m_stops.clear();
    PlaceKey(leftKey, keyBaseLeftPoint);
    PlaceKey(rightKey, keyBaseRightPoint);
    // The remote flag picks one of the two boxes. The other is hidden, and just the chosen one is
    // reset.
    levelEndBox = levelEndBoxes[RemoteValues(*this).level_end_box_2() ? 1 : 0];
    for (LevelEndBox* box : levelEndBoxes) {
        if (box && box != levelEndBox) box->Object().SetActive(false);
    }
    if (levelEndBox) {
        levelEndBox->Object().SetActive(true);
        levelEndBox->Reset();
    }
    totalMoneyOnLevelEnd = 100;
}

void LevelEndLadder::OnFinishLineReached() {
    if (!player) return;
    for (Character* character : player->characters) {
        // The size of the stack on arrival is noted here, before the ladder finish begins.
        character->carrierCubeCount =
            character->carrier ? static_cast<int>(character->carrier->CurrentCubes.size()) : 0;
    }
    if (GameManager::Instance) GameManager::Instance->PlayConfesti();
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
        CameraManager::Instance->SmoothFollow->SetLevelEndLadderState();
    }
    if (player->PlayerMovement) player->PlayerMovement->IsRotating = false;
    player->OnFinishLineReachedLevelEndLadder();
}

void LevelEndLadder::RecordStop(const Character& character, int cube, bool top) {
    // The first stop of a character in a level is the one that counts; later calls change nothing.
    if (HasStopped(character)) return;
    m_stops.push_back({&character, character.Object().Name(), cube, top});
}

bool LevelEndLadder::HasStopped(const Character& character) const {
    return std::any_of(m_stops.begin(), m_stops.end(),
                       [&character](const Stop& s) { return s.character == &character; });
}

bool LevelEndLadder::IsBothPlayerStopped() const {
    // The empty case is refused explicitly, since all_of would be true for no characters.
    if (!player || player->characters.empty()) return false;
    return std::all_of(player->characters.begin(), player->characters.end(), [this](const Character* c) {
        const auto stop =
            std::find_if(m_stops.begin(), m_stops.end(), [c](const Stop& s) { return s.character == c; });
        // A stop at the top doesn't count here. With one character on step 4 and the other at the
        // top this is false, and the win is left to OnPlayersReachedBoxEnd.
        return c->stoppedOnLevelEnd && stop != m_stops.end() && !stop->top;
    });
}

void LevelEndLadder::ChekPlayerStopped() {
    if (!IsBothPlayerStopped()) return;
    if (player && player->PlayerMovement) player->PlayerMovement->IsMoving = false;
    Win();
}

void LevelEndLadder::Win() {
    if (GameManager::Instance) GameManager::Instance->GameOver(GameResult::Win);
    if (AdvertisementManager::Instance) AdvertisementManager::Instance->ShowInter(ADType::AfterBoxOpened);
}

void LevelEndLadder::OnPlayersReachedBoxEnd() {
    // Makes repeated arrivals harmless, so the box opens or the level is won once per level by
    // this path.
    if (reached) return;
    reached = true;
    if (collectedKeyCount > 1 && levelEndBox) {
        levelEndBox->OpenDoors(*this);
    } else {
        Win();
    }
}

bool LevelEndLadder::BoxOpened() const {
    return levelEndBox && levelEndBox->opened;
}

void LevelEndLadder::OnKeyCollected(bool isLeft) {
    Key* key = isLeft ? leftKey : rightKey;
    // A key already collected is ignored, so the count can't pass 2 in a level and
    // OnPlayersReachedBoxEnd can read "more than 1" as both keys.
    if (!key || key->triggered) return;
    key->triggered = true;
    collectedKeyCount += 1;
    if (key->rotateSelf) key->rotateSelf->SetEnabled(false);
    // Key::Reset turns the collider and the spin back on for the next level.
    if (key->col) key->col->SetEnabled(false);
    if (levelEndBox) {
        engine::Transform* hole = isLeft ? levelEndBox->leftKeyPoint : levelEndBox->rightKeyPoint;
        engine::Transform* door = isLeft ? levelEndBox->leftDoor : levelEndBox->rightDoor;
        if (hole) {
            engine::Handle<Key> held(key);
            // The key joins the door when its flight ends, so that it swings along when the box
            // opens. The handle covers a key destroyed on the way.
            engine::Move(key->GetTransform(), hole->Position(), 0.75f).OnComplete([held, door] {
                if (Key* k = held.Get(); k && door) k->GetTransform().SetParent(door, true);
            });
        }
    }
    engine::Rotate(key->GetTransform(), keyrot, 0.4f);
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayActionMaded();
}

}  // namespace game
