#pragma once

#include "engine/input/Input.h"

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The window's input as engine events: the left mouse button and the first finger down are
// the primary pointer, in drawable pixels with y up from the lower left; keys by upper-case
// name ("W", "F1", "ESCAPE", "SPACE").
class SdlInputSource : public InputSource {
  public:
    // `windowSize` in SDL's window units, `pixelSize` the drawable (they differ on high-DPI).
    void Translate(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize);
    // Ends a press the window will not see the end of (focus moved away mid-drag).
    void ReleasePointer();
    void Poll(std::vector<InputEvent>& events) override;

    static std::string KeyName(SDL_Keycode key);

  private:
    void Pointer(InputEvent::Kind kind, glm::vec2 position);

    std::vector<InputEvent> m_pending;
    std::optional<SDL_FingerID> m_finger;  // the touch that is the primary pointer
    bool m_mouseHeld = false;
    glm::vec2 m_last{0.0f};
};

}  // namespace engine
