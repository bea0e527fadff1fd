/*
 * Builds the award pop-up: a shaded panel with a headline, a large award picture, a "current /
 * max" count, a grid of award slots and a continue button. Each widget that changes is stored in
 * the AwardPopUp component on the root, which is woken only when the wiring is complete.
 */
#include "content/scene/AwardPopUpPanel.h"

#include "content/templates/AwardTemplates.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelend/AwardPopUp.h"

#include <iterator>

namespace content {
namespace {

const glm::vec4 kShade{0.05f, 0.06f, 0.12f, 0.88f};
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kGreen{0.3f, 0.78f, 0.42f, 1.0f};

}  // namespace

void BuildAwardPopUp(engine::Transform& canvas) {
    engine::SceneObject& root = UiPanel(canvas, "AwardPopUp", false);  // woken once wired
    auto& popUp = root.AddComponent<game::AwardPopUp>();
    // The contents sit in a child of their own, so they can be hidden while the component's object
    // stays active.
    engine::SceneObject& main = UiPanel(root.GetTransform(), "AwardPopUpMain", false);
    main.AddComponent<engine::Image>().color = kShade;
    engine::Transform& m = main.GetTransform();
    popUp.main = &main;
    popUp.unlockText = &UiLabel(m, "AwardUnlockText", {{0.5f, 1.0f}, {1000, 140}, {0, -330}}, "", 80, kGold);
    popUp.mainAwardImage = &UiImage(m, "AwardMainImage", {{0.5f, 0.5f}, {96, 96}, {0, 380}}, kWhite);
    // Enlarges the 96-unit picture to 288 units on screen.
    popUp.mainAwardImage->GetTransform().SetLocalScale(glm::vec3(3.0f));
    popUp.currentAwardtext =
        &UiLabel(m, "AwardCurrentText", {{0.5f, 0.5f}, {200, 110}, {-90, 110}}, "0", 90, kWhite);
    UiLabel(m, "AwardSlash", {{0.5f, 0.5f}, {60, 110}, {0, 110}}, "/", 90, kWhite);
    popUp.maxAwardText = &UiLabel(m, "AwardMaxText", {{0.5f, 0.5f}, {200, 110}, {90, 110}}, "0", 90, kWhite);
    constexpr int kColumns = 4;
    // One slot per award id, so the grid grows with that table.
    const int slots = static_cast<int>(std::size(kAwardIds));
    for (int i = 0; i < slots; ++i) {
        // Subtracting 1.5 centres four columns on x = 0, at -330, -110, 110 and 330. Slot 5 is
        // column 1, row 1, so it lands at (-110, -340). Steps of 220 leave gaps of 30 between
        // slots 190 wide.
        const float x = (static_cast<float>(i % kColumns) - 1.5f) * 220.0f;
        const float y = -120.0f - static_cast<float>(i / kColumns) * 220.0f;
        // The factor scales alpha too, giving a faint, mostly transparent tile.
        engine::Image& slot = UiImage(m, "AwardSlot" + std::to_string(i), {{0.5f, 0.5f}, {190, 190}, {x, y}},
                                      kWhite * 0.25f, "rounded");
        auto& item = slot.Object().AddComponent<game::AwardGridItem>();
        item.mainImage = &UiImage(slot.GetTransform(), "AwardSlotImage" + std::to_string(i),
                                  {{0.5f, 0.5f}, {96, 96}, {0, 0}}, kWhite);
        item.mainImage->GetTransform().SetLocalScale(glm::vec3(1.6f));
        // Pushed in index order, so item i belongs to slot i.
        popUp.gridItems.push_back(&item);
    }
    popUp.continueButton =
        &UiButton(m, "AwardContinueButton", {{0.5f, 0.0f}, {520, 170}, {0, 260}}, "CONTINUE", kGreen, 72);
    root.SetActive(true);
}

}  // namespace content
