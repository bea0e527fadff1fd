#pragma once

#include "app/GameSession.h"
#include "app/RunOptions.h"
#include "app/Script.h"

namespace app {

// Runs the game headless at a fixed frame time: the script's commands and the built-in player before each
// frame, then the frame. Stops when the script is over, when --max-seconds of frame time have run, or
// never; then writes --dump-state. Returns the exit code.
class FrameLoop {
  public:
    // `script` may be null.
    FrameLoop(GameSession& session, const RunOptions& options, const Script* script);
    int Run();

  private:
    GameSession& m_session;
    const RunOptions& m_options;
    const Script* m_script;
};

}  // namespace app
