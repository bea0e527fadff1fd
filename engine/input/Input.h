#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One thing that happened on the platform between two frames.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // pixels, y up from the lower left
    std::string key;           // upper-case key name: "W", "F1", "ESCAPE"
};

// Where input comes from: the window, a script, the built-in player, a test.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends what happened since the last poll.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

// A source fed by code: tests and scripts push events between frames.
class QueuedInputSource : public InputSource {
  public:
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    void Release(glm::vec2 position);
    void KeyDown(std::string key);
    void KeyUp(std::string key);
    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
    void Poll(std::vector<InputEvent>& events) override;

  private:
    std::vector<InputEvent> m_queue;
    glm::vec2 m_last{0.0f};
};

// The primary pointer as one frame sees it.
struct PointerState {
    bool pressedThisFrame = false;
    bool held = false;  // every frame of a touch, the first included
    bool releasedThisFrame = false;
    glm::vec2 position{0.0f};
};

// Samples the platform once a frame: the primary pointer and the keyboard.
class Input {
  public:
    void SetSource(InputSource* source) { m_source = source; }
    InputSource* Source() const { return m_source; }
    // Extra sources merged after the main one (the built-in player, scripted lines).
    void AddSource(InputSource& source) { m_extra.push_back(&source); }
    void RemoveSource(InputSource& source) { std::erase(m_extra, &source); }

    void Sample();

    const PointerState& Pointer() const { return m_pointer; }
    // What this frame's sample took in, in order; a release held back for the next frame is not part of it.
    std::span<const InputEvent> FrameEvents() const { return {m_events.data(), m_applied}; }
    bool KeyPressed(const std::string& key) const { return m_keysPressed.contains(key); }
    bool KeyHeld(const std::string& key) const { return m_keysHeld.contains(key); }

  private:
    void Apply(const InputEvent& event, bool& pressed, bool& released);

    InputSource* m_source = nullptr;
    std::vector<InputSource*> m_extra;
    std::vector<InputEvent> m_events;
    std::size_t m_applied = 0;         // leading events of m_events that this frame took in
    std::deque<InputEvent> m_carried;  // a release that came with its press waits a frame
    PointerState m_pointer;
    std::set<std::string> m_keysHeld;
    std::set<std::string> m_keysPressed;
};

}  // namespace engine
