#pragma once

namespace game {
struct ShopCivilItemDataDetail;
template <typename T>
struct ShopItemData;
}  // namespace game

namespace content {

class TemplateTable;

// One civilian template per civilian record, under TemplateIds::Civilian(itemId).
void AddCivilianTemplates(TemplateTable& table,
                          const game::ShopItemData<game::ShopCivilItemDataDetail>& civilians);

}  // namespace content
