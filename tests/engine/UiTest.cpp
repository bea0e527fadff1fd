/*
 * Drives the UI event system with pointer steps and by widget name, and checks which widget gets
 * the hit, the click or the tint. Points given to At() share the centre-based coordinates of the
 * widget positions, so each expected hit follows from sizes and offsets. Raycast yields the
 * topmost graphic, a press and release turn it into a click on the button that holds it, and
 * ClickByName and FindInteractable go by name instead of position. Changes inside a test add up,
 * so the order of its lines matters.
 */
#include "UiFixture.h"

#include "engine/ui/RectMask.h"

#include <functional>
#include <vector>

namespace {

using engine::Button;
using engine::Image;

using UiEventTest = UiFixture;

// Two buttons side by side: A left of the centre, B right of it.
struct UiClickTest : UiFixture {
    // A spans x from -250 to -50 and B from 50 to 250, leaving a gap between them. Declaration
    // order matters here: the buttons exist before anything subscribes to them, and on destruction
    // the subscriptions go before the counters their lambdas write to.
    Button& a = AddButton("A", canvas, {200, 100}, {-150, 0});
    Button& b = AddButton("B", canvas, {200, 100}, {150, 0});
    int clicksA = 0;
    int clicksB = 0;
    engine::Subscription countA = a.onClick.Add([this] { ++clicksA; });
    engine::Subscription countB = b.onClick.Add([this] { ++clicksB; });
};

struct PointerStep {
    enum Kind { Press, Move, Release } kind;
    // Read for Press and Move. A Release takes place wherever the previous step left the pointer,
    // so its position keeps the default.
    glm::vec2 at{0.0f};
};

struct ClickCase {
    const char* name;
    std::vector<PointerStep> steps;
    bool aInteractable;
    int clicksA;
    int clicksB;
};

TEST_F(UiClickTest, ClickOnlyOnReleaseOverThePressedButton) {
    const glm::vec2 overA = At({-150, 0}), overB = At({150, 0}), empty = At({0, 600});
    const std::vector<ClickCase> cases = {
        {"press and release on A", {{PointerStep::Press, overA}, {PointerStep::Release}}, true, 1, 0},
        {"press on A, release on B",
         {{PointerStep::Press, overA}, {PointerStep::Move, overB}, {PointerStep::Release}},
         true,
         0,
         0},
        {"dragged off A and released outside",
         {{PointerStep::Press, overA}, {PointerStep::Move, empty}, {PointerStep::Release}},
         true,
         0,
         0},
        {"dragged off A and back before the release",
         {{PointerStep::Press, overA},
          {PointerStep::Move, empty},
          {PointerStep::Move, overA},
          {PointerStep::Release}},
         true,
         1,
         0},
        {"press outside, release on A",
         {{PointerStep::Press, empty}, {PointerStep::Move, overA}, {PointerStep::Release}},
         true,
         0,
         0},
        {"A not interactable", {{PointerStep::Press, overA}, {PointerStep::Release}}, false, 0, 0},
    };
    // The cases share the same two buttons, so counts and interactability are set anew for each,
    // and each case ends in a Release so that no press leaks into the next. Leaving A and coming
    // back still gives 1 click, because the press began there; a press begun on empty space gives
    // 0 even when released over A.
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        clicksA = clicksB = 0;
        a.SetInteractable(c.aInteractable);
        for (const PointerStep& step : c.steps) {
            if (step.kind == PointerStep::Press) Press(step.at);
            if (step.kind == PointerStep::Move) Move(step.at);
            if (step.kind == PointerStep::Release) Release();
        }
        EXPECT_EQ(clicksA, c.clicksA);
        EXPECT_EQ(clicksB, c.clicksB);
    }
}

TEST_F(UiClickTest, TintFollowsPressDragOffAndDisabledState) {
    Image& image = *a.Object().GetComponent<Image>();
    Press(At({-150, 0}));
    EXPECT_EQ(image.Tint(), a.tints.pressed);
    Move(At({0, 600}));
    EXPECT_EQ(image.Tint(), a.tints.normal) << "dragged off, the button no longer looks pressed";
    Release();
    a.SetInteractable(false);
    EXPECT_EQ(image.Tint(), a.tints.disabled);
    // The tint is a factor on top of the image's own colour, so both have to be known to predict
    // what is drawn.
    EXPECT_EQ(image.DisplayColor(), image.color * a.tints.disabled);
}

// The icon covers 25 units each way from A's centre. The second tap is 40 right and 30 up of that
// centre, so it misses the icon but stays inside the 200 x 100 button.
TEST_F(UiClickTest, PressOnAChildGraphicOrLabelReachesTheButton) {
    AddText("Label", a, {0, 0}).Rect().Stretch();
    Image& icon = AddImage("Icon", a, {50, 50});
    Tap(At({-150, 0}));   // on the icon, which is a raycast target
    Tap(At({-110, 30}));  // on the label only
    EXPECT_EQ(clicksA, 2);
    // The hit itself is the icon and not the button, so the clicks counted above must have
    // travelled from the hit graphic up to its parent.
    EXPECT_EQ(events.Raycast(At({-150, 0})), &icon);
}

// Back reaches 200 units each way from the centre, Front 100, and Child covers 50 to 150 on both
// axes. At (100, 100) Front beats Child although Child is nested deeper, because Back's whole
// subtree lies under Back's later sibling. Glass is last and covers them all, but it is no raycast
// target, so hits pass through it.
TEST_F(UiEventTest, TopmostRaycastTargetWinsTheHitTest) {
    Image& back = AddImage("Back", canvas, {400, 400});
    Image& front = AddImage("Front", canvas, {200, 200});
    Image& child = AddImage("Child", back, {100, 100}, {100, 100});
    Image& glass = AddImage("Glass", canvas, {400, 400});
    glass.raycastTarget = false;
    EXPECT_EQ(events.Raycast(At({0, 0})), &front) << "a later sibling lies over an earlier one";
    EXPECT_EQ(events.Raycast(At({100, 100})), &front) << "its edge counts";
    EXPECT_EQ(events.Raycast(At({140, 140})), &child) << "a child lies over its parent";
    EXPECT_EQ(events.Raycast(At({-150, -150})), &back);
    EXPECT_EQ(events.Raycast(At({300, 0})), nullptr);

    // With Front gone the centre falls to Back, since Child only begins at 50.
    front.Object().SetActive(false);
    EXPECT_EQ(events.Raycast(At({0, 0})), &back) << "inactive widgets are not hit";

    // Canvases stack by sort order whatever their creation order; equal ones by hierarchy order.
    engine::Canvas& low = MakeCanvas("Low", -1);
    // Large enough to cover every point tested here, so only its canvas's lower sort order keeps
    // it from winning.
    AddImage("LowImage", low, {2000, 3000});
    EXPECT_EQ(events.Raycast(At({0, 0})), &back);
    engine::Canvas& top = MakeCanvas("Top", 5);
    engine::Canvas& same = MakeCanvas("SameOrder", 5);
    Image& topImage = AddImage("TopImage", top, {50, 50});
    Image& sameImage = AddImage("SameImage", same, {50, 50});
    EXPECT_EQ(events.Raycast(At({0, 0})), &sameImage);
    // Both canvases have order 5, so moving this one to the front of the sibling list puts it
    // underneath and the other one's image wins.
    same.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(events.Raycast(At({0, 0})), &topImage);
}

TEST_F(UiEventTest, MaskedOutAndWorldSpaceWidgetsAreNotHit) {
    Image& viewport = AddImage("Viewport", canvas, {200, 200});
    // The viewport must not answer hits itself, or the null expected outside the mask could not be
    // told from a hit on it. Row reaches 300 units up and down but the mask only 100, so (0, 200)
    // is on Row and still gives nothing.
    viewport.raycastTarget = false;
    viewport.Object().AddComponent<engine::RectMask>();
    Image& row = AddImage("Row", viewport, {200, 600});
    EXPECT_EQ(events.Raycast(At({0, 50})), &row);
    EXPECT_EQ(events.Raycast(At({0, 200})), nullptr) << "outside the mask";

    auto& label = MakeCanvas("Label");
    label.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.unitsPerPixel = 10.0f;
    AddImage("Panel", label, {400, 400});
    // This point is clear of Viewport and Row, so a hit here could come only from the world-space
    // panel.
    EXPECT_EQ(events.Raycast(At({300, 300})), nullptr);
}

// Decor is visible but no raycast target, so a pointer over it counts the same as one over empty
// space.
TEST_F(UiEventTest, PointerOverUiOnlyOverRaycastTargets) {
    AddButton("Play", canvas, {200, 100});
    AddImage("Decor", canvas, {200, 100}, {0, 300}).raycastTarget = false;
    const std::vector<std::pair<glm::vec2, bool>> cases = {
        {At({0, 0}), true}, {At({0, 300}), false}, {At({0, -500}), false}};
    for (const auto& [pixel, over] : cases) {
        Press(pixel);
        EXPECT_EQ(events.IsPointerOverUI(), over) << pixel.x << ", " << pixel.y;
        Release();
    }
}

// All the buttons sit at the same spot, with Hidden and Locked added after Play, so a click on
// Play shows that the name decides and not the hit test. OnClosedCanvas is active itself and is
// refused because of its inactive canvas.
TEST_F(UiEventTest, ClickByNameNeedsAnActiveInteractableWidget) {
    Button& play = AddButton("Play", canvas, {200, 100});
    Button& hidden = AddButton("Hidden", canvas, {200, 100});
    Button& locked = AddButton("Locked", canvas, {200, 100});
    engine::Canvas& closed = MakeCanvas("Closed");
    AddButton("OnClosedCanvas", closed, {200, 100});
    hidden.Object().SetActive(false);
    locked.SetInteractable(false);
    closed.Object().SetActive(false);
    int clicks = 0;
    auto count = play.onClick.Add([&] { ++clicks; });

    EXPECT_TRUE(events.ClickByName("Play"));
    EXPECT_EQ(clicks, 1);
    for (const char* name : {"Hidden", "Locked", "OnClosedCanvas", "Nowhere"}) {
        EXPECT_FALSE(events.ClickByName(name)) << name;
    }
    EXPECT_EQ(events.InteractableWidgetNames(), std::vector<std::string>{"Play"});
}

// Asked before and after each change, so a look-up that remembers widgets by name must see it.
TEST_F(UiEventTest, FindInteractableGivesTheTopmostOfTheNameAsWidgetsComeGoAndAreRenamed) {
    engine::Canvas& high = MakeCanvas("High", 1);  // made first, drawn over the canvas made next
    engine::Canvas& low = MakeCanvas("Low", 0);
    Button& highGo = AddButton("Go", high, {100, 100});
    Button& lowFirst = AddButton("Go", low, {100, 100});
    Button& lowSecond = AddButton("Go", low, {100, 100});
    // Off the walk: under an object without a rect, and on a world-space canvas.
    auto& plain = scene.CreateObject("Plain", &low.GetTransform());
    // Were this one counted, it would lie over both buttons on the low canvas and break the step
    // that locks highGo. The one on the world canvas would win from the start, with its order of
    // 5.
    auto& hiddenRoot = scene.CreateObject("Go", &plain.GetTransform());
    hiddenRoot.AddComponent<engine::RectTransform>();
    hiddenRoot.AddComponent<Button>();
    engine::Canvas& world = MakeCanvas("World", 5);
    world.renderMode = engine::Canvas::RenderMode::WorldSpace;
    AddButton("Go", world, {100, 100});
    Button* added = nullptr;

    struct Step {
        const char* change;
        std::function<void()> apply;
        // A function and not a plain pointer, because the button stored in added does not exist
        // until its step has been applied.
        std::function<const Button*()> expected;
    };
    // Each step builds on the state left by those before it, so steps can't be reordered or
    // dropped alone. For example, locking highGo leaves the low canvas, where the later sibling
    // lowSecond wins; renaming that one to Stop leaves lowFirst.
    const Step steps[] = {
        {"as built", [] {}, [&] { return &highGo; }},
        {"the top one locked", [&] { highGo.SetInteractable(false); }, [&] { return &lowSecond; }},
        {"the later sibling renamed", [&] { lowSecond.Object().SetName("Stop"); }, [&] { return &lowFirst; }},
        {"a new one on the top canvas",
         [&] {
             added = &AddButton("Go", high, {100, 100});
         },
         [&] { return added; }},
        {"the new one destroyed",
         [&] {
             scene.Destroy(added->Object());
             Frame();
         },
         [&] { return &lowFirst; }},
        {"the top canvas's own back", [&] { highGo.SetInteractable(true); }, [&] { return &highGo; }},
        {"the top canvas closed", [&] { high.Object().SetActive(false); }, [&] { return &lowFirst; }},
        {"renamed back", [&] { lowSecond.Object().SetName("Go"); }, [&] { return &lowSecond; }},
        {"the last one's object hidden", [&] { lowSecond.Object().SetActive(false); },
         [&] { return &lowFirst; }},
        {"the last one disabled", [&] { lowFirst.SetEnabled(false); }, [] { return nullptr; }},
    };
    for (const Step& step : steps) {
        (void)events.FindInteractable("Go");
        step.apply();
        EXPECT_EQ(events.FindInteractable("Go"), step.expected()) << step.change;
    }
    lowSecond.Object().SetActive(true);
    // The button is active and interactable again, so a result here could come only from a stale
    // entry under its former name.
    EXPECT_EQ(events.FindInteractable("Stop"), nullptr) << "renamed back to Go";
}

}  // namespace
