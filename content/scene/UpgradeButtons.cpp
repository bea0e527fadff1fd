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

constexpr glm::vec2 kButtonSize{340.0f, 470.0f};
constexpr glm::vec2 kPanelSize{300.0f, 92.0f};
constexpr float kPanelY = -385.0f;  // from the button's top

engine::SceneObject& Panel(engine::Transform& button, const std::string& name, glm::vec4 colour) {
    engine::Image& panel =
        UiImage(button, name, {{0.5f, 1.0f}, kPanelSize, {0.0f, kPanelY}}, colour, "rounded");
    panel.raycastTarget = false;
    return panel.Object();
}

engine::Text& PanelText(engine::Transform& panel, const std::string& name, const std::string& text,
                        glm::vec2 offset) {
    engine::Text& label = UiLabel(panel, name, {{0.5f, 0.5f}, {200.0f, 80.0f}, offset}, text, 52);
    label.raycastTarget = false;
    return label;
}

game::UpgradeButton& MakeButton(engine::Transform& parent, const std::string& who, game::CharacterType type,
                                glm::vec4 colour, float x, game::UpgradeManager& manager) {
    const std::string name = who + "UpgradeButton";
    engine::Button& main = UiButton(parent, name, {{0.5f, 0.0f}, kButtonSize, {x, 270.0f}}, "", colour);
    engine::Transform& root = main.GetTransform();
    auto& button = main.Object().AddComponent<game::UpgradeButton>();
    button.type = type;
    button.mainButton = &main;
    button.manager = &manager;

    button.ppImage =
        &UiImage(root, name + "Portrait", {{0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -90.0f}}, UiColors::kWhite);
    button.levelText =
        &UiLabel(root, name + "Level", {{0.5f, 1.0f}, {320.0f, 56.0f}, {0.0f, -200.0f}}, "LEVEL 1", 46);
    button.stackMoneyImage = &UiImage(root, name + "Stack", {{0.5f, 1.0f}, {150.0f, 60.0f}, {0.0f, -278.0f}},
                                      UiColors::kWhite, EconomyPictures::StackNames().front());

    button.moneyPanel = &Panel(root, name + "PricePanel", UiColors::kInk);
    UiImage(button.moneyPanel->GetTransform(), name + "PriceCoin",
            {{0.0f, 0.5f}, {64.0f, 64.0f}, {48.0f, 0.0f}}, UiColors::kCoinGold, "coin")
        .raycastTarget = false;
    button.moneyPanelText = &PanelText(button.moneyPanel->GetTransform(), name + "Price", "0", {30.0f, 0.0f});

    engine::Image& grey =
        UiImage(root, name + "Grey", {{0.5f, 0.5f}, kButtonSize, {0.0f, 0.0f}}, UiColors::kGrey, "rounded");
    grey.raycastTarget = false;
    button.noMoneyGrey = &grey.Object();

    button.freeRwPanel = &Panel(root, name + "FreeOffer", UiColors::kGreen);
    UiImage(button.freeRwPanel->GetTransform(), name + "FreeOfferAd",
            {{0.0f, 0.5f}, {64.0f, 64.0f}, {48.0f, 0.0f}}, UiColors::kWhite, EconomyPictures::kAd)
        .raycastTarget = false;
    PanelText(button.freeRwPanel->GetTransform(), name + "FreeOfferText", "FREE", {30.0f, 0.0f});

    button.maxedPanel = &Panel(root, name + "Maxed", UiColors::kGold);
    PanelText(button.maxedPanel->GetTransform(), name + "MaxedText", "MAX", {0.0f, 0.0f}).color =
        UiColors::kInk;

    button.freeRwPanel->SetActive(false);
    button.maxedPanel->SetActive(false);
    return button;
}

}  // namespace

void BuildUpgradeButtons(engine::Transform& startScreen, game::UpgradeManager& manager) {
    manager.moneyStackSprites = EconomyPictures::StackNames();
    manager.upgradeButtons[0] =
        &MakeButton(startScreen, "Thief", game::CharacterType::thief, UiColors::kNight, -185.0f, manager);
    manager.upgradeButtons[1] =
        &MakeButton(startScreen, "Beauty", game::CharacterType::beauty, UiColors::kPink, 185.0f, manager);
}

}  // namespace content
