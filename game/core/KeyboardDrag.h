#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

#include <glm/vec2.hpp>

namespace game {

// A keyboard plays the game as a finger does: the arrow keys and A and D drag sideways for as
// long as they are held, Space taps. The drag stays the one input the game is designed for;
// these keys only make one, so a desktop player without a touch screen plays comfortably.
class KeyboardDrag : public engine::Component {
  public:
    // How fast a held key drags, in screen widths per second: the couple crosses the road in
    // about two thirds of a second.
    float dragSpeed = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // -1 while a left key is held, +1 for a right key, 0 for neither or both.
    int SteerDirection() const;
    glm::vec2 Centre() const;

    engine::QueuedInputSource m_finger;
    bool m_dragging = false;
    bool m_tapping = false;
    glm::vec2 m_position{0.0f};
};

}  // namespace game
