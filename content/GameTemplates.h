#pragma once

namespace game {
class LevelManager;
}

namespace content {

class TemplateTable;

// Every object template of the game into the table, and the road path template
// into the level manager.
void AddGameTemplates(TemplateTable& table, game::LevelManager& levels);

}  // namespace content
