#pragma once

#include "engine/core/EditableValue.h"
#include "host/Autoplayer.h"
#include "host/GameOptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BitmapLibrary;
class Scene;
class Services;
}  // namespace engine

namespace host {

class StateDump;

// What the game adds to the executable beyond its scene: its dump keys, its built-in player and its
// widgets. The frame loop, the script and the dump reach the game only through this and the scene.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Once, before the first frame: the game's own dump keys.
    virtual void AddStateKeys(StateDump& /*dump*/) {}
    // Null when the game has no built-in player.
    virtual Autoplayer* GetAutoplayer() { return nullptr; }
    // Press and release on the active, interactable widget of that name; false when there is none.
    virtual bool ClickWidget(std::string_view /*name*/) { return false; }
    // The game's pictures (sprites, textures), when the run renders.
    virtual void AddPictures(engine::BitmapLibrary& /*pictures*/) {}
    // Why the game cannot be played, once it knows (shown to the player by the game); empty while it
    // can. A headless run ends on it with an error.
    virtual std::string Fault() const { return {}; }
    // Once, when the run is over, before the state dump is written.
    virtual void RunEnded() {}
    // What the F1 overlay lets a designer change while the game runs.
    virtual std::vector<engine::EditableValue> OverlayValues() { return {}; }
};

// What a game builder gets: the options the game reads and a scene whose services are attached already, so
// components may use them from their first hook.
struct GameSetup {
    const GameOptions& options;
    engine::Scene& scene;
    engine::Services& services;
};

// Fills the scene with the game and returns its hooks.
using GameBuilder = std::unique_ptr<GameHost> (*)(GameSetup& setup);

}  // namespace host
