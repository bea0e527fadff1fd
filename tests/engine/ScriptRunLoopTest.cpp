/*
 * Runs the frame loop headless for a fixed time and checks that the host's autoplayer is called
 * before each frame when the option is on, and not at all when it is off. The player presses and
 * releases the finger in turn and also reads the scene's input, so its own tally shows whether its
 * presses made it through the scene.
 */
#include "app/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

// Touches the screen on every other frame and counts what the scene's input showed it.
class TappingAutoplayer final : public host::Autoplayer {
  public:
    void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) override {
        // The input still shows the previous frame here, so a press queued in call 1 is counted in
        // call 2.
        if (scene.GetInput().Pointer().pressedThisFrame) ++pressesSeen;
        ++calls;
        // Odd calls press and even calls release; without the release between them, later presses
        // would not be new ones.
        if (calls % 2 == 1) {
            finger.Press({5.0f, 5.0f});
        } else {
            finger.Release();
        }
    }
    int calls = 0;
    int pressesSeen = 0;
};

class AutoplayHost final : public host::GameHost {
  public:
    host::Autoplayer* GetAutoplayer() override { return &player; }
    TappingAutoplayer player;

    static std::unique_ptr<host::GameHost> Build(host::GameSetup&) {
        return std::make_unique<AutoplayHost>();
    }
};

struct AutoplayCase {
    bool autoplay;
    int calls;
};

class ScriptRunLoopAutoplay : public testing::TestWithParam<AutoplayCase> {};

TEST_P(ScriptRunLoopAutoplay, RunsTheGamesPlayerBeforeEveryFrameOnlyWhenAsked) {
    app::RunOptions options;
    options.headless = true;
    options.autoplay = GetParam().autoplay;
    options.maxSeconds = 0.1;  // six frames
    app::GameSession session(options, engine::Services::Recording(), AutoplayHost::Build);
    EXPECT_EQ(app::FrameLoop(session, options, nullptr).Run(), 0);

    const auto& player = static_cast<AutoplayHost&>(session.GetHost()).player;
    EXPECT_EQ(player.calls, GetParam().calls);
    // With six calls, presses go out in 1, 3 and 5 and are seen in 2, 4 and 6, which gives 6 / 2 =
    // 3.
    EXPECT_EQ(player.pressesSeen, GetParam().calls / 2);  // its presses reach the scene as touches
    EXPECT_EQ(session.GetScene().GetClock().FrameCount(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Flag, ScriptRunLoopAutoplay,
                         testing::Values(AutoplayCase{true, 6}, AutoplayCase{false, 0}),
                         [](const auto& info) { return info.param.autoplay ? "On" : "Off"; });

}  // namespace
