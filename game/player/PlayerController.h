#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

namespace engine {
struct Material;
class PathCreator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Character;
class CoupleLine;
class LevelEndMoneyCanvas;
class PlayerMovement;
class PlayerStats;
class PlayerTrigger;
class PlayerVisuals;

// The player group: the couple on its floor with two rings and the line between
// them, its movement, trigger and counters. Reset each time a level takes it.
class PlayerController : public engine::Component {
  public:
    game::PlayerMovement* PlayerMovement = nullptr;
    game::PlayerTrigger* PlayerTrigger = nullptr;
    game::PlayerStats* PlayerStats = nullptr;
    game::PlayerVisuals* PlayerVisuals = nullptr;
    bool IsInstanceOver = false;
    bool IsMainPlayer = true;
    // Index 0 is the beauty, index 1 the thief.
    std::vector<Character*> characters;
    engine::Transform* floor = nullptr;
    // The group's money label at the tower finish; hidden at every reset.
    LevelEndMoneyCanvas* levelendMoneyCanvas = nullptr;
    std::array<engine::SceneObject*, 2> rings{};
    CoupleLine* lr = nullptr;
    engine::PathCreator* roadPath = nullptr;
    // World x of the road's end point; the characters line up around it at a ladder finish.
    float levelEndCompletedXPosition = 0.0f;
    std::shared_ptr<engine::Material> moneyMaterial;
    std::shared_ptr<engine::Material> moneyFadeMaterial;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ResetBehaviour();
    // Puts the group on the level's road (null: no road).
    void Initialize(engine::PathCreator* path);
    void OnLevelEnded(GameResult result);
    void UpdateCharacters();
    void PlaySpawnEffect();
    void OnFinishLineReachedLevelEndNormal();
    void OnFinishLineReachedLevelEndLadder();
    void OpenCloseRings(bool open);
    void GameOver();
    int GetTotalCollectedMoneyInLevel() const;

  private:
    glm::vec3 floorCachedRotation{0.0f};
    std::vector<glm::vec3> charsCachedPositions;
    glm::vec3 lrPathCachedPos{0.0f};
    glm::vec3 out0PathCachePos{0.0f};
    glm::vec3 out1PathCachePos{0.0f};
    engine::Subscription m_levelEnded;
};

}  // namespace game
