#pragma once

#include "app/Screen.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/Window.h"

#include <memory>
#include <vector>

namespace app {

struct RunOptions;

// What a rendering run shows the player: the window (or the offscreen surface),
// the renderer and the F1 overlay. The frame loop asks it for input before a
// frame and to draw after it.
class Presenter final : public Screen {
  public:
    // Null, with the reason logged, when no window or GL context can be had.
    static std::unique_ptr<Presenter> Open(const RunOptions& options);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter() override;

    // The window's input joins the scene's sources; its size becomes the screen size; the
    // game's pictures and overlay values join the renderer.
    void Attach(engine::Scene& scene, host::GameHost& host) override;
    void Detach(engine::Scene& scene) override;
    // Window events: focus reaches the scene, a resize its screen size. False once the player closed the
    // window.
    // `onFocus` hears of each focus change too.
    bool PumpEvents(engine::Scene& scene, const std::function<void(bool)>& onFocus = {}) override;
    // Draws the frame and shows it; with a record folder, also writes it as the next PNG. Returns the
    // render and present times.
    FrameTimes Present(engine::Scene& scene, float frameSeconds) override;
    // Draws the scene as it stands and writes it as a PNG.
    bool Screenshot(engine::Scene& scene, const std::filesystem::path& file) override;

    bool IsOffscreen() const override { return m_window->IsOffscreen(); }
    // What the last frame drew.
    const engine::RenderStats& Stats() const { return m_renderer->Stats(); }

  private:
    Presenter(std::unique_ptr<engine::Window> window, std::filesystem::path recordDir);

    // The game's render settings may turn vertical sync off (weak devices).
    void FollowVSync(engine::Scene& scene);

    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<engine::DebugOverlay> m_overlay;
    std::filesystem::path m_recordDir;
    std::int64_t m_recorded = 0;
    bool m_quit = false;
    bool m_vsync = false;  // as the window has it now
};

}  // namespace app
