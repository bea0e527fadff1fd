#pragma once

namespace host {
class StateDump;
}

namespace content {

// The dump's `endScreen` and `leaderboard` keys.
void AddEndScreenStateKeys(host::StateDump& dump);

}  // namespace content
