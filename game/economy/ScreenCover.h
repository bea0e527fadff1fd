#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// A shop stands in front of the start screen: the screen's widgets go while it is
// open and come back as they were when it closes.
class ScreenCover {
  public:
    engine::Transform* screen = nullptr;

    void Cover();
    void Uncover();

  private:
    std::vector<engine::Handle<engine::SceneObject>> m_hidden;
};

}  // namespace game
