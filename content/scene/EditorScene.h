#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {
class Scene;
}

namespace game {
class LevelEditor;
class LevelManager;
}  // namespace game

namespace content {

// The level editor, inactive: its grid over the platform run, its tool bar (palette, tools, platform
// buttons, new level, save, the level field and its try button) on a canvas of its own.
game::LevelEditor& BuildLevelEditor(engine::Scene& scene, const std::filesystem::path& savePath);
// Once the first level is built (the one the level order picks), the editor takes over with it loaded.
void OpenEditorOnFirstLevel(game::LevelManager& levels, game::LevelEditor& editor);
// The dump's view of the editor: whether it runs, its palette, what is laid out and selected, its label.
nlohmann::json EditorState(const game::LevelEditor& editor);

}  // namespace content
