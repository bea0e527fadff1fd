#pragma once

#include "engine/core/EditableValue.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Window;
struct RenderStats;

// A Dear ImGui panel over the game, toggled with F1: the frame-time graph, the renderer's
// counts and a list of editable values (the app passes the remote values). While it shows,
// the pointer and keys it uses do not reach the game.
class DebugOverlay {
  public:
    // Hooks the window's events. One overlay per process (ImGui has one context).
    explicit DebugOverlay(Window& window);
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;
    ~DebugOverlay();

    bool IsReady() const { return m_ready; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    void SetValues(std::vector<EditableValue> values) { m_values = std::move(values); }

    // Once a frame after the scene, before the swap; draws only while visible.
    void Draw(float frameSeconds, const RenderStats& stats);

  private:
    void DrawValues();

    Window* m_window;
    bool m_ready = false;
    bool m_visible = false;
    std::vector<EditableValue> m_values;
    std::unordered_map<std::string, std::string> m_drafts;  // string fields being typed in
    std::vector<float> m_frameMs;
    std::size_t m_next = 0;
    std::size_t m_recorded = 0;
};

}  // namespace engine
