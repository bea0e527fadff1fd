#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/time/Sequence.h"
#include "game/core/GamePrefabData.h"
#include "game/core/level/LevelData.h"
#include "game/flow/RecordTargets.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PathCreator;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CivilCollectable;
class PlayerController;

// Which level is played, building it from its asset and tearing it down, and
// the player's progress between runs.
class LevelManager : public engine::Component {
  public:
    static LevelManager* Instance;
    static constexpr const char* LEVEL_PREFS = "Level";
    // Far past any player's progress; a stored level beyond it (or below 0) is read as this bound,
    // so the level arithmetic never overflows.
    static constexpr int kMaxRawIndex = 10'000'000;
    static std::string level_remote_default;
    // True while the current level has a road to follow.
    static bool isPath;

    std::vector<std::shared_ptr<Level>> Levels;
    std::vector<std::shared_ptr<const ColorPalette>> Palettes;
    int RepeatLastLevel = 10;
    std::shared_ptr<Level> LastCreatedLevel;
    engine::Text* LevelText = nullptr;
    engine::Transform* LevelParent = nullptr;
    engine::Transform* PoolParent = nullptr;
    GamePrefabData GamePrefabDatas;
    std::vector<engine::Transform*> CurrentObjects;
    std::vector<PlayerController*> CurrentPlayers;
    std::shared_ptr<const engine::ObjectTemplate> roadPathTemplate;

    int CurrentLevelRawIndex() const;
    void SetCurrentLevelRawIndex(int value);
    int CurrentLevel() const { return CurrentLevelRawIndex() + 1; }
    PlayerController* currentPlayer() const;

    std::string GetLevelIDs() const;
    void CreateLevelIDs(const std::string& levelIndexes);
    const std::vector<int>& LevelIDs() const { return m_levelIDs; }
    int GetCurrentLevelID() const;
    std::shared_ptr<Level> GetLevel() const { return GetLevel(GetCurrentLevelID()); }
    std::shared_ptr<Level> GetLevel(int levelID) const;

    void CreateLevel();
    void CreateLevel(int levelID);
    void CreateLevel(const std::shared_ptr<Level>& level);
    void SetLevel(const std::shared_ptr<Level>& current, bool randomPalette);
    void ClearLevel();
    void Restart();
    // Winning the fifth level asks for a rating.
    static constexpr int kRateUsRawIndex = 4;
    void EndGame();
    void PlayerOver(bool mainPlayer);
    engine::Transform* GetPrefabInstanceWithID(int prefabId);
    void CheckForCivilCollectables();
    engine::PathCreator* RoadPath() const { return m_roadPath.Get(); }
    bool IsRestartable() const { return mGameIsRestartable; }

    // Why the level cannot be played (no level at all, no player in it); empty while it can.
    const std::string& LevelFault() const { return m_levelFault; }
    // Raised once per fault with its text, for the screen that shows it.
    engine::Event<const std::string&> OnLevelFault;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int GetLevelIndex() const;
    engine::Sequence RoadMeshRefresh();
    void ApplyRecord(const CapturedData& record);
    void ReportFault(std::string text);

    std::vector<int> m_levelIDs;
    int _recoveryLevelId = 2;
    bool mGameIsRestartable = true;
    engine::Handle<engine::PathCreator> m_roadPath;
    RecordTargetFinder m_recordTargets;
    std::vector<CivilCollectable*> civilCollectables;
    std::vector<CivilCollectable*> onlyNotOwneds;
    std::string m_levelFault;
};

}  // namespace game
