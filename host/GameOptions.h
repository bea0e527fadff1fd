#pragma once

#include <filesystem>

namespace host {

// What the game itself reads of the run's command line; the executable keeps the rest.
struct GameOptions {
    std::filesystem::path levelsDir;  // empty: the levels that come with the game
    bool debugKeys = false;
    bool touchCursor = false;  // a cursor where the finger is; on in every --record run
    // The built-in player lets the minigames time out instead of winning them.
    bool autoplayLoseMinigames = false;
    bool editor = false;               // start in the level editor
    std::filesystem::path editorSave;  // where the editor writes its layout as a level asset
};

}  // namespace host
