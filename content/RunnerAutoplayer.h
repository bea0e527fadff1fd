#pragma once

#include "content/StationAutoplayer.h"
#include "host/GameHost.h"

#include <glm/glm.hpp>

#include <string_view>

namespace content {

// The built-in player: taps to start, then holds a finger down and drags it
// sideways as the couple's steering asks, re-centring the finger at the screen's
// edge like a player would, plays the minigame stations on the way, taps the
// prize box's button and closes house ads.
class RunnerAutoplayer final : public host::Autoplayer {
  public:
    explicit RunnerAutoplayer(bool loseMinigames) : m_stations(loseMinigames) {}
    void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) override;

  private:
    void Tap(glm::vec2 pixel, engine::QueuedInputSource& finger);
    // Taps the named button when it is there to tap.
    bool TapButton(engine::Scene& scene, std::string_view name, engine::QueuedInputSource& finger);
    void Steer(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Lift(engine::QueuedInputSource& finger);

    StationAutoplayer m_stations;
    bool m_down = false;
    bool m_releaseNext = false;
    glm::vec2 m_position{0.0f};
};

}  // namespace content
