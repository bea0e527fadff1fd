/*
 * Builds the banner strip and the full-screen ad card under the canvas and hands their widgets to
 * a HouseAdCard. Both are children of one root that carries the component, so either can be shown
 * without the other. The root is created asleep, filled and wired, and woken as the last step.
 */
#include "content/scene/AdCard.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/HouseAdCard.h"

namespace content {
namespace {

const glm::vec4 kShade{0.05f, 0.06f, 0.12f, 0.92f};
const glm::vec4 kCardColor{0.98f, 0.83f, 0.25f, 1.0f};
const glm::vec4 kInk{0.16f, 0.1f, 0.22f, 1.0f};
const glm::vec4 kClose{0.2f, 0.2f, 0.26f, 1.0f};

}  // namespace

void BuildAdCard(engine::Transform& canvas) {
    engine::SceneObject& root = UiPanel(canvas, "HouseAds", false);  // woken once wired
    auto& view = root.AddComponent<game::HouseAdCard>();

    // Anchored to the bottom edge: with a centred pivot, an offset of 75, half the height of 150,
    // sets the strip flush with it.
    engine::Image& bannerStrip = UiImage(root.GetTransform(), "HouseBanner",
                                         {{0.5f, 0.0f}, {1080, 150}, {0, 75}}, kCardColor, "rounded");
    UiLabel(bannerStrip.GetTransform(), "HouseBannerText", {{0.5f, 0.5f}, {1000, 120}, {0, 0}},
            "Couple Runner: new outfits in the shop!", 44, kInk);
    // The strip lets touches through, so it does not block what lies beneath.
    bannerStrip.raycastTarget = false;
    view.banner = &bannerStrip.Object();

    engine::SceneObject& card = UiPanel(root.GetTransform(), "HouseAdCard", false);
    auto& shade = card.AddComponent<engine::Image>();
    shade.color = kShade;  // covers the game and catches every touch
    engine::Image& face = UiImage(card.GetTransform(), "HouseAdFace", {{0.5f, 0.5f}, {860, 1200}, {0, 0}},
                                  kCardColor, "rounded");
    view.title = &UiLabel(face.GetTransform(), "HouseAdTitle", {{0.5f, 1.0f}, {800, 200}, {0, -180}},
                          "Couple Runner", 68, kInk);
    UiLabel(face.GetTransform(), "HouseAdPitch", {{0.5f, 0.5f}, {800, 300}, {0, 60}},
            "Run together, get rich together", 56, kInk);
    view.countdown = &UiLabel(face.GetTransform(), "HouseAdCountdown", {{0.5f, 0.5f}, {300, 200}, {0, -200}},
                              "3", 140, kInk);
    // A child of the panel, not of the face, so its anchor is the panel's corner. With a centred
    // pivot, 110 less half of 150 leaves a margin of 35.
    view.closeButton = &UiButton(card.GetTransform(), "HouseAdCloseButton",
                                 {{1.0f, 1.0f}, {150, 150}, {-110, -110}}, "X", kClose, 72);
    view.skipButton = &UiButton(card.GetTransform(), "HouseAdSkipButton",
                                {{0.5f, 0.0f}, {420, 140}, {0, 180}}, "SKIP", kClose, 60);
    view.card = &card;
    // Wakes the root only after the view's pointers are set. The card panel was created inactive
    // and is left for the view to show.
    root.SetActive(true);
}

}  // namespace content
