#pragma once

#include "content/StationAutoplayer.h"
#include "host/GameHost.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace content {

// The built-in player: taps to start, then holds a finger down and drags it
// sideways as the couple's steering asks, re-centring the finger at the screen's
// edge like a player would, and plays the minigame stations on the way. After the
// level it takes the plain payout, declines the offers, leaves the shops and
// continues, so one run plays level after level.
class RunnerAutoplayer final : public host::Autoplayer {
  public:
    explicit RunnerAutoplayer(bool loseMinigames) : m_stations(loseMinigames) {}
    void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) override;

  private:
    void Tap(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Steer(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Lift(engine::QueuedInputSource& finger);
    // Presses the first widget of the way through the menus that is there; false when none is.
    bool ContinueThroughMenus(engine::Scene& scene);

    StationAutoplayer m_stations;
    bool m_down = false;
    bool m_releaseNext = false;
    glm::vec2 m_position{0.0f};
    std::uint64_t m_lastMenuClick = 0;
    bool m_inMenus = false;
};

}  // namespace content
