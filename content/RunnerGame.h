#pragma once

#include "host/GameHost.h"

#include <memory>

namespace content {

// Builds the RunnerGame scene into the setup's scene and returns the game's
// hooks for the executable: its state-dump keys, its widgets and its built-in player.
std::unique_ptr<host::GameHost> BuildRunnerGame(host::GameSetup& setup);

}  // namespace content
