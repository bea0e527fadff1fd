#include "game/core/KeyboardDrag.h"

#include "engine/core/Scene.h"

namespace game {

void KeyboardDrag::OnEnable() {
    GetScene().GetInput().AddSource(m_finger);
}

void KeyboardDrag::OnDisable() {
    GetScene().GetInput().RemoveSource(m_finger);
    m_dragging = m_tapping = false;
}

int KeyboardDrag::SteerDirection() const {
    const engine::Input& input = GetScene().GetInput();
    const bool left = input.KeyHeld("LEFT") || input.KeyHeld("A");
    const bool right = input.KeyHeld("RIGHT") || input.KeyHeld("D");
    return static_cast<int>(right) - static_cast<int>(left);
}

glm::vec2 KeyboardDrag::Centre() const {
    // Low on the screen, over the road and clear of the buttons at the top.
    const glm::vec2 screen(GetScene().ScreenSize());
    return {screen.x * 0.5f, screen.y * 0.3f};
}

void KeyboardDrag::Update() {
    const engine::Input& input = GetScene().GetInput();
    if (m_tapping) {
        m_finger.Release();
        m_tapping = false;
        return;
    }
    const int direction = SteerDirection();
    if (m_dragging && direction == 0) {
        m_finger.Release();
        m_dragging = false;
        return;
    }
    // A touch or the mouse has the pointer: the keys wait for it.
    if (!m_dragging && input.Pointer().held) return;
    if (direction != 0) {
        const float width = static_cast<float>(GetScene().ScreenSize().x);
        if (!m_dragging) {
            m_position = Centre();
            m_finger.Press(m_position);
            m_dragging = true;
            return;
        }
        m_position.x +=
            static_cast<float>(direction) * dragSpeed * width * GetScene().GetClock().RealDeltaTime();
        // At the screen's edge the finger is lifted and put down in the middle again, so a held
        // key goes on dragging for as long as it is held.
        if (m_position.x < width * 0.05f || m_position.x > width * 0.95f) {
            m_finger.Release();
            m_dragging = false;
            return;
        }
        m_finger.Move(m_position);
        return;
    }
    if (input.KeyPressed("SPACE")) {
        m_finger.Press(Centre());
        m_tapping = true;
    }
}

}  // namespace game
