#pragma once

#include "engine/core/Event.h"
#include "game/levelend/Finish.h"
#include "game/levelend/LadderCubeData.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Character;
class FinishLadderCube;
class Key;
class LevelEndBox;
class PlatformBase;

// The ladder finish: a staircase of multiplier cubes that the couple climbs as far
// as each one's money allows, two keys on the way and the prize box at the top.
class LevelEndLadder : public Finish {
  public:
    static constexpr int kCubeTemplateId = 28;
    static constexpr const char* kKeyTag = "LevelEndKey";

    // Where a character's climb ended this level.
    struct Stop {
        const Character* character;
        std::string name;
        int cube;
        bool top;
    };

    static LevelEndLadder* instance;
    static int collectedKeyCount;
    static int totalMoneyOnLevelEnd;
    static engine::Event<bool>& KeyColected();

    engine::Transform* circle = nullptr;
    std::vector<FinishLadderCube*> cubes;
    std::vector<PlatformBase*> currentPlatforms;
    std::vector<LadderCubeData> ladderCubeDatas;
    std::vector<glm::vec4> cubeColors;
    bool bothEnded = false;
    engine::Transform* keyBaseLeftPoint = nullptr;
    engine::Transform* keyBaseRightPoint = nullptr;
    std::array<LevelEndBox*, 2> levelEndBoxes{};
    LevelEndBox* levelEndBox = nullptr;
    Key* leftKey = nullptr;
    Key* rightKey = nullptr;
    glm::vec3 keyrot{0.0f, 0.0f, -90.0f};
    bool reached = false;
    float cubeZScale = 3.33f;

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateCubes();
    void OnKeyCollected(bool isLeft);
    void OnPlayersReachedBoxEnd();
    void ChekPlayerStopped();
    bool IsBothPlayerStopped() const;

    // A character's first stopping contact; later contacts of that character add nothing.
    void RecordStop(const Character& character, int cube, bool top);
    bool HasStopped(const Character& character) const;
    const std::vector<Stop>& Stops() const { return m_stops; }
    bool BoxOpened() const;

  protected:
    void OnLevelCreated() override;
    void OnFinishLineReached() override;

  private:
    void PlaceKey(Key* key, engine::Transform* base);
    void Win();

    std::vector<Stop> m_stops;
    engine::Subscription m_keyCollected;
};

}  // namespace game
