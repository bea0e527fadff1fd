#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {
class LevelManager;
}  // namespace game

namespace content {

// A full-screen message, hidden until the level manager finds that no level can be played; it
// then covers every other screen with the reason.
void BuildLevelFaultScreen(engine::Transform& canvas, game::LevelManager& levels);

}  // namespace content
