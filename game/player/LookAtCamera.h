#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// Keeps its object turned towards the main camera, or, with `opposite`, its
// front facing away from it.
class LookAtCamera : public engine::Component {
  public:
    bool opposite = false;
    engine::Transform* target = nullptr;

    void OnCreate() override;
    void Update() override;
    // Turns the object to (0, 70, 0) locally; the target is not used.
    void OpenWithTarget(engine::Transform* other);

  private:
    engine::Handle<engine::SceneObject> m_targetObject;  // `target` is only followed while it lives
};

}  // namespace game
