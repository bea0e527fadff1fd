/*
 * Checks where rects end up on the screen or in the world, and in which order graphics are drawn.
 * Each test builds images through the fixture, edits their anchors, pivots and sizes, and compares
 * the result with numbers worked out by hand, with y pointing up from the lower left corner. No
 * frame runs between a change and the reading, so the queries must reflect the current fields.
 */
#include "UiFixture.h"

#include <cmath>
#include <vector>

namespace {

using engine::UiRect;

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

using UiLayoutTest = UiFixture;

TEST_F(UiLayoutTest, ScreenCanvasScalesTheReferenceLayoutToTheScreen) {
    auto& button = AddImage("Button", canvas, {200, 100}).Rect();
    auto& full = AddImage("Backdrop", canvas, {0, 0}).Rect();
    full.Stretch();
    auto& header = AddImage("Header", canvas, {200, 100}).Rect();
    // With anchors and pivot at the top centre, the position of -50 puts the header's upper edge
    // 50 canvas pixels below the top of the screen: 1870 at a height of 1920.
    header.anchorMin = header.anchorMax = header.pivot = {0.5f, 1.0f};
    header.SetAnchoredPosition({0, -50});

    struct Case {
        glm::ivec2 screen;
        float scale;
        UiRect button;
        UiRect header;
    };
    // 1080 x 2400 is taller than the reference: width and height blend on a log scale.
    const float tall = std::sqrt(1.25f);
    // At 2400 the width ratio is 1 and the height ratio 1.25; an even blend of their logarithms
    // gives the square root of 1.25, about 1.118. At 540 x 960 both ratios are 0.5, so the 200 x
    // 100 button covers 100 x 50 around (270, 480).
    const std::vector<Case> cases = {
        {{540, 960}, 0.5f, {{220, 455}, {320, 505}}, {{220, 885}, {320, 935}}},
        {{1080, 1920}, 1.0f, {{440, 910}, {640, 1010}}, {{440, 1770}, {640, 1870}}},
        {{1080, 2400},
         tall,
         {{540 - 100 * tall, 1200 - 50 * tall}, {540 + 100 * tall, 1200 + 50 * tall}},
         {{540 - 100 * tall, 2400 - 150 * tall}, {540 + 100 * tall, 2400 - 50 * tall}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        scene.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        ExpectRect(button.GetScreenRect(), c.button);
        ExpectRect(header.GetScreenRect(), c.header);
        ExpectRect(full.GetScreenRect(), {{0, 0}, glm::vec2(c.screen)});
    }
}

TEST_F(UiLayoutTest, NestedRectsFollowParentAnchorsPivotScaleAndRotation) {
    engine::Image& panelImage = AddImage("Panel", canvas, {400, 200}, {100, 0});
    auto& panel = panelImage.Rect();
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // Stretched across the panel's width with 20-pixel margins, 50 high at its bottom edge.
    auto& bar = AddImage("Bar", panelImage, {0, 0}).Rect();
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    bar.sizeDelta = {-40, 50};
    bar.SetAnchoredPosition({0, 10});
    // Panel: 800 x 400 on screen around (640, 960); bar: 720 wide, 100 high, 20 above the bottom.
    ExpectRect(bar.GetScreenRect(), {{280, 780}, {1000, 880}});
    // Size is in local units, before the panel's scale of 2: the anchors span 400, and the delta
    // of -40 leaves 360.
    EXPECT_NEAR(bar.Size().x, 360.0f, 1e-4f);

    bar.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 100);
    // The delta is relative to the anchor span, so a width of 100 across 400 needs -300.
    EXPECT_NEAR(bar.sizeDelta.x, -300.0f, 1e-4f);

    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const auto corners = panel.GetWorldCorners();
    // The lower left corner lies at (-400, -200) from the pivot, and a quarter turn takes it to
    // (200, -400). The screen rect below is the upright box around the turned corners, now 400
    // wide and 800 high.
    EXPECT_NEAR(corners[0].x, 640 + 200, 1e-3f) << "lower left turned a quarter about the pivot";
    EXPECT_NEAR(corners[0].y, 960 - 400, 1e-3f);
    ExpectRect(panel.GetScreenRect(), {{440, 560}, {840, 1360}});
}

TEST_F(UiLayoutTest, ScreenPixelsMapBackToLocalAndAnchoredPositions) {
    scene.SetScreenSize({540, 960});
    auto& icon = AddImage("Icon", canvas, {100, 100}).Rect();
    icon.anchorMin = icon.anchorMax = {0, 0};
    const auto anchored = icon.ScreenToAnchoredPosition({100, 200});
    ASSERT_TRUE(anchored);
    // The half-size screen has a scale of 0.5, so 100 pixels from the lower left anchor are 200
    // canvas units.
    EXPECT_NEAR(anchored->x, 200.0f, 1e-4f);
    EXPECT_NEAR(anchored->y, 400.0f, 1e-4f);
    icon.SetAnchoredPosition(*anchored);
    EXPECT_NEAR(icon.PivotWorldPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(icon.PivotWorldPosition().y, 200.0f, 1e-3f);
    const auto local = icon.ScreenToLocal({110, 190});
    ASSERT_TRUE(local);
    // Local positions count from the pivot: (110, 190) is (10, -10) pixels from it, or (20, -20)
    // units.
    EXPECT_NEAR(local->x, 20.0f, 1e-4f);
    EXPECT_NEAR(local->y, -20.0f, 1e-4f);
}

TEST_F(UiLayoutTest, WorldSpaceCanvasIsPlacedByItsTransform) {
    engine::Canvas& label = MakeCanvas("MoneyLabel");
    label.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.Rect().sizeDelta = {200, 100};
    label.GetTransform().SetLocalPosition({0, 2, 5});
    EXPECT_EQ(label.ScaleFactor(), 1.0f);
    auto& panel = AddImage("Panel", label, {100, 50}, {50, 0}).Rect();
    const auto corners = panel.GetWorldCorners();
    // The panel reaches from 0 to 100 across and from -25 to 25 in height, in canvas units. The
    // expected corners make one unit 0.01 in the world: 2 - 0.25 is 1.75.
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1.75f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[2].z, 5.0f, 1e-5f);
    EXPECT_EQ(events.WorldCanvases(), std::vector<const engine::Canvas*>{&label});
    EXPECT_EQ(events.ScreenCanvases(), std::vector<const engine::Canvas*>{&canvas});
}

TEST_F(UiLayoutTest, DrawListFollowsHierarchyAndSkipsHiddenGraphics) {
    engine::Image& back = AddImage("Back", canvas, {400, 400});
    engine::Image& hidden = AddImage("Hidden", back, {10, 10});
    engine::Image& front = AddImage("Front", canvas, {10, 10});
    engine::Canvas& overlay = MakeCanvas("Overlay", 1);
    engine::Image& top = AddImage("Top", overlay, {10, 10});
    engine::Image& first = AddImage("First", back, {10, 10});
    // Created last but moved ahead of its siblings, so the expected order shows that the hierarchy
    // decides and not the order of creation.
    first.GetTransform().SetAsFirstSibling();
    hidden.SetEnabled(false);
    std::vector<engine::UiDrawItem> items;
    events.CollectScreenDrawItems(items);
    std::vector<const engine::Graphic*> order;
    for (const auto& item : items) order.push_back(item.graphic);
    // A parent comes before its children, and the overlay with the higher sort order follows the
    // whole first canvas.
    EXPECT_EQ(order, (std::vector<const engine::Graphic*>{&back, &first, &front, &top}));
}

}  // namespace
