#pragma once

#include <glm/glm.hpp>

namespace engine {
class QueuedInputSource;
class Scene;
}  // namespace engine
namespace game {
class Minigame;
}

namespace content {

// The built-in player's hand at a minigame station: it wins each kind the way a
// player would, or, told to lose, touches once and lets the countdown run out.
class StationAutoplayer {
  public:
    explicit StationAutoplayer(bool lose) : m_lose(lose) {}

    // A station of the current level waits for the player's gesture.
    static bool StationPlaying();
    // True while a station's play has the finger (the steering waits).
    bool BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger);

  private:
    void TapTap(engine::QueuedInputSource& finger);
    void TapHold(const game::Minigame& station, engine::QueuedInputSource& finger);
    void Scan(engine::QueuedInputSource& finger);
    void Press(engine::QueuedInputSource& finger);
    void Release(engine::QueuedInputSource& finger);

    bool m_lose = false;
    const game::Minigame* m_station = nullptr;
    int m_frame = 0;  // frames since the station's play began
    bool m_down = false;
    bool m_touched = false;  // losing: the one touch that starts the countdown was made
    glm::vec2 m_position{0.0f};
};

}  // namespace content
