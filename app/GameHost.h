#pragma once

#include "engine/render/DebugOverlay.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BitmapLibrary;
class Scene;
class Services;
class QueuedInputSource;
}  // namespace engine

namespace app {

struct RunOptions;
class StateDump;

// The built-in player of --autoplay.
class Autoplayer {
  public:
    virtual ~Autoplayer() = default;
    // Before every frame: looks at the scene and pushes what a player's finger would do.
    virtual void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) = 0;
};

// What the game adds to the executable beyond its scene: its dump keys, its built-in player and its
// widgets. The frame loop, the script and the dump reach the game only through this and the scene.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Once, before the first frame: the game's dump keys, in place of the neutral ones.
    virtual void AddStateKeys(StateDump& /*dump*/) {}
    // Null when the game has no built-in player.
    virtual Autoplayer* GetAutoplayer() { return nullptr; }
    // Press and release on the active, interactable widget of that name; false when there is none.
    virtual bool ClickWidget(std::string_view /*name*/) { return false; }
    // The game's pictures (sprites, textures), when the run renders.
    virtual void AddPictures(engine::BitmapLibrary& /*pictures*/) {}
    // What the F1 overlay lets a designer change while the game runs.
    virtual std::vector<engine::EditableValue> OverlayValues() { return {}; }
};

// What a game builder gets: the run's options and a scene whose services are attached already, so
// components may use them from their first hook.
struct GameSetup {
    const RunOptions& options;
    engine::Scene& scene;
    engine::Services& services;
};

// Fills the scene with the game and returns its hooks.
using GameBuilder = std::unique_ptr<GameHost> (*)(GameSetup& setup);

}  // namespace app
