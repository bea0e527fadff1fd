/*
 * Turns queued platform events into one frame's pointer and key state. `Sample` gathers held-back
 * events, then the main source, then the extras, and hands them in order to `Apply` until a
 * release has to wait. Pressed and released flags describe a single sample, while held state lasts
 * across samples, so sampling twice in a frame would lose presses.
 */
#include "engine/input/Input.h"

namespace engine {

void QueuedInputSource::Press(glm::vec2 position) {
    m_last = position;
    Push({InputEvent::Kind::PointerDown, position, {}});
}

void QueuedInputSource::Move(glm::vec2 position) {
    m_last = position;
    Push({InputEvent::Kind::PointerMove, position, {}});
}

void QueuedInputSource::Release() {
    // A release without a position ends where the pointer was last put.
    Push({InputEvent::Kind::PointerUp, m_last, {}});
}

void QueuedInputSource::Release(glm::vec2 position) {
    m_last = position;
    Push({InputEvent::Kind::PointerUp, position, {}});
}

void QueuedInputSource::KeyDown(std::string key) {
    Push({InputEvent::Kind::KeyDown, {}, std::move(key)});
}

void QueuedInputSource::KeyUp(std::string key) {
    Push({InputEvent::Kind::KeyUp, {}, std::move(key)});
}

void QueuedInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

void Input::Sample() {
    // Held-back events are older than those polled now, so they go in front.
    m_events.assign(m_carried.begin(), m_carried.end());
    m_carried.clear();
    if (m_source) m_source->Poll(m_events);
    for (InputSource* extra : m_extra) extra->Poll(m_events);

    m_keysPressed.clear();
    bool pressed = false;
    bool released = false;
    m_applied = m_events.size();
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        const InputEvent& event = m_events[i];
        // A touch that began this frame keeps its end for the next one, so every
        // touch is seen as pressed for at least one frame.
        if (event.kind == InputEvent::Kind::PointerUp && pressed) {
            // Everything behind the release waits with it, keys included, to keep the order: down,
            // up, key gives down now, then up and key next frame.
            m_carried.assign(m_events.begin() + static_cast<std::ptrdiff_t>(i), m_events.end());
            m_applied = i;
            break;
        }
        Apply(event, pressed, released);
    }
    m_pointer.pressedThisFrame = pressed;
    m_pointer.releasedThisFrame = released;
}

void Input::Apply(const InputEvent& event, bool& pressed, bool& released) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // A second down during a touch is no new press, yet it still moves the pointer.
            if (!m_pointer.held) pressed = true;
            m_pointer.held = true;
            m_pointer.position = event.position;
            break;
        case InputEvent::Kind::PointerMove:
            m_pointer.position = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (m_pointer.held) released = true;
            m_pointer.held = false;
            m_pointer.position = event.position;
            break;
        case InputEvent::Kind::KeyDown:
            // Repeats of a key already held do not count as pressed again.
            if (!m_keysHeld.contains(event.key)) m_keysPressed.insert(event.key);
            m_keysHeld.insert(event.key);
            break;
        case InputEvent::Kind::KeyUp:
            // The pressed set is left alone, so a key tapped within one frame still reads as
            // pressed though no longer held.
            m_keysHeld.erase(event.key);
            break;
    }
}

}  // namespace engine
