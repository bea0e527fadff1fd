#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Button;
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class LevelEndLadder;

// The prize box at the top of the ladder: with both keys in it, it opens (by the
// open-box button or by itself after a while), shows the next award and wins the level.
class LevelEndBox : public engine::Component {
  public:
    engine::Transform* leftKeyPoint = nullptr;
    engine::Transform* rightKeyPoint = nullptr;
    engine::Transform* rightDoor = nullptr;
    engine::Transform* leftDoor = nullptr;
    std::vector<engine::ParticleEffect*> staticEffects;
    std::vector<engine::ParticleEffect*> fireworks;
    engine::ParticleEffect* rotatingEffect = nullptr;
    glm::vec3 cachedLocalPos{0.0f};
    glm::vec3 cachedRot{0.0f};
    glm::vec3 cachedScale{1.0f};
    bool openButtonClicked = false;
    engine::Transform* newItemUnlockedText = nullptr;
    engine::SceneObject* award = nullptr;
    bool opened = false;  // the doors swung open this level

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenDoors(LevelEndLadder& le);
    void OpenBoxButtonOnClicked();
    void Reset();

  private:
    engine::Button* OpenBoxButton() const;
    engine::Sequence OpenAnim(LevelEndLadder& le);

    engine::Subscription m_openClick;
};

}  // namespace game
