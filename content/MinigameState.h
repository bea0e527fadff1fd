#pragma once

namespace game {
class Minigame;
}
namespace host {
class StateDump;
}

namespace content {

// The station of the current level that the couple entered last, or none.
game::Minigame* LastEnteredStation();

// The dump's `minigame` key: that station's kind, state, progress and countdown.
void AddMinigameStateKeys(host::StateDump& dump);

}  // namespace content
