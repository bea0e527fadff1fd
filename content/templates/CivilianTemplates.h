#pragma once

namespace engine {
class BitmapLibrary;
}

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

// Each civilian's portrait, large picture and silhouette for the shop, under the sprite
// names its record gives, dressed as on the road.
void AddCivilianPictures(const game::ShopItemData<game::ShopCivilItemDataDetail>& civilians,
                         engine::BitmapLibrary& library);

}  // namespace content
