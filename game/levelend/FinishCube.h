#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Collider;
class MeshRenderer;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class LevelEnd;

// One cube of the tower finish: its multiplier label, and the colour and nudge it
// takes when the rising money pile reaches it.
class FinishCube : public engine::Component {
  public:
    static constexpr const char* kMoneyTag = "levelendmoney";

    engine::Text* xText = nullptr;
    bool checkEnabled = false;
    glm::vec4 defColor{0.85f, 0.85f, 0.9f, 1.0f};
    glm::vec4 color{1.0f};
    engine::MeshRenderer* rnd = nullptr;
    engine::Collider* col = nullptr;
    LevelEnd* le = nullptr;
    engine::SceneObject* indicator = nullptr;
    float indX = 0.0f;
    float multplier = 1.0f;
    int index = 0;

    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Set(float x, glm::vec4 c, LevelEnd* owner, int cubeIndex);
    void OpenIndicator();
    void CloseIndicator();
};

}  // namespace game
