#pragma once

#include "engine/core/Component.h"
#include "engine/time/Sequence.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
class ParticleEffect;
class Text;
}  // namespace engine

namespace game {

class Character;
class LevelEndLadder;

// One step of the ladder finish. A character whose money falls short of the next
// step stops here and adds its bonus to the level's prize; one that reaches the
// top walks on to the prize box.
class FinishLadderCube : public engine::Component {
  public:
    static constexpr const char* kTag = "FinishLadderCube";
    static constexpr float kStopDelay = 0.35f;
    static constexpr float kTopStopDelay = 1.5f;

    engine::Text* xText = nullptr;
    engine::Text* moneyText = nullptr;
    glm::vec4 color{1.0f};
    engine::MeshRenderer* rnd = nullptr;
    engine::Collider* col = nullptr;
    float multplier = 1.0f;
    int index = 0;
    int money = 0;
    LevelEndLadder* le = nullptr;
    std::vector<engine::ParticleEffect*> effects;

    void OnCreate() override;

    void Set(float x, int threshold, glm::vec4 c, int cubeIndex, LevelEndLadder* owner);
    void OnTriggered(Character& character);
    int GetTargetIndex(const Character& character) const;
    void GiveMoney(const Character& character) const;
    int TotalCountofCubeWeight() const;
    bool IsTop() const;

  private:
    void Stop(Character& character);
    void StopAtTop(Character& character);
    engine::Sequence RemoveCubes(Character& character, int count, float interval);
};

}  // namespace game
