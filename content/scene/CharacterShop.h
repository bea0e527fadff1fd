#pragma once

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace game {
class ShopManager;
}

namespace content {

// The character shop over the start screen ("CharacterShopPanel"): the pages of set
// cards ("ShopItem<id>", with "ShopItem<id>Use" and "ShopItem<id>Unlock"), "ShopPrevPage",
// "ShopNextPage" and "ShopBackButton"; and far from the road the stage where the active
// couple stands on a platform, with the camera that looks at it. `openButton` opens it.
void BuildCharacterShop(engine::Scene& scene, engine::Transform& canvas, game::ShopManager& shop,
                        engine::Button& openButton);

}  // namespace content
