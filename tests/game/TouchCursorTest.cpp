/*
 * Feeds a scripted finger to the touch cursor overlay and checks the commands it queues and how it
 * plays them. Touches and drags become Move and ScaleAnimation commands, which later frames work
 * off in order, so the picture lags behind the finger. The tests read both ends of that path: the
 * queue, and the position and scale of the cursor in use. A parameterised suite on the same
 * fixture covers the text fields that set scale and speed, and the last test covers the angle.
 */
#include "content/scene/TouchCursor.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/editor/EditorBuildHelper.h"

#include <gtest/gtest.h>

namespace {

using game::Commands;

// The cursor overlay as the game builds it, on a 1080 x 1920 screen (one canvas unit per pixel), fed by a
// scripted finger at 50 frames a second.
struct TouchCursor : testing::Test {
    engine::Scene scene;
    engine::QueuedInputSource finger;
    game::EditorBuildHelper* cursor = nullptr;

    TouchCursor() {
        scene.SetScreenSize({1080, 1920});
        scene.GetInput().SetSource(&finger);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        cursor = &content::BuildTouchCursor(scene);
        cursor->MoveSpeed = 500.0f;  // 10 units a frame
        cursor->CursorClickAnimationSpeed = 3.0f;
        // One frame runs before the test body, so the overlay has been updated once before the
        // first touch.
        Frame();
    }
    void Frame() { scene.Frame(0.02f); }
    glm::vec3 Position() const { return cursor->CursorInUse()->GetTransform().LocalPosition(); }
    float Scale() const { return cursor->CursorInUse()->GetTransform().LocalScale().x; }
    std::vector<Commands> Kinds() const {
        std::vector<Commands> kinds;
        for (const auto& command : cursor->QueuedCommands()) kinds.push_back(command.Type);
        return kinds;
    }
    // Frames until the queue is worked off, at most `limit`; the smallest scale on the way.
    float RunQueueDown(int limit = 400) {
        // Starts from the current scale, so an empty queue returns it unchanged. Reaching the
        // limit (400 frames are 8 seconds) is not reported, so a caller that needs an empty queue
        // has to check for it.
        float smallest = Scale();
        for (int i = 0; i < limit && !cursor->QueuedCommands().empty(); ++i) {
            Frame();
            smallest = std::min(smallest, Scale());
        }
        return smallest;
    }
};

TEST_F(TouchCursor, ATapWithoutMovingPlaysOnePressThatShrinksToTheClickedScaleAndBack) {
    finger.Press({300, 500});
    Frame();
    EXPECT_TRUE(cursor->QueuedCommands().empty()) << "the press itself has nowhere to go yet";
    finger.Release();
    Frame();
    // Press and release in the same place leave exactly one command: no Move, since the finger
    // went nowhere.
    ASSERT_EQ(Kinds(), std::vector<Commands>{Commands::ScaleAnimation});
    EXPECT_TRUE(cursor->CursorInUse()->Object().ActiveInHierarchy());
    // The scale is sampled once a frame and may step past its lowest point between samples, hence
    // the tolerance around the clicked scale of 0.7.
    EXPECT_NEAR(RunQueueDown(), 0.7f, 0.02f);
    EXPECT_TRUE(cursor->QueuedCommands().empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TouchCursor, TheCursorGlidesAlongTheFingersPathAndPlaysThePressAfterTheMovesBeforeIt) {
    finger.Press({100, 100});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        // The finger moves 40 units a frame and the cursor 10, so moves pile up in the queue; the
        // finger ends at x = 100 + 5 * 40 = 300.
        finger.Move({100.0f + 40.0f * i, 100});
        Frame();
    }
    // Each frame of holding queued a move; the cursor works them off at its own speed.
    const glm::vec3 afterDrag = Position();
    EXPECT_GE(cursor->QueuedCommands().size(), 3u);
    Frame();
    // 500 units a second over a frame of 0.02 s make 10 units.
    EXPECT_NEAR(glm::distance(Position(), afterDrag), 10.0f, 0.01f) << "one frame's glide";

    // A second touch while moves are queued: its press waits behind them; a press right after adds nothing.
    finger.Release();
    Frame();
    finger.Press({900, 1500});
    Frame();
    const std::vector<Commands> kinds = Kinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), Commands::ScaleAnimation);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Commands::ScaleAnimation), 1)
        << "the release's press, and no second one for the new touch";
    // The range stops before the last entry, the press, so all the others must be moves.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end() - 1, Commands::Move), static_cast<long>(kinds.size()) - 1)
        << "the press comes after every move queued before it";

    finger.Release();
    RunQueueDown();
    // The cursor stops where the drag ended and not at (900, 1500), because the second touch
    // arrived while the queue was busy and added nothing.
    EXPECT_NEAR(Position().x, 300.0f, 0.011f);
    EXPECT_NEAR(Position().y, 100.0f, 0.011f);
}

TEST_F(TouchCursor, WithoutACursorInUseEveryImageHidesAndTheQueueStays) {
    finger.Press({100, 100});
    Frame();
    finger.Move({400, 100});
    Frame();
    const std::size_t queued = cursor->QueuedCommands().size();
    // Without something in the queue the comparison below would prove nothing.
    ASSERT_GT(queued, 0u);
    // An index of -1 selects no cursor. The finger still moves in the next frame, yet the queue
    // must neither grow nor shrink.
    cursor->CursorIndexChanged(-1);
    finger.Move({500, 100});
    Frame();
    EXPECT_EQ(cursor->QueuedCommands().size(), queued);
    for (engine::Image* image : cursor->Cursors) EXPECT_FALSE(image->Object().ActiveInHierarchy());
}

struct FieldCase {
    const char* text;
    float expected;  // the scale after the text was entered over 1.5
};

class TouchCursorFields : public TouchCursor, public testing::WithParamInterface<FieldCase> {};

TEST_P(TouchCursorFields, ReadDecimalsAndIgnoreBadText) {
    // Sets known values first, so that a refused text can be told from an accepted one: the scale
    // stays at 1.5 and the clicked scale at 0.5.
    cursor->OnCursorScaleChanged("1.5");
    cursor->OnCursorClickedScaleChanged("0.5");
    cursor->OnCursorScaleChanged(GetParam().text);
    cursor->OnCursorClickedScaleChanged(GetParam().text);
    cursor->OnCursorClickedAnimationSpeedChanged(GetParam().text);
    EXPECT_FLOAT_EQ(cursor->CursorScale, GetParam().expected);
    EXPECT_FLOAT_EQ(Scale(), GetParam().expected) << "the images take the rest scale at once";
    // An expected 1.5 marks the text as refused, so no valid case in the table may use 1.5 itself.
    // The speed then keeps the 3.0 set by the fixture.
    const bool read = GetParam().expected != 1.5f;
    EXPECT_FLOAT_EQ(cursor->CursorClickedScale, read ? GetParam().expected : 0.5f);
    EXPECT_FLOAT_EQ(cursor->CursorClickAnimationSpeed, read ? GetParam().expected : 3.0f);
}

// Spaces around a number are accepted, but "0.7x" is refused as a whole rather than read as 0.7.
INSTANTIATE_TEST_SUITE_P(Texts, TouchCursorFields,
                         testing::Values(FieldCase{"0.7", 0.7f}, FieldCase{" 2 ", 2.0f}, FieldCase{"", 1.5f},
                                         FieldCase{"big", 1.5f}, FieldCase{"0.7x", 1.5f}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TouchCursor, TheAngleTurnsEveryImageAlsoWhenSetFromOutside) {
    cursor->OnCursorAngleChanged("44.6");
    // Rounded to the nearest degree; cutting off the decimals would give 44.
    EXPECT_EQ(cursor->CursorAngle, 45);
    // Writes the field without its handler, so the images can learn of it only from the next
    // frame.
    cursor->CursorAngle = 90;
    Frame();
    for (engine::Image* image : cursor->Cursors) {
        // A turn of 90 degrees carries the x axis onto the y axis, so y must come out as 1.
        const glm::vec3 up = image->GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
}

}  // namespace
