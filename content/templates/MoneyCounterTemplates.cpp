/*
 * Paints the coin picture, makes the flying icon's template and builds the counter panel. They
 * meet in the sprite name "coin": AddMoneyCounterPictures registers the painter under it, and both
 * the icon and the panel's coin ask for it and tint it gold. BuildMoneyCounter then gives MoneyUI
 * its label, the canvas rect and the landing point of the icons.
 */
#include "content/templates/MoneyCounterTemplates.h"

#include "content/TemplateTable.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/Scene.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyUI.h"

namespace content {
namespace {

constexpr glm::vec4 kCoinGold = UiColors::kCoinGold;
const glm::vec4 kCounterShade{0.0f, 0.0f, 0.0f, 0.3f};
constexpr int kIconPool = 30;
constexpr int kCoinSize = 128;

// A white coin with a darker rim and a stamped bar; images tint it gold.
engine::Bitmap Coin() {
    engine::Bitmap coin = engine::MakeCircle(kCoinSize);
    const engine::Bitmap face = engine::MakeCircle(96, {235, 235, 235, 255});
    const engine::Bitmap bar = engine::MakeRoundedRect(20, 56, 8.0f, {205, 205, 205, 255});
    // Copies only pixels that are more than half opaque; the clear corners around a round part
    // would otherwise overwrite the rim.
    const auto stamp = [&coin](const engine::Bitmap& part, int left, int top) {
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) {
                if (part.Pixel(x, y).a > 127) coin.SetPixel(left + x, top + y, part.Pixel(x, y));
            }
        }
    };
    // Darkens the whole disc and keeps its alpha, so the outline survives. This has to come before
    // the stamps, which it would paint over.
    for (int y = 0; y < coin.height; ++y) {
        for (int x = 0; x < coin.width; ++x) {
            const glm::u8vec4 p = coin.Pixel(x, y);
            coin.SetPixel(x, y, {170, 170, 170, p.a});
        }
    }
    // The offsets centre the parts: (128 - 96) / 2 = 16 for the face, (128 - 20) / 2 = 54 and (128
    // - 56) / 2 = 36 for the bar. A new kCoinSize needs new offsets.
    stamp(face, 16, 16);
    stamp(bar, 54, 36);
    return coin;
}

}  // namespace

void AddMoneyCounterPictures(engine::BitmapLibrary& library) {
    library.AddPainted("coin", {kCoinSize, kCoinSize}, Coin);  // painted when first drawn
}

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
    constexpr glm::vec2 kSize{330.0f, 110.0f};
    constexpr float kCoinX = 60.0f;  // from the panel's left edge
    engine::Image& panel =
        UiImage(canvas, "MoneyCounter", {{0.5f, 0.5f}, kSize, {340.0f, 860.0f}}, kCounterShade, "rounded");
    panel.raycastTarget = false;
    UiImage(panel.GetTransform(), "MoneyCounterCoin", {{0.0f, 0.5f}, {90.0f, 90.0f}, {kCoinX, 0.0f}},
            kCoinGold, "coin")
        .raycastTarget = false;
    engine::Text& total = UiLabel(panel.GetTransform(), "MoneyCounterText",
                                  {{0.5f, 0.5f}, {220.0f, 100.0f}, {45.0f, 0.0f}}, "0", 64);
    total.alignment = engine::Text::Alignment::MiddleRight;
    auto& counter = panel.Object().AddComponent<game::MoneyUI>();
    counter.moneyText = &total;
    // Looked up on the canvas object itself, so that object needs its RectTransform before this
    // call.
    counter.canvasRect = canvas.Object().GetComponent<engine::RectTransform>();
    // The coin's place measured from the panel's centre instead of its left edge: 60 - 330 / 2 =
    // -105.
    counter.iconLanding = {kCoinX - kSize.x / 2, 0.0f};
    return counter;
}

}  // namespace content
