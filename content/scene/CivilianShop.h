#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {
class MoneyShopManager;
}

namespace content {

// The civilian shop over the start screen ("CivilShopPanel"): the chosen civilian's
// picture, name, title and money, the cards ("CivilItem<id>", with "CivilItem<id>Unlock"
// while locked) and "CivilShopBackButton"; and the badge on `openButton`, which opens it.
void BuildCivilianShop(engine::Transform& canvas, game::MoneyShopManager& shop, engine::Button& openButton);

}  // namespace content
