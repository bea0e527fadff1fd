/*
 * Turns the stored progress number into a playable level built from pooled objects. The number is
 * clamped, mapped to a position in the parsed order, then to a level ID and its Level, whose
 * records SetLevel places one after another. OnCreate has to run first, since it parses the order
 * and sets up the pools the rest draws on. ClearLevel has to come before SetLevel, which only
 * appends to CurrentObjects. A level that cannot be played ends in ReportFault.
 */
#include "game/flow/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/path/PathCreator.h"
#include "engine/path/RoadMeshCreator.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/ads/InAppReviewController.h"
#include "game/collectables/CivilCollectable.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/InputManager.h"
#include "game/core/LevelOrder.h"
#include "game/core/RemoteValues.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/device/TutorialManager.h"
#include "game/economy/OwnedCivils.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/player/PlayerController.h"
#include "game/screens/MainStateMachine.h"

#include <algorithm>
#include <limits>

namespace game {

LevelManager* LevelManager::Instance = nullptr;
// Used twice: GetLevelIDs hands it to RemoteValues, and CreateLevelIDs falls back to it when
// another order does not parse. It must therefore parse itself.
std::string LevelManager::level_remote_default = LevelOrder::kBuiltInOrder;
bool LevelManager::isPath = false;

int LevelManager::CurrentLevelRawIndex() const {
    // The bounds apply on reading only; the setter stores what it is given. A stored -3 reads as
    // 0, and 12,000,000 reads as 10,000,000.
    return std::clamp(GetScene().GetServices().Prefs().GetInt(LEVEL_PREFS, 0), 0, kMaxRawIndex);
}

void LevelManager::SetCurrentLevelRawIndex(int value) {
    GetScene().GetServices().Prefs().SetInt(LEVEL_PREFS, value);
}

// Gives the first player placed, which need not be the one flagged IsMainPlayer.
PlayerController* LevelManager::currentPlayer() const {
    return CurrentPlayers.empty() ? nullptr : CurrentPlayers.front();
}

std::string LevelManager::GetLevelIDs() const {
    return RemoteValues(*this).level_IDs(level_remote_default);
}

void LevelManager::CreateLevelIDs(const std::string& levelIndexes) {
    if (auto parsed = LevelOrder::Parse(levelIndexes)) {
        m_levelIDs = std::move(*parsed);
        return;
    }
    engine::Log::Error("Level order '{}' does not parse; the built-in order is used", levelIndexes);
    m_levelIDs = *LevelOrder::Parse(level_remote_default);
}

int LevelManager::GetLevelIndex() const {
    // The order's own length: bounding it by the number of level assets would leave the order's
    // later positions unplayed whenever the order names a level more than once.
    const int count = static_cast<int>(m_levelIDs.size());
    return LevelOrder::IndexFor(CurrentLevelRawIndex(), count, RepeatLastLevel);
}

int LevelManager::GetCurrentLevelID() const {
    const int index = GetLevelIndex();
    if (index < 0 || index >= static_cast<int>(m_levelIDs.size())) {
        engine::Log::Error("Level: Out Of Index");
        return -1;
    }
    const int id = m_levelIDs[static_cast<std::size_t>(index)];
    // The order may name a level that has no asset; the position itself then serves as the ID.
    // With the order 7, 3 at position 1 and no level 3, the result is 1.
    const bool known =
        std::any_of(Levels.begin(), Levels.end(), [id](const auto& l) { return l->LevelID == id; });
    return known ? id : index;
}

// An unknown ID, including the -1 of GetCurrentLevelID, leads to the recovery level. Null comes
// back only when that one is absent too, and CreateLevel reports it.
std::shared_ptr<Level> LevelManager::GetLevel(int levelID) const {
    for (const auto& level : Levels) {
        if (level->LevelID == levelID) return level;
    }
    engine::Log::Error("levelId value is not in the list.");
    for (const auto& level : Levels) {
        if (level->LevelID == _recoveryLevelId) return level;
    }
    return nullptr;
}

void LevelManager::CreateLevel() {
    CreateLevel(GetCurrentLevelID());
}

void LevelManager::CreateLevel(int levelID) {
    CreateLevel(GetLevel(levelID));
}

void LevelManager::CreateLevel(const std::shared_ptr<Level>& level) {
    ClearLevel();
    if (level) {
        SetLevel(level, true);
    } else {
        ReportFault(Levels.empty()
                        ? "No level to play: the game found no level files"
                        : "No level to play: neither the level in turn nor the recovery level exists");
    }
}

// The text is stored before the event is raised, so a handler that reads LevelFault() sees the
// same fault.
void LevelManager::ReportFault(std::string text) {
    m_levelFault = std::move(text);
    engine::Log::Error("{}", m_levelFault);
    OnLevelFault.Raise(m_levelFault);
}

void LevelManager::OnCreate() {
    Instance = this;
    isPath = false;
    const int stored = GetScene().GetServices().Prefs().GetInt(LEVEL_PREFS, 0);
    // The getter clamps, so a difference from the raw value means the stored number was out of
    // bounds.
    if (stored != CurrentLevelRawIndex())
        engine::Log::Error("Stored \"{}\" {} is out of range; level {} is played", LEVEL_PREFS, stored,
                           CurrentLevelRawIndex() + 1);
    CreateLevelIDs(GetLevelIDs());
    GamePrefabDatas.Initialize(GetScene(), PoolParent);
    RepeatLastLevel = RemoteValues(*this).repeat_last_level(RepeatLastLevel);
}

void LevelManager::Start() {
    if (GameManager::Instance && GameManager::Instance->MainStateMachine) {
        GameManager::Instance->MainStateMachine->SetMenuState(MenuStates::StartUI);
    }
}

void LevelManager::OnDestroy() {
    if (engine::PathCreator* road = m_roadPath.Get()) GetScene().Destroy(road->Object());
    // Cleared only while it still points here, so a manager created in the meantime keeps its
    // place.
    if (Instance == this) Instance = nullptr;
}

engine::Transform* LevelManager::GetPrefabInstanceWithID(int prefabId) {
    PrefabData* prefab = GamePrefabDatas.Find(prefabId);
    if (!prefab) {
        engine::Log::Error("Pool Doesnt Include the Prefab ID : {}", prefabId);
        return nullptr;
    }
    return prefab->GetInstance();
}

void LevelManager::SetLevel(const std::shared_ptr<Level>& current, bool randomPalette) {
    civilCollectables.clear();
    onlyNotOwneds.clear();
    // The palette is written into the shared Level itself. Restart passes false and so keeps the
    // colours of the first build.
    if (randomPalette && !Palettes.empty()) {
        const int pick = GetScene().GetRandom().IntExclusive(0, static_cast<int>(Palettes.size()));
        current->ColorPalette = Palettes[static_cast<std::size_t>(pick)];
    }

    if (engine::PathCreator* old = m_roadPath.Get()) GetScene().Destroy(old->Object());
    // Emptied explicitly, so that without a template RoadPath() gives null rather than the road
    // just destroyed.
    m_roadPath = {};
    if (roadPathTemplate) {
        m_roadPath = roadPathTemplate->Instantiate(GetScene()).GetComponent<engine::PathCreator>();
    }
    // A road level needs both path points and a road object; with either missing the level is
    // played as a straight one without a path.
    if (!current->pathPointsData.points.empty() && m_roadPath) {
        isPath = true;
        m_roadPath->SetPoints(current->pathPointsData);
        if (auto* mesh = m_roadPath->Object().GetComponentInChildren<engine::RoadMeshCreator>(true)) {
            mesh->TriggerUpdate();
        }
        StartSequence(RoadMeshRefresh());
    } else {
        isPath = false;
    }

    CurrentPlayers.clear();
    for (const CapturedData& record : current->CapturedDatas) ApplyRecord(record);
    // Runs after all records are applied, because ApplyRecord fills the list of placed civilians
    // it works on.
    CheckForCivilCollectables();

    LastCreatedLevel = current;
    if (LevelText) LevelText->text = std::to_string(CurrentLevelRawIndex() + 1);
    mGameIsRestartable = true;
    InputManager::InputEnabled = true;
    if (GameManager::Instance && GameManager::Instance->TutorialManager) {
        GameManager::Instance->TutorialManager->CheckTutorial(CurrentLevel());
    }
    // Handlers find the objects placed and LastCreatedLevel set, but the main player is not yet
    // initialized and may even be missing.
    if (GameManager::Instance) GameManager::Instance->OnLevelCreated.Raise();
    GameManager::SetState(GameState::Start);

    // Checked last, so a level without a main player is still placed and remembered; only the
    // player and camera setup is left out.
    auto main = std::find_if(CurrentPlayers.begin(), CurrentPlayers.end(),
                             [](PlayerController* p) { return p->IsMainPlayer; });
    if (main == CurrentPlayers.end()) {
        const std::string where = current->sourceFile.empty() ? "" : " (" + current->sourceFile + ")";
        ReportFault(fmt::format("Level {}{} has no player; it cannot be played", current->LevelID, where));
        return;
    }
    m_levelFault.clear();
    (*main)->Initialize(m_roadPath.Get());
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
        CameraManager::Instance->SmoothFollow->SetTarget(&(*main)->GetTransform());
    }
}

// A record whose prefab has no pool is skipped and the rest of the level is still built. Every
// object placed goes into CurrentObjects, which is how ClearLevel finds it again.
void LevelManager::ApplyRecord(const CapturedData& record) {
    engine::Transform* instance = GetPrefabInstanceWithID(record.PrefabID);
    if (!instance) return;
    instance->SetParent(LevelParent, true);
    CurrentObjects.push_back(instance);
    const RecordTargets targets = m_recordTargets.Find(record.PrefabID, instance->Object());
    if (targets.info) DataCaptureMain::SetObjectData(record, *targets.info, targets.captures);
    if (record.PrefabID == 1 && targets.player) CurrentPlayers.push_back(targets.player);
    if (targets.civil) civilCollectables.push_back(targets.civil);
}

// Swaps placed civilians the player does not own for owned ones, pairing the two lists by position
// until the shorter ends. With 5, 8, 9 placed and 8, 2 owned, the candidates are 5 and 9: 8 takes
// the place of 5, and 2 that of 9. SetLevel must have emptied onlyNotOwneds, as this only appends.
void LevelManager::CheckForCivilCollectables() {
    const std::vector<int> owned = OwnedCivils::Read(GetScene().GetServices().Prefs()).ownedCivils;
    if (owned.empty()) return;
    for (CivilCollectable* civil : civilCollectables) {
        if (std::find(owned.begin(), owned.end(), civil->itemId) == owned.end())
            onlyNotOwneds.push_back(civil);
    }
    for (std::size_t k = 0; k < owned.size() && k < onlyNotOwneds.size(); ++k) {
        CivilCollectable* replaced = onlyNotOwneds[k];
        const PrefabData* prefab = nullptr;
        for (const PrefabData& candidate : GamePrefabDatas.PrefabDatas) {
            const auto* civil =
                candidate.Prefab ? candidate.Prefab->Prototype().GetComponent<CivilCollectable>() : nullptr;
            if (civil && civil->itemId == owned[k]) {
                prefab = &candidate;
                break;
            }
        }
        if (!prefab) {
            engine::Log::Warning("Owned civilian {} has no template; the placed civilian stays", owned[k]);
            continue;
        }
        engine::Transform* instance = GetPrefabInstanceWithID(prefab->PrefabID);
        if (!instance) continue;
        engine::Transform& old = replaced->GetTransform();
        instance->SetPosition(old.Position());
        const glm::vec3 oldAngles = old.LocalEulerAngles();
        // The new civilian takes the old one's tilt but keeps its own turn about the vertical
        // axis.
        instance->SetLocalEulerAngles({oldAngles.x, instance->LocalEulerAngles().y, oldAngles.z});
        instance->SetParent(LevelParent, true);
        CurrentObjects.push_back(instance);
        // The replaced one is only hidden; it stays in CurrentObjects and goes back to the pool
        // with the others.
        replaced->Object().SetActive(false);
    }
}

// Objects are hidden and parked under PoolParent, not destroyed. The road and the player list stay
// until the next SetLevel replaces them.
void LevelManager::ClearLevel() {
    for (engine::Transform* t : CurrentObjects) {
        t->Object().SetActive(false);
        t->SetParent(PoolParent, true);
    }
    CurrentObjects.clear();
}

engine::Sequence LevelManager::RoadMeshRefresh() {
    engine::PathCreator* road = m_roadPath.Get();
    auto* creator = road ? road->Object().GetComponentInChildren<engine::RoadMeshCreator>(true) : nullptr;
    if (!creator) co_return;
    // The next SetLevel may destroy the road during the wait, so the mesh is held by a handle and
    // tested again before it is shown.
    engine::Handle<engine::SceneObject> mesh(&creator->Object());
    mesh->SetActive(false);
    co_await engine::NextFixedStep();
    if (mesh) mesh->SetActive(true);
}

void LevelManager::Restart() {
    if (!mGameIsRestartable || !LastCreatedLevel) return;
    GetScene().GetServices().Publisher().CustomEvent(
        "level_restarted", CurrentLevel(), engine::EventParams().Int("levelID", GetCurrentLevelID()));
    ClearLevel();
    SetLevel(LastCreatedLevel, false);
    if (GameManager::Instance) GameManager::Instance->OnLevelStarted.Raise();
    // Must follow SetLevel, which sets the flag to true. Further restarts are then ignored until
    // the delayed action, given 1.0, allows them again.
    mGameIsRestartable = false;
    CoroutineHelper::DelayedAction(
        *this, [this] { mGameIsRestartable = true; }, 1.0f, true);
}

// The rating check uses the index just completed, before it is advanced. At the upper bound
// 10,000,001 is stored but reads back as 10,000,000, so progress stays there.
void LevelManager::EndGame() {
    const int completed = CurrentLevelRawIndex();
    if (completed == kRateUsRawIndex && InAppReviewController::Instance)
        InAppReviewController::Instance->ShowRateUs();
    // Stops at the largest index rather than wrapping to a negative level.
    if (completed < std::numeric_limits<int>::max()) SetCurrentLevelRawIndex(completed + 1);
}

// The run fails when the main player is lost or fewer than two remain. Of three players, losing a
// secondary one leaves two and play goes on; losing the next leaves one and ends it.
void LevelManager::PlayerOver(bool mainPlayer) {
    const auto remaining = std::count_if(CurrentPlayers.begin(), CurrentPlayers.end(),
                                         [](PlayerController* p) { return !p->IsInstanceOver; });
    if ((remaining < 2 || mainPlayer) && GameManager::Instance)
        GameManager::Instance->GameOver(GameResult::Fail);
}

}  // namespace game
