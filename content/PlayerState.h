#pragma once

namespace app {
class StateDump;
}

namespace content {

// The dump's `characters` and `player` keys, read from the current player group.
void AddPlayerStateKeys(app::StateDump& dump);

}  // namespace content
