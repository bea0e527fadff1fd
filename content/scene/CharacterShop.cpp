/*
 * Builds the character shop in two places: a hidden panel on the canvas with pages of set cards,
 * and a stage far from the road where the couple is shown. BuildCharacterShop lays out the panel
 * and hands its widgets to the shop manager, the characters UI and the page switcher, which work
 * through those pointers. BuildCard is passed on as a template, so cards come from the template
 * and not from this layout. The button listeners hold the shop by reference, so it must outlive
 * them.
 */
#include "content/scene/CharacterShop.h"

#include "content/characters/CharacterPortraits.h"
#include "content/scene/CoupleStage.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/RoadObjectParts.h"
#include "content/ui/EconomyPictures.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/ParticleSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopPages.h"

#include <string>

namespace content {
namespace {

// The grid below uses the same size. Two cards and a gap of 30 take 450 + 30 + 450 = 930 of a
// page's 1000 width, and two rows take 400 + 30 + 400 = 830, the page's full height, so a taller
// card would no longer fit.
constexpr glm::vec2 kCardSize{450.0f, 400.0f};
constexpr glm::vec4 kCard{0.97f, 0.95f, 1.0f, 1.0f};
// Two columns by two rows give four cards a page, and 3 * 4 = 12. A thirteenth set needs another
// page here.
constexpr int kPages = 3;  // room for twelve sets
// Far from every road, so the shop's camera sees only the stage.
constexpr glm::vec3 kStagePosition{600.0f, 0.0f, 0.0f};
// A pixel of drag turns the platform by about half a degree at the remote's default speed.
constexpr float kDragFactor = 0.05f;

// The card of one set; the shop names it and its buttons by the set's id.
void BuildCard(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>().Pin({0.5f, 1.0f}, kCardSize);
    auto& background = root.AddComponent<engine::Image>();
    background.color = kCard;
    background.sprite = "rounded";
    // The button sits on the root with the background as its graphic, so the whole card selects
    // the set, apart from the smaller buttons at its foot.
    auto& select = root.AddComponent<engine::Button>();
    select.targetGraphic = &background;
    auto& card = root.AddComponent<game::ShopItem>();
    engine::Transform& t = root.GetTransform();
    card.selectButton = &select;
    card.nameText =
        &UiCaption(t, "Name", {{0.5f, 1.0f}, {420.0f, 60.0f}, {0.0f, -42.0f}}, "", 40, UiColors::kInk);
    // Portraits are drawn large; the card shows them at 60 %.
    const float portrait = static_cast<float>(kPortraitSize) * 0.6f;
    card.thiefPPImage = &UiPicture(t, "Thief", {{0.5f, 1.0f}, {portrait, portrait}, {-100.0f, -165.0f}},
                                   UiColors::kWhite, "");
    card.beautyPPImage = &UiPicture(t, "Beauty", {{0.5f, 1.0f}, {portrait, portrait}, {100.0f, -165.0f}},
                                    UiColors::kWhite, "");
    // The factor is the one used for the portrait's size above; change both together.
    for (engine::Image* image : {card.thiefPPImage, card.beautyPPImage})
        image->GetTransform().SetLocalScale(glm::vec3(0.6f));

    // The locked, worn, use and unlock feet share this one rectangle, so they would cover each
    // other if two were active at once.
    const UiPlace foot{{0.5f, 0.0f}, {400.0f, 90.0f}, {0.0f, 62.0f}};
    engine::SceneObject& locked = UiPanel(t, "Locked");
    engine::Image& lock = UiPicture(t, "Lock", {{0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -165.0f}},
                                    UiColors::kGold, EconomyPictures::kLock);
    // The lock hangs on the card between the portraits, not under the Locked panel, so it is
    // listed as a part of its own. Hiding the panel alone would leave the lock on the card.
    card.foot.lockedParts = {&locked, &lock.Object()};
    engine::Image& lockFoot =
        UiPicture(locked.GetTransform(), "LockedFoot", foot, UiColors::kNight, "rounded");
    card.reachLevelText =
        &UiCaption(lockFoot.GetTransform(), "ReachLevel", {{0.0f, 0.5f}, {120.0f, 80.0f}, {70.0f, 0.0f}}, "4",
                   52, UiColors::kGold);
    UiCaption(lockFoot.GetTransform(), "ReachCaption", {{0.5f, 0.5f}, {200.0f, 70.0f}, {10.0f, 0.0f}}, "WINS",
              40, UiColors::kWhite);
    card.progressText =
        &UiCaption(lockFoot.GetTransform(), "Progress", {{1.0f, 0.5f}, {120.0f, 70.0f}, {-70.0f, 0.0f}},
                   "0/4", 40, UiColors::kWhite);

    engine::SceneObject& selected = UiPanel(t, "Selected");
    card.foot.selected = &selected;
    engine::Image& selectedFoot =
        UiPicture(selected.GetTransform(), "SelectedFoot", foot, UiColors::kGold, "rounded");
    UiPicture(selectedFoot.GetTransform(), "Tick", {{0.0f, 0.5f}, {64.0f, 64.0f}, {56.0f, 0.0f}},
              UiColors::kInk, EconomyPictures::kTick);
    UiCaption(selectedFoot.GetTransform(), "SelectedText", {{0.5f, 0.5f}, {300.0f, 80.0f}, {30.0f, 0.0f}},
              "WORN", 46, UiColors::kInk);

    card.useButton = &UiButton(t, "Use", foot, "USE", UiColors::kTeal, 48);
    // The USE button doubles as the sign of an owned set: showing or hiding that state shows or
    // hides the button itself.
    card.foot.owned = &card.useButton->Object();
    card.foot.rewardedButton = &UiButton(t, "Unlock", foot, "", UiColors::kGreen);
    engine::Transform& unlock = card.foot.rewardedButton->GetTransform();
    UiPicture(unlock, "Ad", {{0.0f, 0.5f}, {64.0f, 64.0f}, {56.0f, 0.0f}}, UiColors::kWhite,
              EconomyPictures::kAd);
    UiCaption(unlock, "UnlockText", {{0.5f, 0.5f}, {300.0f, 80.0f}, {30.0f, 0.0f}}, "UNLOCK", 46,
              UiColors::kWhite);
}

// The stage with the shop's own spawn effect over the couple.
void BuildStage(engine::Scene& scene, game::ShopManager& shop, game::ShopCharactersUI& ui) {
    const CoupleStage stage = BuildCoupleStage(scene, "ShopStage", kStagePosition);
    // The stage gives the stands and the platform as transforms. The stands are children of the
    // platform, so turning the platform carries the couple round with it.
    ui.thiefRefPoint = stage.thiefPoint;
    ui.beautyRefPoint = stage.beautyPoint;
    ui.platform = stage.platform;
    engine::ParticleSettings sparkles = SpawnSparkles();
    // Without this the sparkles would play as soon as the stage becomes active, and not when the
    // characters UI asks for them.
    sparkles.playOnAwake = false;
    // The turn of -90 about x points the effect's local +z straight up.
    engine::SceneObject& effect = AddGroup(stage.root->GetTransform(), "ShopSpawnEffect",
                                           {{0.0f, 0.9f, 0.0f}, glm::vec3(1.0f), {-90.0f, 0.0f, 0.0f}});
    ui.spawnParticles.push_back(&effect.AddComponent<engine::ParticleEffect>(std::move(sparkles)));
    shop.stage = stage.root;
}

}  // namespace

void BuildCharacterShop(engine::Scene& scene, engine::Transform& canvas, game::ShopManager& shop,
                        engine::Button& openButton) {
    // Created inactive, so the panel stays out of sight until the shop is opened.
    engine::SceneObject& panel = UiPanel(canvas, "CharacterShopPanel", false);
    auto& ui = panel.AddComponent<game::ShopCharactersUI>();
    ui.left_right_speed = kDragFactor;
    ui.shopItemPrefab = std::make_shared<engine::ObjectTemplate>("ShopItem", BuildCard);
    shop.basePanel = &panel;
    shop.charactersUI = &ui;
    engine::Transform& t = panel.GetTransform();
    // Taps on the panel stay on the panel; the start screen beneath does not start the run.
    engine::Image& blocker =
        UiImage(t, "CharacterShopBlocker", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, glm::vec4(0.0f));
    // Stretching replaces the fixed 1080 by 1920 with the parent's full area, so no strip at the
    // edges lets taps through on other screen shapes.
    blocker.GetComponent<engine::RectTransform>()->Stretch();

    UiCaption(t, "CharacterShopTitle", {{0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -270.0f}}, "CHARACTERS", 84,
              UiColors::kWhite);
    engine::Button& back =
        UiButton(t, "ShopBackButton", {{0.0f, 1.0f}, {200, 120}, {130, -140}}, "BACK", UiColors::kNight, 44);
    back.onClick.Add([&shop] { shop.BackButton_OnClick(); }).Release();
    openButton.onClick.Add([&shop] { shop.Open(); }).Release();
    // The cover is whatever holds the open button, so the button must already have its parent when
    // this runs.
    shop.cover.screen = openButton.GetTransform().Parent();

    engine::Image& cards = UiImage(t, "CharacterShopCards", {{0.5f, 0.0f}, {1040.0f, 980.0f}, {0.0f, 660.0f}},
                                   glm::vec4(0.16f, 0.13f, 0.25f, 0.85f), "rounded");
    auto& pages = cards.Object().AddComponent<game::ShopPages>();
    // Every page is built here, however many sets exist. The same order goes into the grids and
    // the page list, so entry i of both means the same page. The page's top edge lies 445 - 415 =
    // 30 below the panel's top and its bottom 860 below, which leaves 120 of the 980 for the row
    // of page buttons.
    for (int i = 0; i < kPages; ++i) {
        engine::SceneObject& page =
            UiImage(cards.GetTransform(), "CharacterShopPage" + std::to_string(i + 1),
                    {{0.5f, 1.0f}, {1000.0f, 830.0f}, {0.0f, -445.0f}}, glm::vec4(0.0f))
                .Object();
        auto& grid = page.AddComponent<game::ShopCategoryGrid>();
        grid.category = game::ShopCategory::main;
        grid.gridRect = page.GetComponent<engine::RectTransform>();
        grid.layout = {kCardSize, {30.0f, 30.0f}, 2};
        ui.grids.push_back(&grid);
        pages.pages.push_back(&page);
    }
    pages.previousButton = &UiButton(cards.GetTransform(), "ShopPrevPage",
                                     {{0.0f, 0.0f}, {160, 100}, {120, 70}}, "<", UiColors::kTeal, 64);
    pages.nextButton = &UiButton(cards.GetTransform(), "ShopNextPage", {{1.0f, 0.0f}, {160, 100}, {-120, 70}},
                                 ">", UiColors::kTeal, 64);
    pages.pageText = &UiCaption(cards.GetTransform(), "ShopPageText", {{0.5f, 0.0f}, {300, 90}, {0, 70}},
                                "1/1", 48, UiColors::kWhite);
    // Turning a page refreshes the cards as well, so a page just shown does not keep an older
    // state.
    pages.onPageShown = [&ui] { ui.UpdateUI(); };
    BuildStage(scene, shop, ui);
}

}  // namespace content
