#include "content/GameTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadTemplates.h"
#include "game/core/LevelManager.h"

namespace content {

void AddGameTemplates(TemplateTable& table, game::LevelManager& levels) {
    (void)table;
    levels.roadPathTemplate = MakeRoadPathTemplate();
}

}  // namespace content
