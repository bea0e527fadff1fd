/*
 * Checks the value rules of the UI widgets and how input, child graphics and tweens act on them.
 * Most tests build a widget on the shared canvas, subscribe to its change event, then drive it by
 * setter, pointer, key or name and compare both the value and the events raised. Expected numbers
 * follow from the sizes given, with x and y measured from the canvas centre. Removal is checked
 * after a Frame(), so that call is part of the sequence.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Image;
using engine::RectTransform;

using UiWidgetTest = UiFixture;

TEST_F(UiWidgetTest, FillAmountSliderAndDropdownKeepTheirValuesInRange) {
    Image& bar = AddImage("Bar", canvas, {100, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN needs its own case: comparisons with it are false, so an ordinary clamp would let it
    // through. It has to end up as 0.
    for (auto [set, kept] :
         std::vector<std::pair<float, float>>{{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {nan, 0.0f}}) {
        bar.SetFillAmount(set);
        EXPECT_EQ(bar.FillAmount(), kept) << set;
    }

    auto& slider = AddImage("Slider", canvas, {400, 40}).Object().AddComponent<engine::Slider>();
    std::vector<float> changes;
    auto record = slider.onValueChanged.Add([&](float v) { changes.push_back(v); });
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // Values are rounded, clamped and then compared with the current one before an event is
    // raised: 3.6 becomes 4, 3.8 becomes 4 again and stays silent, 12 is cut to 10 and -4 to 0.
    for (float v : {3.6f, 3.8f, 12.0f, -4.0f}) slider.SetValue(v);
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 0})) << "a value kept equal raises nothing";
    slider.SetValue(8);
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.Value(), 5.0f) << "a shrinking range takes the value along";
    EXPECT_EQ(slider.NormalizedValue(), 1.0f);

    auto& drop = AddImage("Drop", canvas, {300, 80}).Object().AddComponent<engine::Dropdown>();
    auto& caption = AddText("Caption", drop, {300, 80});
    drop.captionText = &caption;
    drop.AddOptions({"red", "green", "blue"});
    // With three options the valid indexes are 0 to 2, so 7 lands on the last and -1 on the first.
    // The closing 1 leaves "green" for the caption check below.
    for (auto [set, kept] : std::vector<std::pair<int, int>>{{7, 2}, {-1, 0}, {1, 1}}) {
        drop.SetValue(set);
        EXPECT_EQ(drop.Value(), kept) << set;
    }
    EXPECT_EQ(caption.text, "green");
    drop.ClearOptions();
    // With no options left the value falls back to 0, although no option has that index.
    EXPECT_EQ(drop.Value(), 0);
    EXPECT_EQ(caption.text, "");
}

TEST_F(UiWidgetTest, DraggingASliderSetsTheValueUnderThePointerAndDrivesFillAndHandle) {
    Image& background = AddImage("Slider", canvas, {400, 40});
    auto& slider = background.Object().AddComponent<engine::Slider>();
    Image& fill = AddImage("Fill", background, {0, 0});
    fill.Rect().Stretch();
    Image& handleArea = AddImage("HandleArea", background, {0, 0});
    handleArea.Rect().Stretch();
    // The area only gives the handle a full-width parent to be anchored in. Stretched over the
    // whole slider, it must not take hits itself.
    handleArea.raycastTarget = false;
    Image& handle = AddImage("Handle", handleArea, {40, 40});
    slider.fillRect = &fill.Rect();
    slider.handleRect = &handle.Rect();
    int changes = 0;
    auto count = slider.onValueChanged.Add([&](float) { ++changes; });

    // The slider spans x from -200 to 200, so a press at -100 gives (-100 + 200) / 400 = 0.25.
    // Fill and handle follow through their anchors, which are fractions of the parent's width and
    // so need no pixel sizes.
    Press(At({-100, 0}));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5f);
    EXPECT_NEAR(fill.Rect().anchorMax.x, 0.25f, 1e-5f);
    EXPECT_NEAR(handle.Rect().anchorMin.x, 0.25f, 1e-5f);
    Move(At({900, 300}));
    EXPECT_EQ(slider.Value(), 1.0f) << "dragging follows the pointer off the slider, clamped";
    Release();
    // One change from the press and one from the move; the release changes nothing.
    EXPECT_EQ(changes, 2);

    slider.SetInteractable(false);
    // The centre would give 0.5 if the slider still took input.
    Tap(At({0, 0}));
    EXPECT_EQ(slider.Value(), 1.0f);
}

struct UiScrollTest : UiFixture {
    // A 400 x 400 view over a 400 x 1200 list hung from the view's top edge.
    Image& view = AddImage("View", canvas, {400, 400});
    engine::ScrollRect& scroll = view.Object().AddComponent<engine::ScrollRect>();
    Image& list = AddImage("List", view, {400, 1200});

    UiScrollTest() {
        view.Object().AddComponent<engine::RectMask>();
        RectTransform& content = list.Rect();
        // Anchors and pivot all sit at the top middle, so an anchored position of zero means the
        // list's top touches the view's top, and a growing y scrolls towards the end. The range is
        // 1200 - 400 = 800 units.
        content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1.0f};
        scroll.content = &content;
    }

    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        Move(to);
        Release();
    }
};

TEST_F(UiScrollTest, DragScrollsTheContentWithinItsEnds) {
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "starts at the top";
    Drag(At({0, -100}), At({50, 200}));
    // Dragging up by 300 of the 800 units gives 1 - 300 / 800 = 0.625, as 1 is the top and 0 the
    // bottom.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.625f, 1e-5f);
    EXPECT_EQ(list.Rect().AnchoredPosition().x, 0.0f) << "no horizontal scrolling";
    // Two more drags of 300 would bring the total to 900, past the 800 available, so the second
    // one runs into the clamp.
    Drag(At({0, -150}), At({0, 150}));
    Drag(At({0, -150}), At({0, 150}));
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(list.Rect().GetScreenRect().min.y, view.Rect().GetScreenRect().min.y, 1e-3f)
        << "clamped: the list's bottom stops at the view's bottom";
}

// The switch stops pointer input but not code: a position of 0 still moves the list by the full
// 800 units, and 2 is clamped to 1, the top.
TEST_F(UiScrollTest, InputOffIgnoresDragsButPositionsStillSet) {
    scroll.inputEnabled = false;
    Drag(At({0, -100}), At({0, 200}));
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(list.Rect().AnchoredPosition(), glm::vec2(0.0f));

    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(list.Rect().AnchoredPosition().y, 800.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(2.0f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(UiWidgetTest, DropdownListPicksAnOptionByName) {
    auto& drop = AddImage("Palette", canvas, {300, 80}).Object().AddComponent<engine::Dropdown>();
    drop.AddOptions({"1|Guard", "2|Bag", "3|Gate"});
    std::vector<int> picked;
    auto record = drop.onValueChanged.Add([&](int v) { picked.push_back(v); });

    ASSERT_TRUE(events.ClickByName("Palette"));
    ASSERT_TRUE(drop.IsExpanded());
    // Item names end in the option's zero-based index, so Item2 is the third option, "3|Gate", and
    // picking it must report 2.
    const auto item = scene.Find("Canvas/Palette_Blocker/Palette_List/Palette_Item2");
    ASSERT_NE(item, nullptr);
    EXPECT_LT(item->GetComponent<RectTransform>()->GetScreenRect().max.y, drop.Rect().GetScreenRect().min.y)
        << "the list hangs below the dropdown";
    EXPECT_TRUE(events.ClickByName("Palette_Item2"));
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_FALSE(drop.IsExpanded());
    // No Frame() has been called since the pick, so the list has to refuse clicks as soon as it
    // closes, without waiting for its objects to leave the scene.
    EXPECT_FALSE(events.ClickByName("Palette_Item1")) << "the closed list takes no clicks";

    events.ClickByName("Palette");
    Tap(At({0, 700}));  // outside the list, on the blocker
    EXPECT_FALSE(drop.IsExpanded());
    Frame();
    EXPECT_EQ(scene.Find("Canvas/Palette_Blocker"), nullptr);
    // Closing through the blocker picks nothing, so the earlier pick remains the only event.
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(UiWidgetTest, TogglesInAGroupExcludeEachOther) {
    auto& group = canvas.Object().AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<Image*> checks;
    for (int i = 0; i < 3; ++i) {
        Image& box = AddImage("Tool" + std::to_string(i), canvas, {80, 80}, {100.0f * i, 0});
        auto& toggle = box.Object().AddComponent<engine::Toggle>();
        checks.push_back(&AddImage("Check", box, {40, 40}));
        toggle.graphic = checks.back();
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    std::vector<std::pair<int, bool>> changes;
    // Holds the subscriptions for the rest of the test. Declared after changes, it is destroyed
    // first, so no callback outlives the vector it writes to.
    std::vector<engine::Subscription> records;
    for (int i = 0; i < 3; ++i)
        records.push_back(toggles[i]->onValueChanged.Add([&changes, i](bool on) {
            changes.push_back({i, on});
        }));

    toggles[0]->SetIsOn(true);
    events.ClickByName("Tool2");
    // The toggle losing its place reports off before the new one reports on, so a listener never
    // hears of two toggles on at once.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {2, true}}));
    EXPECT_FALSE(checks[0]->Enabled());
    EXPECT_TRUE(checks[2]->Enabled());
    events.ClickByName("Tool2");
    EXPECT_TRUE(toggles[2]->IsOn()) << "the only toggle on stays on";
    // Until this is set, clicking the toggle that is on has no effect, which keeps one choice in
    // the group; afterwards the same click may leave none on.
    group.allowSwitchOff = true;
    events.ClickByName("Tool2");
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(UiWidgetTest, InputFieldKeepsWhatItsContentTypeAllowsAndEndsEditing) {
    auto& field = AddImage("Level", canvas, {300, 80}).Object().AddComponent<engine::InputField>();
    struct Case {
        engine::InputField::ContentType type;
        int limit;
        const char* set;
        const char* kept;
    };
    using Type = engine::InputField::ContentType;
    // Characters that don't fit are dropped one by one instead of the whole text being refused. In
    // "12a-3" the letter goes, and so does the minus, which is allowed only in front; in "-1.5.2"
    // the second point goes. A limit of 0 means no limit.
    for (const Case& c : std::vector<Case>{{Type::IntegerNumber, 0, "12a-3", "123"},
                                           {Type::IntegerNumber, 0, "-42", "-42"},
                                           {Type::DecimalNumber, 0, "-1.5.2", "-1.52"},
                                           {Type::Standard, 5, "hello world", "hello"}}) {
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.SetText(c.set);
        EXPECT_EQ(field.GetText(), c.kept) << c.set;
    }

    field.contentType = Type::IntegerNumber;
    field.characterLimit = 0;
    field.SetText("");
    std::vector<std::string> ended;
    auto record = field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Tap(At({0, 0}));
    ASSERT_TRUE(field.IsFocused());
    // X is filtered out while typing just as in SetText, and RETURN ends the edit instead of
    // adding to the text. A frame runs while each key is down so that the field gets to see it.
    for (const char* key : {"4", "X", "2", "RETURN"}) {
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
    }
    EXPECT_EQ(ended, std::vector<std::string>{"42"});
    EXPECT_FALSE(field.IsFocused());

    events.ClickByName("Level");
    Tap(At({0, 600}));
    // The text was not changed in this second edit, yet the event is raised again: it marks the
    // end of editing and not a new value.
    EXPECT_EQ(ended, (std::vector<std::string>{"42", "42"})) << "a press elsewhere ends the edit";
}

TEST_F(UiWidgetTest, TweenHooksAnimateFromTheCurrentValueAndDieWithTheirTarget) {
    Image& timer = AddImage("Timer", canvas, {100, 100});
    auto& label = AddText("Label", canvas, {100, 100});
    // Each tween starts from the value its target has now. With linear easing, half a second takes
    // the fill from 1 to 0.5, alpha from 1 to 0.75 as it has 2 seconds, y from 0 to 100 and the
    // scale from 1 to 2.
    engine::TweenFillAmount(timer, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::TweenAlpha(label, 0.0f, 2.0f).SetEase(engine::Ease::Linear);
    engine::TweenAnchoredPositionY(timer.Rect(), 200.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::TweenScale(label.Rect(), glm::vec3(3.0f), 1.0f).SetEase(engine::Ease::Linear);
    scene.Tweens().AdvanceFrame(0.5f, 0.5f);
    EXPECT_NEAR(timer.FillAmount(), 0.5f, 1e-5f);
    EXPECT_NEAR(label.Alpha(), 0.75f, 1e-5f);
    EXPECT_NEAR(timer.Rect().AnchoredPosition().y, 100.0f, 1e-4f);
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 2.0f, 1e-5f);

    // Only the fill tween has the image as its target; the position tween belongs to the image's
    // rect and goes on. Destroying the label then ends its alpha and scale tweens, which leaves 4
    // - 1 - 2 = 1.
    EXPECT_EQ(scene.Tweens().KillTarget(&timer), 1);
    scene.Destroy(label.Object());
    Frame();
    scene.Tweens().AdvanceFrame(0.1f, 0.1f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 1u) << "only the position tween is left";
}

TEST_F(UiWidgetTest, NativeSizeComesFromTheSpriteRegistry) {
    events.Sprites().Set("coin", {64, 32});
    Image& icon = AddImage("Icon", canvas, {10, 10});
    icon.sprite = "coin";
    EXPECT_TRUE(icon.SetNativeSize());
    EXPECT_EQ(icon.Rect().Size(), glm::vec2(64, 32));

    // Capturing starts before the failing call so that its message, which must name the sprite, is
    // caught. A failed look-up leaves the size as it was.
    engine::LogCapture log;
    icon.sprite = "missing";
    EXPECT_FALSE(icon.SetNativeSize());
    EXPECT_EQ(icon.Rect().Size(), glm::vec2(64, 32));
    EXPECT_TRUE(log.Contains("missing"));
}

}  // namespace
