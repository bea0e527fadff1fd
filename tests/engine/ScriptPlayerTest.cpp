/*
 * Plays short scripts against a live scene and checks what the scene, the host and the services
 * got from them. Before each frame the player may queue input into the finger, the scene takes it
 * in during the frame, and the fixture then copies the input state for the test to inspect. The
 * number of copies is thus the number of frames the script took. Session, scene and clock belong
 * to the fixture, so a second script in the same test carries on from the state the first one
 * left.
 */
#include "app/ExitCodes.h"
#include "app/ScriptPlayer.h"

#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/services/RecordingAdService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A game that records the clicks it gets; it knows one widget.
class RecordingHost final : public host::GameHost {
  public:
    // The name is recorded before it is judged, so a refused click is in the list as well.
    // Returning false makes the player fail the script.
    bool ClickWidget(std::string_view name) override {
        clicks.emplace_back(name);
        return name == "PlayButton";
    }
    std::vector<std::string> clicks;

    static std::unique_ptr<host::GameHost> Build(host::GameSetup&) {
        return std::make_unique<RecordingHost>();
    }
};

// Input state copied right after a frame, because the pressed and released flags hold for that
// frame alone.
struct FrameSeen {
    engine::PointerState pointer;
    bool escapePressed = false;
    bool escapeHeld = false;
};

class ScriptPlayerTest : public testing::Test {
  protected:
    ScriptPlayerTest() {
        // Without this the player's presses would wait in a queue that no frame reads.
        scene.GetInput().AddSource(finger);
        // The clock is read when the entry is evaluated, so an until condition on "frame" sees the
        // current count.
        dump.Add("frame", [this] { return scene.GetClock().FrameCount(); });
    }

    // Plays the script to its end at 60 fps and returns what the scene saw in each frame.
    std::vector<FrameSeen> Play(const std::string& text) {
        // ASSERT_TRUE can't be used in a function that returns a value, so callers must pass a
        // script that parses.
        auto parsed = app::ParseScript(text);
        EXPECT_TRUE(parsed) << parsed.Error();
        script = std::move(*parsed);
        app::ScriptPlayer player(script, app::ScriptContext{session, finger, dump, 60, {}, {}});
        std::vector<FrameSeen> frames;
        // BeforeFrame has to run ahead of Frame so that its input lands in that frame. Once it
        // reports Finished or Failed no further frame runs. The cap of 1000 frames ends a script
        // that would go on for ever, with status left at Running.
        while ((status = player.BeforeFrame()) == app::ScriptPlayer::Status::Running &&
               frames.size() < 1000) {
            scene.Frame(1.0f / 60.0f);
            const engine::Input& input = scene.GetInput();
            frames.push_back({input.Pointer(), input.KeyPressed("ESCAPE"), input.KeyHeld("ESCAPE")});
        }
        exitCode = player.ExitCode();
        return frames;
    }

    app::RunOptions options;
    // Declaration order matters from here on: the session is built from options, and the two
    // references below point into the session.
    app::GameSession session{options, engine::Services::Recording(), RecordingHost::Build};
    engine::Scene& scene = session.GetScene();
    RecordingHost& host = static_cast<RecordingHost&>(session.GetHost());
    engine::QueuedInputSource finger;
    host::StateDump dump;
    app::Script script;
    app::ScriptPlayer::Status status = app::ScriptPlayer::Status::Running;
    int exitCode = 0;
};

TEST_F(ScriptPlayerTest, TapPressesForOneFrameThenReleasesAtThePoint) {
    const auto frames = Play("tap 10 20\n");
    // A tap lasts zero seconds but still takes two frames, one for the press and one for the
    // release.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].pointer.pressedThisFrame);
    EXPECT_TRUE(frames[0].pointer.held);
    EXPECT_EQ(frames[0].pointer.position, glm::vec2(10, 20));
    EXPECT_TRUE(frames[1].pointer.releasedThisFrame);
    EXPECT_FALSE(frames[1].pointer.held);
    EXPECT_EQ(frames[1].pointer.position, glm::vec2(10, 20));
    EXPECT_EQ(status, app::ScriptPlayer::Status::Finished);
}

TEST_F(ScriptPlayerTest, DragMovesLinearlyEveryFrameAndReleasesAfterTheLastMove) {
    // 0.05 s at 60 fps: three frames of movement after the press.
    const auto frames = Play("drag 0 0 90 -30 0.05\n");
    // One press, 0.05 * 60 = 3 moves and one release make five frames.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_TRUE(frames[0].pointer.pressedThisFrame);
    EXPECT_EQ(frames[0].pointer.position, glm::vec2(0, 0));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frames[i].pointer.held) << i;
        EXPECT_FALSE(frames[i].pointer.releasedThisFrame) << i;
        // Each move covers a third of the way, 90 / 3 = 30 across and -30 / 3 = -10 down, so frame
        // 2 is at (60, -20).
        EXPECT_NEAR(frames[i].pointer.position.x, 30.0f * i, 1e-4f) << i;
        EXPECT_NEAR(frames[i].pointer.position.y, -10.0f * i, 1e-4f) << i;
    }
    EXPECT_TRUE(frames[4].pointer.releasedThisFrame);
    EXPECT_EQ(frames[4].pointer.position, glm::vec2(90, -30));
}

TEST_F(ScriptPlayerTest, KeyIsDownForOneFrameAndUpTheNext) {
    const auto frames = Play("key escape\n");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].escapePressed);
    EXPECT_TRUE(frames[0].escapeHeld);
    EXPECT_FALSE(frames[1].escapePressed);
    EXPECT_FALSE(frames[1].escapeHeld);
}

TEST_F(ScriptPlayerTest, WaitsCountFramesAtTheFrameRate) {
    // 0.5 s is 30 frames, plus 7. The zero waits must cost no frame, or the total would be higher.
    EXPECT_EQ(Play("wait 0.5\nframes 0\nwait 0\nframes 7\n").size(), 37u);
    EXPECT_EQ(scene.GetClock().FrameCount(), 37u);
}

TEST_F(ScriptPlayerTest, InputOfTheLastLineIsStillSeenByAFrame) {
    const auto frames = Play("press 5 5\n");
    // The script has nothing to wait for after the press, yet one frame must run before it
    // finishes, or the press would go unseen.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].pointer.pressedThisFrame);
}

TEST_F(ScriptPlayerTest, UntilWaitsForTheConditionOnTheDump) {
    // The condition holds once 12 frames are counted, well inside its limit of 1 s or 60 frames; 3
    // more make 15.
    EXPECT_EQ(Play("until frame >= 12 1\nframes 3\n").size(), 15u);
    EXPECT_EQ(status, app::ScriptPlayer::Status::Finished);
}

TEST_F(ScriptPlayerTest, UntilFailsWithTimeOutAfterItsSeconds) {
    // A frame count can't be negative, so the wait runs into its limit of 0.5 * 60 = 30 frames.
    // The failure also keeps the 100 frames after it from running.
    EXPECT_EQ(Play("until frame < 0 0.5\nframes 100\n").size(), 30u);
    EXPECT_EQ(status, app::ScriptPlayer::Status::Failed);
    EXPECT_EQ(exitCode, app::kExitTimedOut);
}

TEST_F(ScriptPlayerTest, ClickGoesToTheHostAndAnUnknownWidgetFails) {
    const auto frames = Play("click PlayButton\nframes 2\nclick Missing\nframes 5\n");
    // Clicks take no frame of their own: both frames come from "frames 2", and the failed click
    // stops the script before "frames 5".
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(host.clicks, (std::vector<std::string>{"PlayButton", "Missing"}));
    EXPECT_EQ(status, app::ScriptPlayer::Status::Failed);
    EXPECT_EQ(exitCode, app::kExitBadInput);
}

TEST_F(ScriptPlayerTest, ServiceCommandsReachTheServices) {
    // A cast to a reference throws when the type doesn't match, so a different ad service would
    // fail the test here.
    auto& ads = dynamic_cast<engine::RecordingAdService&>(session.GetServices().Ads());
    Play("remote Speed 7.5\nads rewarded unavailable\nads interstitial notready\n");
    EXPECT_EQ(session.GetServices().Remote().GetFloat("Speed", 0.0f), 7.5f);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_FALSE(ads.IsInterstitialReady());

    // The next rewarded ad ends as the script said.
    Play("ads rewarded skipped\nads interstitial ready\n");
    EXPECT_TRUE(ads.IsRewardedAvailable());
    EXPECT_TRUE(ads.IsInterstitialReady());
    // Starts empty, so a callback that never came can't pass for a result.
    std::optional<engine::RewardedResult> result;
    ads.ShowRewarded("test", [&](engine::RewardedResult r) { result = r; });
    ads.Update(0.0f);
    EXPECT_EQ(result, engine::RewardedResult::Skipped);
}

TEST_F(ScriptPlayerTest, FocusReachesTheScene) {
    struct FocusRecorder : engine::Component {
        void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
        std::vector<bool> seen;
    };
    auto& recorder = scene.CreateObject("Recorder").AddComponent<FocusRecorder>();
    // Nothing follows the last focus change, and it still has to arrive.
    Play("focus lost\nframes 1\nfocus gained\n");
    EXPECT_EQ(recorder.seen, (std::vector<bool>{false, true}));
}

}  // namespace
