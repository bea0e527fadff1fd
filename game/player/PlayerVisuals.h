/*
 * Links a mesh renderer to its player controller through plain pointers.
 */
#pragma once

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class PlayerController;

// Holds the group's renderer.
class PlayerVisuals : public engine::Component {
  public:
    engine::MeshRenderer* Renderer = nullptr;

    void Initialize(PlayerController& controller) { playerController = &controller; }
    // Null until Initialize has run; the controller is not owned here.
    PlayerController* Controller() const { return playerController; }

  private:
    PlayerController* playerController = nullptr;
};

}  // namespace game
