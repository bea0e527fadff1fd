/*
 * Builds the civilian shop: a hidden panel with a large view of the chosen civilian above a single
 * grid of cards, and a count badge on the button that opens it. BuildCivilianShop creates the
 * widgets and stores them in the shop manager, which fills in the texts and pictures. BuildCard is
 * the template for one card and uses Price for its money line, as the large view does. The open
 * listener keeps a reference to the shop, so the shop must outlive the button.
 */
#include "content/scene/CivilianShop.h"

#include "content/characters/CharacterPortraits.h"
#include "content/ui/EconomyPictures.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopCivilGridItem.h"

#include <string>

namespace content {
namespace {

// Five cards and four gaps of 12 take 5 * 190 + 48 = 998 of the page's 1000 width, and two rows
// with a gap of 24 take 624 of its 640 height. The page thus holds ten cards, and there is little
// room to widen them.
constexpr glm::vec2 kCardSize{190.0f, 300.0f};
constexpr glm::vec4 kCard{0.97f, 0.95f, 1.0f, 1.0f};
// Sets both the size and the scale of the picture, so the two stay in step.
constexpr float kCardPortrait = 0.55f;  // of the portrait's drawn size

// A coin and an amount, side by side.
engine::Text& Price(engine::Transform& parent, const std::string& name, const UiPlace& place, int size) {
    // The row is pinned to the place asked for, and coin and amount are then laid out inside it.
    engine::Transform& row = UiPanel(parent, name).GetTransform();
    row.Object().GetComponent<engine::RectTransform>()->Pin(place.anchor, place.size, place.position);
    // The coin is a square as high as the font size. At size 40 it covers the first 40 units of
    // the row, and the amount is centred 20 right of the middle to make up for it.
    const float coin = static_cast<float>(size);
    UiPicture(row, name + "Coin", {{0.0f, 0.5f}, {coin, coin}, {coin * 0.5f, 0.0f}}, UiColors::kCoinGold,
              "coin");
    engine::Text& amount = UiCaption(row, name + "Amount", {{0.5f, 0.5f}, place.size, {coin * 0.5f, 0.0f}},
                                     "0", size, UiColors::kInk);
    // Only the text is returned, since the coin never changes; the caller stores it for the shop
    // to write the amount into.
    return amount;
}

void BuildCard(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>().Pin({0.5f, 1.0f}, kCardSize);
    auto& background = root.AddComponent<engine::Image>();
    background.color = kCard;
    background.sprite = "rounded";
    auto& main = root.AddComponent<engine::Button>();
    main.targetGraphic = &background;
    auto& card = root.AddComponent<game::ShopCivilGridItem>();
    card.mainButton = &main;
    engine::Transform& t = root.GetTransform();
    const float portrait = static_cast<float>(kPortraitSize) * kCardPortrait;
    card.ppImage =
        &UiPicture(t, "Portrait", {{0.5f, 1.0f}, {portrait, portrait}, {0.0f, -85.0f}}, UiColors::kWhite, "");
    card.ppImage->GetTransform().SetLocalScale(glm::vec3(kCardPortrait));
    card.moneyText = &Price(t, "Money", {{0.5f, 1.0f}, {150.0f, 50.0f}, {0.0f, -188.0f}}, 40);
    // Starts inactive. It shares its spot at the foot with the unlock button and the owned mark,
    // so only one of the three should be active at a time.
    engine::SceneObject& unreached = UiPanel(t, "Unreached", false);
    card.foot.lockedParts = {&unreached};
    card.reachLevelText = &UiCaption(unreached.GetTransform(), "ReachLevel",
                                     {{0.5f, 0.0f}, {170.0f, 60.0f}, {0.0f, 45.0f}}, "", 36, UiColors::kInk);
    card.foot.rewardedButton =
        &UiButton(t, "Unlock", {{0.5f, 0.0f}, {170.0f, 70.0f}, {0.0f, 45.0f}}, "", UiColors::kGreen);
    UiPicture(card.foot.rewardedButton->GetTransform(), "Ad", {{0.5f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f}},
              UiColors::kWhite, EconomyPictures::kAd);
    engine::Image& owned =
        UiPicture(t, "Owned", {{0.5f, 0.0f}, {170.0f, 70.0f}, {0.0f, 45.0f}}, UiColors::kGold, "rounded");
    UiPicture(owned.GetTransform(), "Tick", {{0.5f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f}}, UiColors::kInk,
              EconomyPictures::kTick);
    // The tick is a child of this strip, so switching the strip switches both.
    card.foot.owned = &owned.Object();
}

void BuildBadge(engine::Button& openButton, game::MoneyShopManager& shop) {
    // A child of the open button, pinned to its top right corner, so it moves and hides with the
    // button.
    engine::Image& badge = UiPicture(openButton.GetTransform(), "MoneyShopBadge",
                                     {{1.0f, 1.0f}, {70.0f, 70.0f}, {-10.0f, -10.0f}},
                                     glm::vec4(0.9f, 0.15f, 0.2f, 1.0f), "circle");
    shop.notificationText =
        &UiCaption(badge.GetTransform(), "MoneyShopBadgeCount", {{0.5f, 0.5f}, {70.0f, 70.0f}, {0.0f, 0.0f}},
                   "0", 40, UiColors::kWhite);
    shop.notification = &badge.Object();
    // Hidden from the start, so the placeholder "0" is not seen before the shop has a count to
    // show.
    badge.Object().SetActive(false);
}

}  // namespace

void BuildCivilianShop(engine::Transform& canvas, game::MoneyShopManager& shop, engine::Button& openButton) {
    engine::SceneObject& panel = UiPanel(canvas, "CivilShopPanel", false);
    shop.basePanel = &panel;
    shop.shopItemPrefab = std::make_shared<engine::ObjectTemplate>("CivilItem", BuildCard);
    // The screen to cover is the open button's parent, so the button must already be in place.
    shop.cover.screen = openButton.GetTransform().Parent();
    openButton.onClick.Add([&shop] { shop.Open(); }).Release();
    BuildBadge(openButton, shop);
    engine::Transform& t = panel.GetTransform();
    // Taps on the panel stay on the panel; the start screen beneath does not start the run.
    UiImage(t, "CivilShopBlocker", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, glm::vec4(0.1f, 0.08f, 0.2f, 0.55f))
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    UiCaption(t, "CivilShopTitle", {{0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -270.0f}}, "CIVILIANS", 84,
              UiColors::kWhite);
    // The shop gets the button itself and no listener is added here, unlike the open button above.
    shop.backButton = &UiButton(t, "CivilShopBackButton", {{0.0f, 1.0f}, {200, 120}, {130, -140}}, "BACK",
                                UiColors::kNight, 44);

    engine::Image& detail =
        UiPicture(t, "CivilShopDetail", {{0.5f, 1.0f}, {760.0f, 620.0f}, {0.0f, -690.0f}}, kCard, "rounded");
    engine::Transform& d = detail.GetTransform();
    shop.bigThumbnailImage = &UiPicture(
        d, "CivilShopPicture", {{0.5f, 1.0f}, {360.0f, 360.0f}, {0.0f, -200.0f}}, UiColors::kWhite, "");
    shop.nameText = &UiCaption(d, "CivilShopName", {{0.5f, 0.0f}, {700.0f, 80.0f}, {0.0f, 200.0f}}, "", 64,
                               UiColors::kInk);
    shop.titleText = &UiCaption(d, "CivilShopTitleText", {{0.5f, 0.0f}, {700.0f, 60.0f}, {0.0f, 135.0f}}, "",
                                44, glm::vec4(0.45f, 0.4f, 0.55f, 1.0f));
    shop.moneyText = &Price(d, "CivilShopMoney", {{0.5f, 0.0f}, {320.0f, 70.0f}, {0.0f, 65.0f}}, 56);

    engine::Image& cards = UiPicture(t, "CivilShopCards", {{0.5f, 0.0f}, {1040.0f, 700.0f}, {0.0f, 560.0f}},
                                     glm::vec4(0.16f, 0.13f, 0.25f, 0.85f), "rounded");
    engine::SceneObject& page = UiImage(cards.GetTransform(), "CivilShopPage",
                                        {{0.5f, 1.0f}, {1000.0f, 640.0f}, {0.0f, -350.0f}}, glm::vec4(0.0f))
                                    .Object();
    // There is one page and no page buttons, so the grid goes straight to the shop.
    auto& grid = page.AddComponent<game::MoneyShopCategoryGrid>();
    grid.gridRect = page.GetComponent<engine::RectTransform>();
    grid.layout = {kCardSize, {12.0f, 24.0f}, 5};
    shop.grids.push_back(&grid);
}

}  // namespace content
