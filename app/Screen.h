#pragma once

#include "app/FrameStats.h"

#include <filesystem>
#include <functional>

namespace engine {
class Scene;
}
namespace host {
class GameHost;
}

namespace app {

// What the frame loop asks of a rendering run: a window or an offscreen surface. The executable
// gets one from the window module, so nothing here may need a display library.
class Screen {
  public:
    virtual ~Screen() = default;

    // The screen's input joins the scene's sources and its size becomes the scene's; the game's
    // pictures join the ones drawn.
    virtual void Attach(engine::Scene& scene, host::GameHost& host) = 0;
    virtual void Detach(engine::Scene& scene) = 0;
    // Window events; false once the player closed the window. `onFocus` hears of each focus change.
    virtual bool PumpEvents(engine::Scene& scene, const std::function<void(bool)>& onFocus) = 0;
    // Draws the frame and shows it; returns the render and present times.
    virtual FrameTimes Present(engine::Scene& scene, float frameSeconds) = 0;
    // Draws the scene as it stands and writes it as a PNG.
    virtual bool Screenshot(engine::Scene& scene, const std::filesystem::path& file) = 0;
    virtual bool IsOffscreen() const = 0;
};

}  // namespace app
