#pragma once

namespace game {

// Puts every static the game keeps for a whole run back to its start value and drops the handlers
// of the static events, so a scene built after another (tests, the soak run) starts afresh. The
// scene builder calls it before it creates anything. The Instance pointers are not touched: each
// is set by its object's creation and cleared by its destruction, and the built-in level order
// stays, as the level editor sets it before it rebuilds the scene.
void ResetRunWideState();

}  // namespace game
