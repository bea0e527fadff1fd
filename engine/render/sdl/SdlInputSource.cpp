/*
 * Turns SDL mouse, finger and key events into queued engine events, which Poll hands over in
 * arrival order. Mouse and touch share one pointer: m_mouseHeld and m_finger record which of them
 * holds it, and while one does, the other's events are dropped, so presses and releases stay
 * paired. ReleasePointer ends a hold at the last position reported.
 */
#include "engine/render/sdl/SdlInputSource.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Scales window units to pixels and flips y: in a 540x960 window with a 1080x1920 drawable, (100,
// 200) becomes (200, 1520). A window without area gets scale 1 instead of a division by zero.
glm::vec2 WindowToPixels(float x, float y, glm::ivec2 windowSize, glm::ivec2 pixelSize) {
    const glm::vec2 scale =
        windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(pixelSize) / glm::vec2(windowSize) : glm::vec2(1.0f);
    return {x * scale.x, static_cast<float>(pixelSize.y) - y * scale.y};
}

}  // namespace

std::string SdlInputSource::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // toupper is undefined for negative values, so the bytes of non-ASCII key names go in as
    // unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

void SdlInputSource::Pointer(InputEvent::Kind kind, glm::vec2 position) {
    m_last = position;
    m_pending.push_back({kind, position, {}});
}

void SdlInputSource::Translate(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (m_finger) return;
            const glm::vec2 p = WindowToPixels(event.button.x, event.button.y, windowSize, pixelSize);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A press while held or a release while not held reports nothing; after
            // ReleasePointer, the button's real release ends here.
            if (down == m_mouseHeld) return;
            m_mouseHeld = down;
            Pointer(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, p);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || m_finger) return;
            Pointer(InputEvent::Kind::PointerMove,
                    WindowToPixels(event.motion.x, event.motion.y, windowSize, pixelSize));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || m_mouseHeld) return;
            // Finger positions are fractions of the window.
            const glm::vec2 p(event.tfinger.x * pixelSize.x, (1.0f - event.tfinger.y) * pixelSize.y);
            if (event.type == SDL_FINGERDOWN) {
                if (m_finger) return;
                m_finger = event.tfinger.fingerId;
                Pointer(InputEvent::Kind::PointerDown, p);
            } else if (m_finger == event.tfinger.fingerId) {
                // Only the finger that holds the pointer gets here: an empty m_finger equals no
                // id, so other fingers' motion and release are ignored.
                const bool up = event.type == SDL_FINGERUP;
                if (up) m_finger.reset();
                Pointer(up ? InputEvent::Kind::PointerUp : InputEvent::Kind::PointerMove, p);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats a held key; only its first press is queued.
            if (event.key.repeat != 0) return;
            m_pending.push_back(
                {event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                 {},
                 KeyName(event.key.keysym.sym)});
            return;
        default:
            return;
    }
}

void SdlInputSource::ReleasePointer() {
    if (!m_mouseHeld && !m_finger) return;
    m_mouseHeld = false;
    m_finger.reset();
    Pointer(InputEvent::Kind::PointerUp, m_last);
}

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

}  // namespace engine
