#include "content/templates/MoneyCounterTemplates.h"

#include "content/TemplateTable.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyUI.h"

namespace content {
namespace {

const glm::vec4 kCoinGold{1.0f, 0.8f, 0.18f, 1.0f};
const glm::vec4 kCounterShade{0.0f, 0.0f, 0.0f, 0.3f};
constexpr int kIconPool = 30;

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> MakeMoneyIconTemplate() {
    return std::make_shared<engine::ObjectTemplate>("MoneyIcon", [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, {90.0f, 90.0f});
        auto& coin = root.AddComponent<engine::Image>();
        coin.sprite = "coin";
        coin.color = kCoinGold;
        coin.raycastTarget = false;
    });
}

void AddMoneyCounterTemplates(TemplateTable& table) {
    table.Add(game::MoneyUI::kIconTemplateId, MakeMoneyIconTemplate(), kIconPool, true, false);
}

game::MoneyUI& BuildMoneyCounter(engine::Transform& canvas) {
    // Pinned at the canvas centre so that its anchored position and the icons' share one origin.
    engine::Image& panel = UiImage(canvas, "MoneyCounter", {{0.5f, 0.5f}, {330.0f, 110.0f}, {340.0f, 860.0f}},
                                   kCounterShade, "rounded");
    panel.raycastTarget = false;
    UiImage(panel.GetTransform(), "MoneyCounterCoin", {{0.0f, 0.5f}, {90.0f, 90.0f}, {60.0f, 0.0f}},
            kCoinGold, "coin")
        .raycastTarget = false;
    engine::Text& total = UiLabel(panel.GetTransform(), "MoneyCounterText",
                                  {{0.5f, 0.5f}, {220.0f, 100.0f}, {45.0f, 0.0f}}, "0", 64);
    total.alignment = engine::Text::Alignment::MiddleRight;
    auto& counter = panel.Object().AddComponent<game::MoneyUI>();
    counter.moneyText = &total;
    counter.canvasRect = canvas.Object().GetComponent<engine::RectTransform>();
    return counter;
}

}  // namespace content
