#pragma once

namespace game {

// Timing and editor settings the designers set once for the whole game.
struct GameSettings {
    float LevelEndWaitBeforeConfetti = 1.0f;
    float LevelEndWaitAfterConfetti = 1.5f;
    float GridOneSideSize = 1.0f;
    bool SetUpdatePaletteColors = false;        // kept with the asset; nothing reads it
    float player_forward_speed_default = 6.0f;  // kept with the asset; the speed is a remote value
};

}  // namespace game
