#pragma once

#include "game/economy/ShopItemData.h"

namespace content {

class TemplateTable;

// Every road object family into the table: guards, safes, bags, one civilian per
// record, money, gates, boxes, hands, road platforms and the finish line.
void AddRoadObjectTemplates(TemplateTable& table, const game::ShopCivilItemData& civilians);

}  // namespace content
