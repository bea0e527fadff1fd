/*
 * Assembles the UI shown when a level ends and passes the widgets, as raw pointers, to the game
 * components that drive them. The one public builder makes an inactive root, then calls a helper
 * per section; each helper creates objects under the parent it is given and stores their addresses
 * in EndUI, in the multiplier controller or in a pop-up. The braces in the layout calls read
 * anchor, size, offset, with the anchor as a fraction of the parent. Sections start hidden and
 * this code does not show them again.
 */
#include "content/scene/EndScreen.h"

#include "content/scene/CoupleStage.h"
#include "content/scene/LeaderboardPanel.h"
#include "content/ui/EconomyPictures.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/DynamicRewardedController.h"
#include "game/economy/CharacterOfferPopUp.h"
#include "game/economy/CivilRewardedPopUp.h"
#include "game/screens/EndUI.h"

#include <string>

namespace content {
namespace {

using C = UiColors;
// Far from every road and from the shop's stage.
constexpr glm::vec3 kOfferStagePosition{-600.0f, 0.0f, 0.0f};
const glm::vec4 kRed{0.86f, 0.18f, 0.2f, 1.0f};

// Puts its button first into ContinueButtons and returns the panel, because BuildEndScreen needs
// it as parent for the multiplier and the character progress.
engine::SceneObject& WinPanel(engine::Transform& end, game::EndUI& ui) {
    engine::SceneObject& panel = UiPanel(end, "WinPanel", false);
    UiLabel(panel.GetTransform(), "WinTitle", {{0.5f, 0.8f}, {1000, 200}, {0, 0}}, "LEVEL COMPLETE!", 104,
            C::kGold);
    engine::Button& next = UiButton(panel.GetTransform(), "WinContinueButton",
                                    {{0.5f, 0.14f}, {560, 170}, {0, 0}}, "CONTINUE", C::kGreen, 72);
    ui.ContinueButtons.push_back(&next);
    return panel;
}

// Appends its retry button after the win panel's, so ContinueButtons has the same order as
// Contents in BuildEndScreen: win at 0, fail at 1. Swapping the two calls there would break that
// match.
engine::SceneObject& FailPanel(engine::Transform& end, game::EndUI& ui) {
    engine::SceneObject& panel = UiPanel(end, "FailPanel", false);
    UiLabel(panel.GetTransform(), "FailTitle", {{0.5f, 0.8f}, {1000, 200}, {0, 0}}, "LEVEL FAILED", 104,
            C::kWhite);
    engine::Image& stamp =
        UiImage(panel.GetTransform(), "BustedMark", {{0.5f, 0.58f}, {640, 240}, {0, 0}}, kRed, "rounded");
    // Tilts the stamp 12 degrees about z. The word is a child of the stamp, so it turns with it
    // and is hidden with it.
    stamp.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    UiLabel(stamp.GetTransform(), "BustedText", {{0.5f, 0.5f}, {640, 240}, {0, 0}}, "BUSTED!", 120,
            C::kWhite);
    // Hidden separately from the panel: opening the fail panel does not bring up the stamp, which
    // has to be switched on through ui.busted.
    stamp.Object().SetActive(false);
    ui.busted = &stamp.Object();
    engine::Button& retry = UiButton(panel.GetTransform(), "FailContinueButton",
                                     {{0.5f, 0.14f}, {560, 170}, {0, 0}}, "TRY AGAIN", C::kPink, 72);
    ui.ContinueButtons.push_back(&retry);
    engine::Button& skip = UiButton(panel.GetTransform(), "SkipLevelButton",
                                    {{0.5f, 0.26f}, {560, 150}, {0, 0}}, "SKIP LEVEL  (AD)", C::kTeal, 60);
    // Off even when the fail panel opens, until something activates it through ui.skipLevelButton.
    skip.Object().SetActive(false);
    ui.skipLevelButton = &skip;
    return panel;
}

// Seven cells under a sweeping arrow, each as wide as its share of the slider.
game::DynamicRewardedController& MultiplierPanel(engine::Transform& win) {
    engine::SceneObject& panel = UiPanel(win, "DynamicRewardPanel", false);
    auto& controller = panel.AddComponent<game::DynamicRewardedController>();
    engine::Transform& root = panel.GetTransform();
    constexpr float kStripWidth = 900.0f;
    const glm::vec2 stripAnchor{0.5f, 0.5f};
    UiImage(root, "MultiplierStrip", {stripAnchor, {kStripWidth + 24, 150}, {0, 0}}, C::kInk, "rounded");
    // Looked up by cell index below without a bounds check, so the list must hold at least kCells
    // shades.
    const std::vector<glm::vec4> shades = {C::kTeal, C::kGreen, C::kGold, C::kPink,
                                           C::kGold, C::kGreen, C::kTeal};
    // Left edge of the current cell as a share of the slider, from 0 to 1. Each pass hands its end
    // on as the next start, so the shares leave no gap or overlap.
    float start = 0.0f;
    for (int cell = 0; cell < game::DynamicRewardedController::kCells; ++cell) {
        // The last cell ends at exactly 1 instead of reading kCellEnds, so the strip always closes
        // at its full width.
        const float end = cell + 1 < game::DynamicRewardedController::kCells
                              ? game::DynamicRewardedController::kCellEnds[static_cast<std::size_t>(cell)]
                              : 1.0f;
        const float width = (end - start) * kStripWidth;
        // Offset of the cell's middle from the strip's middle. A cell from 0.2 to 0.4 is 0.2 * 900
        // = 180 wide and sits at (0.3 - 0.5) * 900 = -180.
        const float x = ((start + end) * 0.5f - 0.5f) * kStripWidth;
        // Drawn 8 units narrower than its share, which leaves a thin gap between neighbours; the
        // true border runs through the middle of that gap.
        auto& box =
            UiImage(root, "MultiplierCell" + std::to_string(cell), {stripAnchor, {width - 8, 120}, {x, 0}},
                    shades[static_cast<std::size_t>(cell)], "rounded");
        // Left empty here. The texts are pushed in cell order, so cellTexts[i] belongs to the cell
        // that ends at kCellEnds[i], or at 1 for the last.
        controller.cellTexts.push_back(&UiLabel(box.GetTransform(),
                                                "MultiplierCellText" + std::to_string(cell),
                                                {{0.5f, 0.5f}, {width, 120}, {0, 0}}, "", 56, C::kInk));
        start = end;
    }
    // Same anchor and width as the strip, only 110 higher, so a position along the track points at
    // the cell covering that share. Changing one width without the other would make the arrow
    // point at the wrong cell.
    engine::SceneObject& track =
        UiRect(root, "MultiplierArrowTrack", {stripAnchor, {kStripWidth, 40}, {0, 110}});
    auto& slider = track.AddComponent<engine::Slider>();
    // The arrow is moved by code; the player must not be able to drag it onto a better cell.
    slider.SetInteractable(false);
    auto& arrow = UiImage(track.GetTransform(), "MultiplierArrow", {{0.0f, 0.5f}, {70, 90}, {0, 0}},
                          C::kWhite, "arrow_down");
    slider.handleRect = arrow.Object().GetComponent<engine::RectTransform>();
    controller.slider = &slider;

    engine::SceneObject& claimRoot = UiRect(root, "DynamicRWButtonRoot", {{0.5f, 0.28f}, {640, 190}, {0, 0}});
    engine::Button& claim = UiButton(claimRoot.GetTransform(), "DynamicRWButton",
                                     {{0.5f, 0.5f}, {640, 190}, {0, 0}}, "", C::kGreen, 64);
    controller.dynamicRWButton = claim.Object().GetComponent<engine::RectTransform>();
    // The button's own caption is empty because two separate labels, the multiplier and the sum,
    // are stacked on it. Both texts are starting values that the controller can replace through
    // these pointers.
    controller.dynamicRWButtonText = &UiLabel(claim.GetTransform(), "DynamicRWButtonText",
                                              {{0.5f, 0.62f}, {620, 100}, {0, 0}}, "CLAIM 2X", 72, C::kWhite);
    controller.moneyText = &UiLabel(claim.GetTransform(), "DynamicRWMoneyText",
                                    {{0.5f, 0.25f}, {620, 70}, {0, 0}}, "+0", 52, C::kGold);
    // A zero-alpha colour leaves the button without a visible back, so only its label shows.
    engine::Button& get =
        UiButton(root, "NoThanksButton", {{0.5f, 0.15f}, {420, 120}, {0, 0}}, "", glm::vec4(0.0f), 56);
    controller.noThnksButton = get.Object().GetComponent<engine::RectTransform>();
    controller.noThanksMoneyText = &UiLabel(get.GetTransform(), "NoThanksText",
                                            {{0.5f, 0.5f}, {420, 120}, {0, 0}}, "get 0", 56, C::kWhite);
    // A bare 10 by 10 rect with no image: it marks a position, at the same anchor as the claim
    // button's root.
    controller.dynamicPoint =
        UiRect(root, "DynamicPoint", {{0.5f, 0.28f}, {10, 10}, {0, 0}}).GetComponent<engine::RectTransform>();
    return controller;
}

// Stacks two pictures of the same size and place, the silhouette first and the fill over it, so
// the part of the fill that is shown covers the matching part of the silhouette.
void CharacterProgress(engine::Transform& win, game::EndUI& ui) {
    engine::SceneObject& panel = UiRect(win, "CharacterProgressPanel", {{0.5f, 0.56f}, {420, 420}, {0, 0}});
    ui.characterProgressPanel = &panel;
    ui.characterShioultteImage =
        &UiImage(panel.GetTransform(), "CharacterSilhouette", {{0.5f, 0.5f}, {380, 380}, {0, 0}}, C::kWhite);
    ui.characterImage =
        &UiImage(panel.GetTransform(), "CharacterFill", {{0.5f, 0.5f}, {380, 380}, {0, 0}}, C::kWhite);
    // Filled and vertical together let the picture be revealed along its height instead of being
    // scaled.
    ui.characterImage->type = engine::Image::Type::Filled;
    ui.characterImage->fillMethod = engine::Image::FillMethod::Vertical;
    ui.characterProgressText = &UiLabel(panel.GetTransform(), "CharacterProgressText",
                                        {{0.5f, 0.0f}, {420, 100}, {0, -40}}, "%0", 72, C::kGold);
    panel.SetActive(false);
}

// On the screen's own object, so the offer can start its timers while the screen is still waking.
game::CivilRewardedPopUp& CivilOffer(engine::Transform& end) {
    auto& popUp = end.Object().AddComponent<game::CivilRewardedPopUp>();
    // Only this child panel is switched on and off. The component itself sits on the end object,
    // so hiding the offer does not disable it.
    engine::SceneObject& base = UiPanel(end, "CivilOfferPanel", false);
    popUp.basePanel = &base;
    UiImage(base.GetTransform(), "CivilOfferShade", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, C::kShade)
        .Object()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    auto& card = UiImage(base.GetTransform(), "CivilOfferCard", {{0.5f, 0.52f}, {900, 1200}, {0, 0}},
                         C::kNight, "card");
    engine::Transform& c = card.GetTransform();
    UiLabel(c, "CivilOfferTitle", {{0.5f, 0.93f}, {860, 110}, {0, 0}}, "NEW CIVILIAN!", 80, C::kGold);
    popUp.mainImage = &UiImage(c, "CivilOfferPicture", {{0.5f, 0.6f}, {420, 420}, {0, 0}}, C::kWhite);
    popUp.nameText = &UiLabel(c, "CivilOfferName", {{0.5f, 0.36f}, {860, 100}, {0, 0}}, "", 72, C::kWhite);
    popUp.titleText = &UiLabel(c, "CivilOfferRole", {{0.5f, 0.29f}, {860, 80}, {0, 0}}, "", 52, C::kTeal);
    popUp.answers.rewardedButton =
        &UiButton(c, "CivilKeepButton", {{0.5f, 0.15f}, {600, 160}, {0, 0}}, "", C::kGreen, 64);
    // The label is separate from the button, whose caption is empty, so the pop-up can reword it
    // through rwButtonText.
    popUp.rwButtonText = &UiLabel(popUp.answers.rewardedButton->GetTransform(), "CivilKeepText",
                                  {{0.5f, 0.5f}, {600, 160}, {0, 0}}, "KEEP HER", 64, C::kWhite);
    // Parented to the base, not the card, so 0.08 is measured on the full panel. At a height of
    // 1920 that is about 154 from the bottom, while the card's lower edge is at 0.52 * 1920 - 600,
    // about 398.
    popUp.answers.loseButton = &UiButton(base.GetTransform(), "CivilLoseButton",
                                         {{0.5f, 0.08f}, {420, 110}, {0, 0}}, "", glm::vec4(0.0f), 52);
    popUp.loseText = &UiLabel(popUp.answers.loseButton->GetTransform(), "CivilLoseText",
                              {{0.5f, 0.5f}, {420, 110}, {0, 0}}, "LOSE HER", 52, C::kWhite);
    return popUp;
}

// Over the end screen with an open middle: the stage's camera shows the set's couple there.
void CharacterOffer(engine::Transform& end) {
    auto& popUp = end.Object().AddComponent<game::CharacterOfferPopUp>();
    engine::SceneObject& base = UiPanel(end, "CharacterOfferPanel", false);
    popUp.basePanel = &base;
    engine::Transform& b = base.GetTransform();
    UiLabel(b, "CharacterOfferTitle", {{0.5f, 0.43f}, {1000, 140}, {0, 0}}, "NEW LOOK UNLOCKED!", 84,
            C::kGold);
    popUp.descriptionText =
        &UiLabel(b, "CharacterOfferName", {{0.5f, 0.37f}, {1000, 100}, {0, 0}}, "", 64, C::kWhite);
    popUp.answers.rewardedButton =
        &UiButton(b, "CharacterOfferUnlockButton", {{0.5f, 0.22f}, {620, 170}, {0, 0}}, "", C::kGreen);
    engine::Transform& unlock = popUp.answers.rewardedButton->GetTransform();
    UiPicture(unlock, "CharacterOfferAd", {{0.0f, 0.5f}, {80, 80}, {80, 0}}, C::kWhite, EconomyPictures::kAd);
    UiCaption(unlock, "CharacterOfferUnlockText", {{0.5f, 0.5f}, {420, 120}, {40, 0}}, "UNLOCK", 68,
              C::kWhite);
    popUp.answers.loseButton = &UiButton(b, "CharacterOfferLoseButton", {{0.5f, 0.12f}, {420, 110}, {0, 0}},
                                         "NO, THANKS", glm::vec4(0.0f), 52);
    // The stage is built in the scene, not under the panel, so hiding the panel does not hide the
    // stage. The pop-up therefore gets its root as well as the points on it.
    const CoupleStage stage = BuildCoupleStage(end.Object().GetScene(), "OfferStage", kOfferStagePosition);
    popUp.stage = stage.root;
    popUp.platform = stage.platform;
    popUp.thiefPoint = stage.thiefPoint;
    popUp.beautyPoint = stage.beautyPoint;
}

}  // namespace

// Builds inactive so that EndUI has its pointers before it can wake. The win panel must exist
// before the multiplier and progress sections that hang from it, and the offers come after both
// panels so that they lie over them.
game::EndUI& BuildEndScreen(engine::Transform& menu, engine::Transform& canvas,
                            std::shared_ptr<const game::LeaderboardNamesData> names) {
    engine::SceneObject& endObject = UiPanel(menu, "EndScreen", false);
    auto& end = endObject.AddComponent<game::EndUI>();
    engine::Transform& root = endObject.GetTransform();
    // Created first so it stays behind the sections that follow; Stretch then replaces the fixed
    // size with that of the parent.
    UiImage(root, "EndShade", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, C::kShade)
        .Object()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    engine::SceneObject& win = WinPanel(root, end);
    end.Contents[0] = &win;
    end.Contents[1] = &FailPanel(root, end);
    end.dynamicRewardedController = &MultiplierPanel(win.GetTransform());
    CharacterProgress(win.GetTransform(), end);
    end.civilPopUp = &CivilOffer(root);
    CharacterOffer(root);
    // The board goes under the canvas, outside this screen's hierarchy, so it does not depend on
    // the end screen being active. EndUI only gets its two buttons.
    const LeaderboardButtons board = BuildLeaderboard(canvas, std::move(names));
    end.leaderboardContiuneButton = board.continueButton;
    end.leaderboardCloseButton = board.closeButton;
    return end;
}

}  // namespace content
