/*
 * Builds the two upgrade buttons of the start screen and links them with their manager.
 * BuildUpgradeButtons hands over the stack picture names, then calls MakeButton once per
 * character. MakeButton creates the widgets under one root button and stores pointers to those
 * that change in a game::UpgradeButton component. Buttons and manager end up pointing at each
 * other, so the manager must stay alive as long as its buttons use it.
 */
#include "content/scene/UpgradeButtons.h"

#include "content/ui/EconomyPictures.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeManager.h"

#include <string>

namespace content {
namespace {

// Beside the couple, one at each edge of the screen, above the banner.
constexpr glm::vec2 kButtonSize{280.0f, 380.0f};
constexpr float kButtonX = 385.0f;  // from the screen's middle
constexpr float kButtonY = 430.0f;  // from its foot
constexpr glm::vec2 kPanelSize{250.0f, 84.0f};
// The price, free offer and MAX panels share this place and size, so two of them shown together
// would overlap.
constexpr float kPanelY = -322.0f;  // from the button's top
// Brings the 160-unit portrait down to 128 units.
constexpr float kPortraitScale = 0.8f;

engine::SceneObject& Panel(engine::Transform& button, const std::string& name, glm::vec4 colour) {
    return UiPicture(button, name, {{0.5f, 1.0f}, kPanelSize, {0.0f, kPanelY}}, colour, "rounded").Object();
}

engine::Text& PanelText(engine::Transform& panel, const std::string& name, const std::string& text,
                        glm::vec2 offset) {
    return UiCaption(panel, name, {{0.5f, 0.5f}, {180.0f, 76.0f}, offset}, text, 48);
}

// The widget names grow from who: "Thief" gives "ThiefUpgradeButton", and its level caption
// becomes "ThiefUpgradeButtonLevel".
game::UpgradeButton& MakeButton(engine::Transform& parent, const std::string& who, game::CharacterType type,
                                glm::vec4 colour, float x, game::UpgradeManager& manager) {
    const std::string name = who + "UpgradeButton";
    engine::Button& main = UiButton(parent, name, {{0.5f, 0.0f}, kButtonSize, {x, kButtonY}}, "", colour);
    engine::Transform& root = main.GetTransform();
    auto& button = main.Object().AddComponent<game::UpgradeButton>();
    button.type = type;
    button.mainButton = &main;
    button.manager = &manager;

    button.ppImage = &UiPicture(root, name + "Portrait", {{0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -74.0f}},
                                UiColors::kWhite);
    button.ppImage->GetTransform().SetLocalScale(glm::vec3(kPortraitScale));
    button.levelText =
        &UiCaption(root, name + "Level", {{0.5f, 1.0f}, {270.0f, 50.0f}, {0.0f, -165.0f}}, "LEVEL 1", 42);
    // Starts with the first stack picture; front() needs StackNames() to hold at least one name.
    button.stackMoneyImage =
        &UiPicture(root, name + "Stack", {{0.5f, 1.0f}, {150.0f, 60.0f}, {0.0f, -227.0f}}, UiColors::kWhite,
                   EconomyPictures::StackNames().front());

    button.moneyPanel = &Panel(root, name + "PricePanel", UiColors::kInk);
    UiPicture(button.moneyPanel->GetTransform(), name + "PriceCoin",
              {{0.0f, 0.5f}, {56.0f, 56.0f}, {42.0f, 0.0f}}, UiColors::kCoinGold, "coin");
    // Moved 28 units right of the middle to make room for the coin at the left edge. The MAX text
    // has no icon and stays centred.
    button.moneyPanelText = &PanelText(button.moneyPanel->GetTransform(), name + "Price", "0", {28.0f, 0.0f});

    // As large as the button and centred on it, so it covers the whole face. It is created after
    // the price panel but before the free offer and MAX panels; keep that order if siblings draw
    // in creation order.
    button.noMoneyGrey =
        &UiPicture(root, name + "Grey", {{0.5f, 0.5f}, kButtonSize, {0.0f, 0.0f}}, UiColors::kGrey, "rounded")
             .Object();

    button.freeRwPanel = &Panel(root, name + "FreeOffer", UiColors::kGreen);
    UiPicture(button.freeRwPanel->GetTransform(), name + "FreeOfferAd",
              {{0.0f, 0.5f}, {56.0f, 56.0f}, {42.0f, 0.0f}}, UiColors::kWhite, EconomyPictures::kAd);
    PanelText(button.freeRwPanel->GetTransform(), name + "FreeOfferText", "FREE", {28.0f, 0.0f});

    button.maxedPanel = &Panel(root, name + "Maxed", UiColors::kGold);
    PanelText(button.maxedPanel->GetTransform(), name + "MaxedText", "MAX", {0.0f, 0.0f}).color =
        UiColors::kInk;

    // A new button shows its price panel; the two panels that share its place start hidden.
    button.freeRwPanel->SetActive(false);
    button.maxedPanel->SetActive(false);
    return button;
}

}  // namespace

void BuildUpgradeButtons(engine::Transform& startScreen, game::UpgradeManager& manager) {
    manager.moneyStackSprites = EconomyPictures::StackNames();
    manager.upgradeButtons[0] =
        &MakeButton(startScreen, "Thief", game::CharacterType::thief, UiColors::kNight, -kButtonX, manager);
    manager.upgradeButtons[1] =
        &MakeButton(startScreen, "Beauty", game::CharacterType::beauty, UiColors::kPink, kButtonX, manager);
}

}  // namespace content
