#pragma once

namespace host {
class StateDump;
}

namespace content {

// The dump's `characters` and `player` keys, read from the current player group.
void AddPlayerStateKeys(host::StateDump& dump);

}  // namespace content
