#pragma once

#include "content/StationAutoplayer.h"
#include "host/GameHost.h"

#include <glm/glm.hpp>

namespace content {

// The built-in player: taps to start, then holds a finger down and drags it
// sideways as the couple's steering asks, re-centring the finger at the screen's
// edge like a player would, and plays the minigame stations on the way.
class RunnerAutoplayer final : public host::Autoplayer {
  public:
    explicit RunnerAutoplayer(bool loseMinigames) : m_stations(loseMinigames) {}
    void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) override;

  private:
    void Tap(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Steer(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Lift(engine::QueuedInputSource& finger);

    StationAutoplayer m_stations;
    bool m_down = false;
    bool m_releaseNext = false;
    glm::vec2 m_position{0.0f};
};

}  // namespace content
