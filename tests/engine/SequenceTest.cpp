/*
 * Steps a scene by hand and counts how often coroutine sequences are resumed. A sequence is
 * started on a component, runs at once up to its first wait, and is then resumed by the scene's
 * frames until it ends, is stopped, or its object is deactivated. The later tests cover waits on
 * game time, real time and physics steps, and one sequence awaiting another.
 */
#include "engine/core/Scene.h"
#include "engine/time/Delayed.h"

#include <gtest/gtest.h>

namespace {

using engine::Component;
using engine::Scene;
using engine::Sequence;

// Adds nothing of its own; starting and stopping sequences comes from Component.
struct Host : Component {};

// Never ends by itself. The count goes up before each wait, so it is 1 after the start and 1 + n
// after n frames. The counter is held by reference and must outlive the sequence.
Sequence CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await engine::NextFrame();
    }
}

Sequence WaitThenSet(float seconds, bool realtime, bool& done) {
    if (realtime) {
        co_await engine::WaitRealSeconds(seconds);
    } else {
        co_await engine::WaitSeconds(seconds);
    }
    done = true;
}

struct SequenceTest : ::testing::Test {
    Scene scene;
    engine::SceneObject& object = scene.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
};

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    int counter = 0;
    host.StartSequence(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    Frames(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(SequenceTest, AbandonedWhenHostIsDeactivatedAndNotResumedLater) {
    int counter = 0;
    auto handle = host.StartSequence(CountFrames(counter));
    Frames(2);
    // The count is 1 + 2 = 3 by now, and it must stay there after the object is active again.
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(counter, 3);
}

TEST_F(SequenceTest, StopByHandleAndStopAll) {
    int a = 0, b = 0;
    auto ha = host.StartSequence(CountFrames(a));
    host.StartSequence(CountFrames(b));
    // Stopped before any frame, a keeps the 1 from its start, while b reaches 1 + 2 = 3.
    ha.Stop();
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host.StopAllSequences();
    Frames(2);
    EXPECT_EQ(b, 3);
}

TEST_F(SequenceTest, GameTimeFreezesAtTimeScaleZeroWhileRealTimeRuns) {
    bool gameDone = false, realDone = false;
    host.StartSequence(WaitThenSet(0.5f, false, gameDone));
    host.StartSequence(WaitThenSet(0.5f, true, realDone));
    // Both waits are already under way. 40 frames of 0.02 s make 0.8 s of real time and no game
    // time; the 26 frames at scale 1 then add 0.52 s, just past the 0.5 s asked for.
    scene.GetClock().SetTimeScale(0.0f);
    Frames(40);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    scene.GetClock().SetTimeScale(1.0f);
    Frames(26);
    EXPECT_TRUE(gameDone);
}

TEST_F(SequenceTest, DelayedActionDroppedWhenHostDeactivatedFirst) {
    int calls = 0;
    engine::RunDelayed(
        host, [&] { ++calls; }, 0.1f);
    // 0.04 s in, the action is still pending when the object goes inactive.
    Frames(2);
    object.SetActive(false);
    object.SetActive(true);
    Frames(20);
    EXPECT_EQ(calls, 0);
    engine::RunDelayed(
        host, [&] { ++calls; }, 0.1f);
    Frames(4);
    EXPECT_EQ(calls, 0) << "0.08 s have passed";
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ChildSequenceIsAwaitedAndFixedStepWaitsFollowPhysicsSteps) {
    std::vector<int> order;
    // Both lambdas are kept in named variables because a coroutine lambda reaches its captures
    // through the closure object, which must live until the sequence ends.
    auto child = [&]() -> Sequence {
        order.push_back(1);
        co_await engine::NextFixedStep();
        order.push_back(2);
    };
    auto parent = [&]() -> Sequence {
        Sequence c = child();
        co_await std::move(c);
        order.push_back(3);
    };
    host.StartSequence(parent());
    EXPECT_EQ(order, (std::vector<int>{1}));
    scene.Frame(0.01f);  // no physics step due yet
    EXPECT_EQ(order, (std::vector<int>{1}));
    scene.Frame(0.01f);  // the child ends in the physics step, the parent goes on in the same frame
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
