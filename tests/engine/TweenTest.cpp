/*
 * Checks when tweens write their values, when their callbacks fire and how they end: by
 * completing, by a kill through id or target, or together with their object. Most tests step the
 * registry directly through Run, which gives exact times; those about clocks, destroyed targets
 * and sequences run whole scene frames instead. The getters, setters and callbacks refer to
 * fixture members or test locals, so a tween must not be stepped after those have gone.
 */
#include "engine/core/Scene.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Scene;
using engine::Tween;
using engine::TweenUpdate;
using engine::ValueTween;

struct TweenTest : ::testing::Test {
    Scene scene;
    engine::TweenRegistry& tweens = scene.Tweens();
    float value = 0.0f;

    // Tweens the fixture's `value`. The linear ease lets expected values be worked out by hand as
    // plain fractions of the way.
    ValueTween<float>& TweenFloat(float end, float duration) {
        auto& tween = engine::TweenValue<float>(
            tweens, [this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }
    // Steps of a quarter second add up exactly.
    void Run(float seconds, float dt = 0.25f) {
        // The small margin keeps rounding in `t` from adding a step. A time that is no multiple of
        // `dt` is rounded up: 0.3 seconds at the default step runs two steps, or 0.5 seconds.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) tweens.AdvanceFrame(dt, dt);
    }
};

struct StartCase {
    const char* name;
    // Empty means From is not called at all, which differs from calling it with 0.
    std::optional<float> from;
    bool relative;
    float half;
    float end;
};

class TweenStartTest : public TweenTest, public ::testing::WithParamInterface<StartCase> {};

// The value is 4 when the delay runs out: a plain tween starts there, From ignores it,
// a relative one adds its end to it.
TEST_P(TweenStartTest, StartIsTakenWhenTheDelayEnds) {
    const StartCase& c = GetParam();
    auto& tween = TweenFloat(10.0f, 1.0f);
    tween.SetRelative(c.relative).SetDelay(0.5f);
    if (c.from) tween.From(*c.from);
    Run(0.25f);
    EXPECT_EQ(value, 0.0f) << "untouched during the delay";
    value = 4.0f;
    // Covers the last 0.25 s of the delay and half of the duration. The plain case then stands
    // midway from 4 to 10, at 7; a start captured on creation would have been 0 and given 5. The
    // relative case runs from 4 to 14 and shows 9.
    Run(0.75f);
    EXPECT_FLOAT_EQ(value, c.half);
    const engine::Handle<Tween> handle(&tween);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, c.end);
    EXPECT_FALSE(handle) << "dropped once complete";
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenStartTest,
                         ::testing::Values(StartCase{"Plain", std::nullopt, false, 7.0f, 10.0f},
                                           StartCase{"From", 2.0f, false, 6.0f, 10.0f},
                                           StartCase{"Relative", std::nullopt, true, 9.0f, 14.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at1_25;  // in the second loop
    float at2_5;   // in the third loop
    // Empty for a tween that loops forever, which must still be active after the long run and must
    // not have completed.
    std::optional<float> final;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesInLaterLoopsAndAtTheEnd) {
    const LoopCase& c = GetParam();
    int completions = 0, loopsDone = 0;
    auto& tween = TweenFloat(10.0f, 1.0f);
    // The loop count is read inside the callback, while the tween still exists; after the run its
    // reference is no longer usable.
    tween.SetLoops(c.loops, c.type).OnComplete([&] {
        ++completions;
        loopsDone = tween.CompletedLoops();
    });
    const engine::Handle<Tween> handle(&tween);
    // One full loop and a quarter of the second: Restart begins again and shows 2.5, while Yoyo is
    // on its way back from 10 and shows 7.5.
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, c.at1_25);
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, c.at2_5);
    Run(100.0f);
    if (c.final) {
        EXPECT_FLOAT_EQ(value, *c.final);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(loopsDone, c.loops);
    } else {
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(handle && handle->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoopTest,
    ::testing::Values(LoopCase{"Restart3", 3, LoopType::Restart, 2.5f, 5.0f, 10.0f},
                      LoopCase{"Yoyo3EndsAtTheEnd", 3, LoopType::Yoyo, 7.5f, 5.0f, 10.0f},
                      LoopCase{"Yoyo4EndsAtTheStart", 4, LoopType::Yoyo, 7.5f, 5.0f, 0.0f},
                      LoopCase{"YoyoForever", -1, LoopType::Yoyo, 7.5f, 5.0f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, IntegersRoundAndAlphaLeavesTheColour) {
    // A quarter of the way from 200 to 10 is 152.5, a tie on purpose: cutting off the fraction or
    // rounding to even would both give 152.
    int rank = 200;
    glm::vec4 color{0.2f, 0.4f, 0.6f, 1.0f};
    engine::TweenValue<int>(
        tweens, [&] { return rank; }, [&](int v) { rank = v; }, 10, 1.0f)
        .SetEase(Ease::Linear);
    engine::TweenAlpha(
        tweens, [&] { return color; }, [&](const glm::vec4& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(rank, 153) << "152.5 rounds away from zero";
    EXPECT_EQ(color, glm::vec4(0.2f, 0.4f, 0.6f, 0.75f));
    Run(1.0f);
    EXPECT_EQ(rank, 10);
    EXPECT_EQ(color.w, 0.0f);
}

struct Counts {
    int complete = 0;
    int kill = 0;
};

// The callbacks hold a reference to `counts`, so it has to outlive the tween.
void Count(Tween& tween, Counts& counts) {
    tween.OnComplete([&counts] { ++counts.complete; }).OnKill([&counts] { ++counts.kill; });
}

TEST_F(TweenTest, KillByIdStopsEveryTweenWithItAndNoOther) {
    float other = 0.0f;
    Counts a1, a2, b;
    Count(TweenFloat(10.0f, 1.0f).SetId("a"), a1);
    Count(engine::TweenValue<float>(
              tweens, [&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
              .SetId("a"),
          a2);
    Count(engine::TweenValue<float>(
              tweens, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
              .SetId("b"),
          b);
    Run(0.5f);
    const float frozen = value;
    // The return value is the number of tweens killed, here two with different setters under one
    // id.
    EXPECT_EQ(tweens.Kill("a"), 2);
    Run(1.0f);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(a1.kill + a2.kill, 2);
    EXPECT_EQ(a1.complete + a2.complete, 0);
    EXPECT_EQ(b.complete, 1) << "the other id runs to its end";
    EXPECT_FALSE(tweens.IsTweening("a"));
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
    Counts counts;
    auto& tween = TweenFloat(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Count(tween, counts);
    Run(0.5f);
    tween.Complete();
    // The second call must change nothing: each callback is still expected exactly once after the
    // run.
    tween.Complete();
    Run(1.0f);
    EXPECT_EQ(value, 0.0f) << "an even yoyo ends at the start";
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);
}

// Callbacks that reshape the registry while it advances.
TEST_F(TweenTest, CallbacksMayAddAndKillTweens) {
    float chained = 0.0f;
    Counts victim, self;
    Count(TweenFloat(1.0f, 1.0f).SetId("victim"), victim);
    // Kills its own id, itself included, in its only (and final) update.
    auto& killer = engine::TweenValue<float>(
        tweens, [] { return 0.0f; }, [](float) {}, 1.0f, 0.0f);
    // With a duration of 0 the first update is also the last, so the kill arrives between that
    // update and the completion it would lead to.
    killer.SetId("victim").OnUpdate([this] { tweens.Kill("victim"); });
    Count(killer, self);
    // Each link of the chain starts the next one, with the same id, when it completes.
    std::function<void()> relay = [&] {
        // From(0) is needed because `chained` stands at 1 after a finished link; without it the
        // next link would run from 1 to 1. The lambda reaches `relay` by reference, so that local
        // must outlive the chain.
        engine::TweenValue<float>(
            tweens, [&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.5f)
            .From(0.0f)
            .SetId("chain")
            .SetEase(Ease::Linear)
            .OnComplete(relay);
    };
    TweenFloat(5.0f, 0.25f).SetId("chain").OnComplete(relay);
    Run(0.25f);
    EXPECT_EQ(self.complete, 0) << "killed in its update, so it never completes";
    EXPECT_EQ(self.kill, 1);
    EXPECT_EQ(victim.kill, 1);
    EXPECT_EQ(chained, 0.0f) << "the successor starts in the next pass";
    Run(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.5f);

    // Completing by id runs the completion that starts the next link; that one lives on.
    EXPECT_EQ(tweens.Kill("chain", true), 1);
    EXPECT_EQ(chained, 1.0f);
    EXPECT_TRUE(tweens.IsTweening("chain"));
}

TEST_F(TweenTest, DiesWithItsTargetObject) {
    engine::SceneObject& object = scene.CreateObject("mover");
    Counts counts;
    Count(engine::Move(object.GetTransform(), {5, 0, 0}, 1.0f), counts);
    // Taken before the object is destroyed and used afterwards only as a lookup key, never
    // dereferenced.
    const void* key = &object.GetTransform();
    scene.Frame(0.02f);
    scene.Destroy(object);
    scene.Frame(0.02f);
    scene.Frame(0.02f);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(tweens.IsTweeningTarget(key));
}

TEST_F(TweenTest, KillTargetLeavesOtherTargets) {
    engine::Transform& a = scene.CreateObject("a").GetTransform();
    engine::Transform& b = scene.CreateObject("b").GetTransform();
    engine::Move(a, {1, 0, 0}, 1.0f);
    engine::Scale(a, 2.0f, 1.0f);
    engine::Move(b, {1, 0, 0}, 1.0f);
    // Move and Scale change different properties but share the transform as target, so both go. No
    // frame has run yet, so tweens that have not started count too.
    EXPECT_EQ(tweens.KillTarget(&a), 2);
    EXPECT_TRUE(tweens.IsTweeningTarget(&b));
}

struct ClockCase {
    const char* name;
    TweenUpdate update;
    bool ignoreTimeScale;
    float running;  // after three frames of 0.01 s at time scale 1
    float paused;   // then ten more at time scale 0
};

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, FixedStepsAndTimeScale) {
    const ClockCase& c = GetParam();
    // Running linearly from 0 to 1 in one second, the value equals the seconds the tween has been
    // advanced.
    TweenFloat(1.0f, 1.0f).SetUpdate(c.update, c.ignoreTimeScale);
    for (int i = 0; i < 3; ++i) scene.Frame(0.01f);
    EXPECT_NEAR(value, c.running, 1e-5f);
    scene.GetClock().SetTimeScale(0.0f);
    // Ten frames add 0.1 s of real time and no scaled time. The fixed tween on real time had 0.01
    // s left over from the first three frames, so 0.11 s holds five more whole steps and takes it
    // from 0.02 to 0.12.
    for (int i = 0; i < 10; ++i) scene.Frame(0.01f);
    EXPECT_NEAR(value, c.paused, 1e-5f);
}

// Fixed tweens move in whole 0.02 s steps; those on real time keep stepping while paused.
INSTANTIATE_TEST_SUITE_P(Tween, TweenClockTest,
                         ::testing::Values(ClockCase{"Frame", TweenUpdate::Frame, false, 0.03f, 0.03f},
                                           ClockCase{"FrameReal", TweenUpdate::Frame, true, 0.03f, 0.13f},
                                           ClockCase{"Fixed", TweenUpdate::Fixed, false, 0.02f, 0.02f},
                                           ClockCase{"FixedReal", TweenUpdate::Fixed, true, 0.02f, 0.12f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Host : engine::Component {};

// The coroutine keeps references across its suspension, so the clock and the counter must outlive
// it. It records the frame in which it resumes.
engine::Sequence ResumeAfter(Tween& tween, const engine::Clock& clock, std::uint64_t& resumed) {
    co_await engine::WaitForCompletion(tween);
    resumed = clock.FrameCount();
}

TEST_F(TweenTest, SequenceWaitsForCompletionOrKill) {
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    std::uint64_t ended = 0, resumedComplete = 0, resumedKill = 0;
    auto& completes = TweenFloat(1.0f, 0.1f);
    completes.OnComplete([&] { ended = scene.GetClock().FrameCount(); });
    auto& killed = engine::TweenValue<float>(
        tweens, [] { return 0.0f; }, [](float) {}, 1.0f, 10.0f);
    host.StartSequence(ResumeAfter(completes, scene.GetClock(), resumedComplete));
    host.StartSequence(ResumeAfter(killed, scene.GetClock(), resumedKill));

    for (int i = 0; i < 4; ++i) scene.Frame(0.02f);
    EXPECT_EQ(resumedKill, 0u) << "a running tween holds its sequence";
    killed.Kill();
    for (int i = 0; i < 10; ++i) scene.Frame(0.02f);
    // Makes sure the completion really happened before frame numbers are compared, as 0 stands for
    // not yet.
    ASSERT_GT(ended, 0u);
    EXPECT_EQ(resumedComplete, ended + 1);
    // The kill came between frames 4 and 5, so the wait ends in frame 5. A tween that completes
    // during a frame releases its sequence one frame later.
    EXPECT_EQ(resumedKill, 5u);
}

}  // namespace
