#pragma once

#include "app/FrameStats.h"
#include "app/GameSession.h"
#include "app/RunOptions.h"
#include "app/Screen.h"
#include "app/Script.h"

#include <chrono>

namespace app {

// Runs the game: the window's events, the script's commands and the built-in player before each frame,
// then the frame, then the picture. Stops when the script is over, when --max-seconds of frame time have
// run, when the window closes, or never; then writes --dump-state. Returns the exit code.
class FrameLoop {
  public:
    // `script`, `presenter` and `stats` may be null; without a presenter the run is headless.
    FrameLoop(GameSession& session, const RunOptions& options, const Script* script,
              Screen* presenter = nullptr, FrameStats* stats = nullptr);
    int Run();

  private:
    // Fixed for headless and offscreen runs, so they repeat; measured in a window.
    float NextFrameTime();

    GameSession& m_session;
    const RunOptions& m_options;
    const Script* m_script;
    Screen* m_presenter;
    FrameStats* m_stats;
    std::chrono::steady_clock::time_point m_lastFrame;
};

}  // namespace app
