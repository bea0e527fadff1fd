/*
 * Registers the player and road object templates in the table, the latter built with the loaded
 * civilians, and hands the road path template straight to the level manager.
 */
#include "content/GameTemplates.h"

#include "content/GameData.h"
#include "content/TemplateTable.h"
#include "content/templates/PlayerTemplates.h"
#include "content/templates/RoadObjectTemplates.h"
#include "content/templates/RoadTemplates.h"
#include "game/flow/LevelManager.h"

namespace content {

void AddGameTemplates(TemplateTable& table, game::LevelManager& levels, const GameData& data) {
    AddPlayerTemplates(table);
    AddRoadObjectTemplates(table, data.civilians);
    levels.roadPathTemplate = MakeRoadPathTemplate();
}

}  // namespace content
