#pragma once

#include "engine/render/sdl/MemoryUpkeep.h"
#include "engine/render/sdl/SdlInputSource.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "couple-runner";
    glm::ivec2 size{540, 960};  // portrait
    bool resizable = true;
    // No visible window: SDL's offscreen driver with an EGL context (no display needed).
    bool offscreen = false;
    bool vsync = true;  // always off offscreen
    // Antialiasing samples per pixel (0: none); falls back to none when the driver refuses.
    int multisamples = 0;
};

// What PumpEvents reports besides input.
struct WindowCallbacks {
    std::function<void(bool focused)> onFocusChanged;
    std::function<void(glm::ivec2 pixelSize)> onResized;
    std::function<void()> onQuit;
};

// An SDL2 window with a current OpenGL 3.3 core context.
class Window {
  public:
    // Null, with the reason logged, when SDL or the GL context cannot start.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Drains SDL's queue: input goes to Input(), the rest to the callbacks.
    void PumpEvents(const WindowCallbacks& callbacks);
    void SwapBuffers();
    bool SetVSync(bool on);
    // Makes this window's GL context the current one; a process holding several windows (the
    // benchmarks do) draws into the last one made otherwise.
    void MakeCurrent();

    glm::ivec2 PixelSize() const;
    bool IsOffscreen() const { return m_offscreen; }
    SdlInputSource& Input() { return m_input; }

    // Sees every SDL event first; returning true keeps it from the game (a debug overlay).
    void SetEventHook(std::function<bool(const SDL_Event&)> hook) { m_hook = std::move(hook); }
    SDL_Window* Native() const { return m_window; }
    void* GlContext() const { return m_context; }

  private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen = false;
    void* m_frameFence = nullptr;  // the last offscreen frame's GL fence
    long m_swaps = 0;
    MemoryUpkeep m_upkeep;
    SdlInputSource m_input;
    std::function<bool(const SDL_Event&)> m_hook;
};

}  // namespace engine
