/*
 * Fills the template table with the road objects by calling one function per family. Only the
 * civilians depend on data, the shop records passed in. The player group, carrier cube and jump
 * area are registered by AddPlayerTemplates instead, so a new road object family gets its call
 * here.
 */
#include "content/templates/RoadObjectTemplates.h"

#include "content/templates/BagTemplates.h"
#include "content/templates/BankcaseTemplates.h"
#include "content/templates/CivilianTemplates.h"
#include "content/templates/FinishLineTemplates.h"
#include "content/templates/GuardTemplates.h"
#include "content/templates/MathGateTemplates.h"
#include "content/templates/MinigameTemplates.h"
#include "content/templates/MoneyTemplates.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/PlatformTemplates.h"

namespace content {

void AddRoadObjectTemplates(TemplateTable& table, const game::ShopCivilItemData& civilians) {
    AddGuardTemplates(table);
    AddBankcaseTemplates(table);
    AddBagTemplates(table);
    AddCivilianTemplates(table, civilians);
    AddMoneyTemplates(table);
    AddMathGateTemplates(table);
    AddObstacleTemplates(table);
    AddPlatformTemplates(table);
    AddFinishLineTemplates(table);
    AddMinigameTemplates(table);
}

}  // namespace content
