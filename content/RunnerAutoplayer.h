#pragma once

#include "content/StationAutoplayer.h"
#include "host/GameHost.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace content {

// The built-in player: taps to start, then holds a finger down and drags it
// sideways as the couple's steering asks, re-centring the finger at the screen's
// edge like a player would, plays the minigame stations on the way, taps the
// prize box's button and closes house ads. After the level it takes the plain
// payout, declines the offers, leaves the shops and continues, so one run plays
// level after level.
class RunnerAutoplayer final : public host::Autoplayer {
  public:
    explicit RunnerAutoplayer(bool loseMinigames) : m_stations(loseMinigames) {}
    void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) override;

  private:
    void Tap(glm::vec2 pixel, engine::QueuedInputSource& finger);
    // Taps the named button when it is there to tap.
    bool TapButton(engine::Scene& scene, std::string_view name, engine::QueuedInputSource& finger);
    // Taps the first button of the way through the menus that is there, a moment after the
    // menus opened and after the last tap.
    void ContinueThroughMenus(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Steer(engine::Scene& scene, engine::QueuedInputSource& finger);
    void Lift(engine::QueuedInputSource& finger);

    StationAutoplayer m_stations;
    bool m_down = false;
    bool m_releaseNext = false;
    glm::vec2 m_position{0.0f};
    std::uint64_t m_lastMenuTap = 0;
    bool m_inMenus = false;
};

}  // namespace content
