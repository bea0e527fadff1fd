/*
 * Drives an Animator through a small character controller and checks its state, normalized time,
 * clip weights and pose. The fixture builds the controller, hands it to an animator in a scene,
 * and tests then set parameters or call Play and advance whole scene frames. Tests may add states,
 * clips and layers to the shared controller afterwards, and the animator is expected to see them.
 * The remaining tests use no scene: they cover what a controller refuses, how a clip samples
 * outside its length, and how poses merge.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameter;
using engine::ClipPtr;

// Frame times that add up exactly in binary, so normalized times land on their marks.
constexpr float kFrame = 0.0625f;

// Each clip writes its id into Body.x and its local time into Body.y, so a pose tells
// which clip played and where.
ClipPtr Clip(const std::string& name, float id, float length, bool loop) {
    // The id is captured by value because the sampler is called long after this function has
    // returned.
    return AnimationClip::Make(name, length, loop, [id](float time) {
        return engine::Pose{{"Body", {.position = {id, time, 0.0f}}}};
    });
}

// Members are built in this order: the animator is a reference to a component that lives in the
// scene, so the scene has to be declared before it.
struct AnimatorTest : ::testing::Test {
    engine::Scene scene;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Character");
    Animator& animator = scene.CreateObject("visual").AddComponent<Animator>();

    AnimatorTest() {
        auto& c = *controller;
        // Parameters and states are named apart from each other: "Idle" and "walk" are each both a
        // bool here and a state below.
        c.AddParameter(AnimatorParameter::Bool("Idle", true));
        c.AddParameter(AnimatorParameter::Bool("walk"));
        c.AddParameter(AnimatorParameter::Trigger("Jump"));
        c.AddParameter(AnimatorParameter::Float("Blend"));
        c.AddParameter(AnimatorParameter::Int("pose"));
        c.AddClip(Clip("idle", 1, 1.0f, true));
        c.AddClip(Clip("walk", 2, 2.0f, true));
        c.AddClip(Clip("jump", 3, 0.5f, false));
        c.AddClip(Clip("dance", 4, 1.0f, true));
        // The state added first is the one the animator starts in and returns to on Rebind, so
        // keep Idle at the top.
        c.AddState({.name = "Idle", .motion = "idle"});
        c.AddState({.name = "walk", .motion = "walk"});
        c.AddState({.name = "jump", .motion = "jump"});
        c.AddState({.name = "dance", .motion = "dance"});
        // Shares its clip with Idle, so the pose cannot tell the two apart; tests that reach it
        // compare state names.
        c.AddState({.name = "wave", .motion = "idle"});
        c.AddTransition({.from = "Idle", .to = "walk", .conditions = {AnimatorCondition::If("walk")}});
        c.AddTransition(
            {.from = "Idle", .to = "dance", .conditions = {AnimatorCondition::Greater("Blend", 0.5f)}});
        c.AddTransition({.from = "Idle", .to = "wave", .conditions = {AnimatorCondition::Equals("pose", 2)}});
        // Can fire from whichever state is playing, so a Jump trigger left set would start the
        // jump again after it has returned to Idle.
        c.AddTransition({.from = std::string(engine::kAnyState),
                         .to = "jump",
                         .conditions = {AnimatorCondition::If("Jump")}});
        // Has no conditions; the exit time alone holds it back until the jump clip has played
        // through once.
        c.AddTransition({.from = "jump", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
        animator.SetRuntimeController(controller);
    }

    // Time goes through the scene rather than straight to the animator, so the scene clock's time
    // scale affects these frames too.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
    // The pose is worked out when asked for, so a change made by Play or a clip swap shows here
    // without another frame. It needs a Body part, as at() throws for a missing one.
    engine::BoneTransform Body() { return animator.CurrentPose().at("Body"); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    EXPECT_TRUE(animator.GetBool("Idle"));
    EXPECT_FALSE(animator.GetBool("walk"));
}

TEST_F(AnimatorTest, ConditionsOnEachParameterKindFireTheirTransition) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"bool true", [](Animator& a) { a.SetBool("walk", true); }, "walk"},
        {"bool false", [](Animator& a) { a.SetBool("walk", false); }, "Idle"},
        {"float above", [](Animator& a) { a.SetFloat("Blend", 0.6f); }, "dance"},
        {"float at the threshold is not above", [](Animator& a) { a.SetFloat("Blend", 0.5f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("pose", 2); }, "wave"},
        {"int other", [](Animator& a) { a.SetInteger("pose", 3); }, "Idle"},
    };
    for (const Case& c : cases) {
        // Puts state and parameters back to their defaults. Without it the first case would leave
        // the animator in walk, and later cases would not start from Idle.
        animator.Rebind();
        c.set(animator);
        Frames(1);
        EXPECT_EQ(animator.GetCurrentStateName(0), c.state) << c.what;
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionAndResetCancelsIt) {
    animator.SetTrigger("Jump");
    // Set and reset fall in the same span between frames, so no transition gets to see the
    // trigger.
    animator.ResetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle") << "a reset trigger fires nothing";

    animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "jump");
    // The frame that enters the jump leaves it at time 0, so eight frames of 0.0625 s make exactly
    // 0.5 s and reach the exit mark.
    Frames(8);  // the jump's 0.5 s end, then its exit transition
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    Frames(3);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle") << "the trigger fired once only";
}

TEST_F(AnimatorTest, TriggerKeptByANonConsumingTransitionFiresAgain) {
    AnimatorController& c = *controller;
    c.AddState({.name = "hop", .motion = "jump"});
    c.AddParameter(AnimatorParameter::Trigger("Hop"));
    // With consumesTriggers off, taking this transition leaves Hop set. Each return to Idle
    // therefore finds the condition still true, and the next frame hops again with no new
    // SetTrigger.
    c.AddTransition({.from = "Idle",
                     .to = "hop",
                     .conditions = {AnimatorCondition::If("Hop")},
                     .consumesTriggers = false});
    c.AddTransition({.from = "hop", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
    animator.SetTrigger("Hop");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "hop");
    Frames(8);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "hop");
}

// Seven frames give 0.4375 / 0.5 = 0.875, short of the mark at 1; the eighth lands on it exactly.
// The pose holds seconds while the animator reports the normalized share, hence 0.4375 against
// 0.875.
TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalizedMark) {
    animator.Play("jump", 0, 0.0f);
    Frames(7);  // 0.4375 s of a 0.5 s clip
    EXPECT_EQ(animator.GetCurrentStateName(0), "jump");
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.875f);
    EXPECT_FLOAT_EQ(Body().position.y, 0.4375f);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopOpensFromTheMarkToTheEndOfEachLoop) {
    controller->AddState({.name = "stop", .motion = "idle"});
    controller->AddTransition({.from = "walk",
                               .to = "stop",
                               .conditions = {AnimatorCondition::If("Idle")},
                               .hasExitTime = true,
                               .exitTime = 0.75f});
    // Idle defaults to true, which would let the transition fire in the first frame, as 0.8 is
    // already past the 0.75 mark.
    animator.SetBool("Idle", false);
    animator.Play("walk", 0, 0.8f);
    Frames(4);  // 0.25 s of a 2 s loop: normalized 0.8 to 0.925, the window of loop 0
    // The mark was passed frames ago, so this fails if the exit time is tested only in the frame
    // that crosses it.
    animator.SetBool("Idle", true);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "stop") << "late in the loop the window is still open";

    animator.Play("walk", 0, 1.1f);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "walk") << "the next loop opens at 1.75";
    // One frame adds 0.0625 / 2 = 0.03125, taking 1.74 to about 1.771, just past the second loop's
    // mark at 1.75. From 1.1 the same step ends near 1.131, where the window is shut.
    animator.Play("walk", 0, 1.74f);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "stop");
}

TEST_F(AnimatorTest, CrossfadeSharesTheWeightOverItsDuration) {
    AnimatorController& c = *controller;
    c.AddParameter(AnimatorParameter::Bool("run"));
    // The fixture's own transition from Idle to walk has no duration, so it must stay shut: the
    // test sets "run" and leaves "walk" false.
    c.AddTransition(
        {.from = "Idle", .to = "walk", .conditions = {AnimatorCondition::If("run")}, .duration = 0.25f});
    animator.SetBool("run", true);
    // This frame only starts the fade, with the target at weight 0. The next one moves it by
    // 0.0625 / 0.25 = 0.25, which gives the weights checked below.
    Frames(1);
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle") << "the source stays current during the fade";
    Frames(1);
    auto clips = animator.GetCurrentClips(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip->Name(), "idle");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.75f);
    EXPECT_EQ(clips[1].clip->Name(), "walk");
    EXPECT_FLOAT_EQ(clips[1].weight, 0.25f);
    EXPECT_FLOAT_EQ(Body().position.x, 0.75f * 1 + 0.25f * 2);
    // Together with the frame before, these make four, the whole 0.25 s of the fade.
    Frames(3);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentStateName(0), "walk");
    // The target's clock starts with the fade: 0.25 s into a 2 s clip is 0.125, not 0.
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.25f / 2.0f) << "the target ran during the fade";
    clips = animator.GetCurrentClips(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    animator.Play("walk", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("walk", 0));
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.5f);
    // Half of the 2 s walk clip is 1 s, read before any frame has run.
    EXPECT_FLOAT_EQ(Body().position.y, 1.0f);
    Frames(2);
    animator.Play("walk");
    // Two frames of 0.0625 s on a 2 s clip add 0.0625 to the 0.5 it was started at, and Play
    // without a time must not disturb that.
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.5625f) << "the default time keeps a playing state's";
    animator.Play("dance");
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.0f) << "and starts any other from its start";
    animator.Play("walk", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.0f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroFreezesIt) {
    controller->AddState({.name = "fast", .motion = "idle", .speed = 2.0f});
    animator.Play("fast", 0, 0.0f);
    animator.SetSpeed(1.5f);
    Frames(2);
    // State speed and animator speed multiply: 0.125 s at 1.5 * 2 is 0.375, and as the clip lasts
    // 1 s that is also the normalized time.
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 2 * kFrame * 1.5f * 2.0f);
    animator.SetSpeed(0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 2 * kFrame * 1.5f * 2.0f);
    scene.GetClock().SetTimeScale(0.5f);
    animator.SetSpeed(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.375f + kFrame * 0.5f * 2.0f) << "time scale applies too";
}

// Playback is kept as normalized time, not seconds, so swapping in a clip of another length leaves
// the position alone. At 0.3125 the 2 s walk stood at 0.625 s and the 4 s clip stands at 1.25 s.
TEST_F(AnimatorTest, OverrideSwapWhilePlayingKeepsStateAndTimeAndPosesTheNewClip) {
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(controller);
    animator.Play("walk", 0, 0.25f);
    Frames(2);
    animator.SetRuntimeController(overrides);
    EXPECT_EQ(animator.GetCurrentStateName(0), "walk") << "an override of the same controller keeps playing";
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.3125f);

    overrides->SetOverride("walk", Clip("moneyWalk", 5, 4.0f, true));
    EXPECT_EQ(animator.GetCurrentStateName(0), "walk");
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.3125f);
    EXPECT_FLOAT_EQ(Body().position.x, 5.0f);
    EXPECT_FLOAT_EQ(Body().position.y, 0.3125f * 4.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(0), 0.3125f + kFrame / 4.0f)
        << "the new clip's length paces it";

    // A null clip takes the override away, and the controller's own walk clip, id 2, shows again.
    overrides->SetOverride("walk", nullptr);
    EXPECT_FLOAT_EQ(Body().position.x, 2.0f);

    // The new controller has no states at all, so there is no name to report.
    animator.SetRuntimeController(std::make_shared<AnimatorController>("Other"));
    EXPECT_EQ(animator.GetCurrentStateName(0), "") << "another controller starts over";
}

TEST_F(AnimatorTest, ClipsAddedOrReplacedWhilePlayingShowAtOnceThroughAnOverrideToo) {
    // The animator keeps the clips it found; each change to the controller's clips must reach it.
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(controller);
    animator.SetRuntimeController(overrides);
    // A state may name a clip that does not exist yet; it plays as an empty pose until a clip of
    // that name is added.
    controller->AddState({.name = "spin", .motion = "spin"});
    animator.Play("spin", 0, 0.0f);
    Frames(1);
    EXPECT_TRUE(animator.CurrentPose().empty()) << "no clip yet: at rest";
    controller->AddClip(Clip("spin", 6, 1.0f, true));
    EXPECT_FLOAT_EQ(Body().position.x, 6.0f);
    controller->AddClip(Clip("spin", 7, 1.0f, true));
    EXPECT_FLOAT_EQ(Body().position.x, 7.0f) << "a clip of the same name replaces it";
    overrides->SetOverride("spin", Clip("spinFast", 8, 0.5f, true));
    EXPECT_FLOAT_EQ(Body().position.x, 8.0f);
    // The replacement is hidden by the override but not lost: once the override goes, the pose
    // must show 9 and not the older 7.
    controller->AddClip(Clip("spin", 9, 1.0f, true));
    EXPECT_FLOAT_EQ(Body().position.x, 8.0f) << "the exchange still holds";
    overrides->SetOverride("spin", nullptr);
    EXPECT_FLOAT_EQ(Body().position.x, 9.0f);
}

// A poser keeps one pose and has the animator fill it every frame: what a state's clip leaves out,
// or a state without a clip, is at rest, whatever the pose held the frame before.
TEST_F(AnimatorTest, APoseFilledAgainHoldsOnlyWhatTheStateNowPlays) {
    controller->AddClip(AnimationClip::Make("reach", 1.0f, true, [](float) {
        return engine::Pose{{"Body", {.position = {5, 0, 0}}}, {"Head", {.position = {0, 1, 0}}}};
    }));
    controller->AddState({.name = "reach", .motion = "reach"});
    // No clip is ever added under this name, so the state stands for one that animates nothing.
    controller->AddState({.name = "still", .motion = "missing"});
    engine::Pose pose;
    struct Step {
        const char* state;
        std::vector<const char*> parts;
        float bodyX;
    };
    // The order matters: walk after reach has to drop Head, and still after reach has to drop both
    // parts, or leftovers from the earlier step would show.
    const std::vector<Step> steps = {{"reach", {"Body", "Head"}, 5},
                                     {"walk", {"Body"}, 2},
                                     {"reach", {"Body", "Head"}, 5},
                                     {"still", {}, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        animator.Play(step.state, 0, 0.0f);
        Frames(1);
        animator.CurrentPose(pose);
        std::vector<std::string> parts;
        for (const engine::PosePart& part : pose) parts.push_back(part.name.Name());
        EXPECT_EQ(parts, std::vector<std::string>(step.parts.begin(), step.parts.end()));
        // A state without a clip leaves the pose empty, and at() would throw there.
        if (!step.parts.empty()) {
            EXPECT_FLOAT_EQ(pose.at("Body").position.x, step.bodyX);
        }
        EXPECT_EQ(parts.size(), animator.CurrentPose().size()) << "as a fresh pose has it";
    }
}

TEST_F(AnimatorTest, BlendStateSharesItsClipsByTheFloat) {
    AnimatorController& c = *controller;
    // The motions are listed out of order on purpose, as the blend has to work by threshold and
    // not by position in the list.
    c.AddState({.name = "Blend",
                .blendParameter = "Blend",
                .blendMotions = {{"dance", 1.0f}, {"idle", 0.0f}, {"walk", 0.5f}}});
    animator.Play("Blend", 0, 0.0f);
    // 0.75 lies halfway between walk at 0.5 and dance at 1, so each gets half and Body.x is 0.5 *
    // 2 + 0.5 * 4 = 3. Idle has no share and is left out of the list.
    animator.SetFloat("Blend", 0.75f);
    const auto clips = animator.GetCurrentClips(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip->Name(), "walk");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5f);
    EXPECT_EQ(clips[1].clip->Name(), "dance");
    EXPECT_FLOAT_EQ(Body().position.x, 3.0f);
    // Below the lowest threshold the value does not extrapolate: the clip at that end plays alone.
    animator.SetFloat("Blend", -1.0f);
    ASSERT_EQ(animator.GetCurrentClips(0).size(), 1u);
    EXPECT_EQ(animator.GetCurrentClips(0)[0].clip->Name(), "idle");
}

TEST_F(AnimatorTest, UpperLayerOverridesOnlyThePartsItAnimates) {
    AnimatorController& c = *controller;
    c.AddClip(AnimationClip::Make("nod", 1.0f, true, [](float) {
        return engine::Pose{{"Head", {.position = {0.0f, 2.0f, 0.0f}}},
                            {"Body", {.position = {10.0f, 0.0f, 0.0f}}}};
    }));
    // AddLayer returns the index that AddState needs; states added without one go to the base
    // layer.
    const int upper = c.AddLayer("Upper", 0.5f);
    c.AddState({.name = "nod", .motion = "nod"}, upper);
    // Rebinds once the layer and its state are in place, so that both layers start from their
    // defaults.
    animator.Rebind();
    animator.Play("Idle", 0, 0.5f);
    const engine::Pose pose = animator.CurrentPose();
    // The base layer leaves Head out, so the upper layer's 2 is mixed with rest at weight 0.5 and
    // gives 1.
    EXPECT_FLOAT_EQ(pose.at("Head").position.y, 1.0f);
    EXPECT_FLOAT_EQ(pose.at("Body").position.x, 0.5f * 1.0f + 0.5f * 10.0f);
    // Idle at 0.5 puts 0.5 in Body.y and nod puts 0 there, so half of each leaves 0.25.
    EXPECT_FLOAT_EQ(pose.at("Body").position.y, 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceEachAndChangeNothing) {
    engine::LogCapture log;
    // The same faulty calls are made three times, so a count of 1 below shows that repeats are
    // kept out of the log.
    for (int i = 0; i < 3; ++i) {
        animator.SetBool("Run", true);
        animator.SetTrigger("Leap");
        animator.Play("ghost", 0);
        // The name exists but its kind is wrong, which is logged differently from an unknown name
        // and must leave the bool as it was.
        animator.SetFloat("walk", 1.0f);  // a bool, not a float
        EXPECT_EQ(animator.GetCurrentStateName(7), "");
    }
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_EQ(log.Count("'Run'"), 1u);
    EXPECT_EQ(log.Count("'Leap'"), 1u);
    EXPECT_EQ(log.Count("'ghost'"), 1u);
    EXPECT_EQ(log.Count("'walk' is a bool"), 1u);
    EXPECT_EQ(log.Count("layer 7"), 1u);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    EXPECT_FALSE(animator.GetBool("walk"));
}

TEST(AnimatorControllerTest, FaultyEntriesAreRefusedWithALogLine) {
    engine::LogCapture log;
    AnimatorController c("Faulty");
    c.AddParameter(AnimatorParameter::Float("speed"));
    c.AddState({.name = "a"});
    EXPECT_FALSE(c.AddState({.name = "a"})) << "duplicate state";
    // This entry has two faults, a missing target and a bool test on a float, yet the total below
    // allows one line for each refused entry.
    EXPECT_FALSE(
        c.AddTransition({.from = "a", .to = "missing", .conditions = {AnimatorCondition::If("speed")}}));
    EXPECT_FALSE(c.AddTransition({.from = "a", .to = "a", .conditions = {AnimatorCondition::If("speed")}}))
        << "If cannot test a float";
    // With neither conditions nor an exit time nothing would hold it back; the fixture's jump exit
    // is accepted because it has an exit time.
    EXPECT_FALSE(c.AddTransition({.from = "a", .to = "a"})) << "would fire every frame";
    EXPECT_FALSE(c.AddState({.name = "b", .blendParameter = "nothing"}));
    EXPECT_EQ(c.Layer(0).transitions.size(), 0u);
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(AnimationClipTest, LoopingWrapsAndOneShotHoldsItsEnds) {
    const ClipPtr loop = Clip("loop", 1, 2.0f, true);
    const ClipPtr once = Clip("once", 1, 2.0f, false);
    // In a 2 s loop, 5 s wraps to 1 s and -0.5 s wraps back from the end to 1.5 s. The one-shot
    // clip clamps the same kind of input to 2 and 0.
    EXPECT_FLOAT_EQ(loop->Sample(5.0f).at("Body").position.y, 1.0f);
    EXPECT_FLOAT_EQ(loop->Sample(-0.5f).at("Body").position.y, 1.5f);
    EXPECT_FLOAT_EQ(once->Sample(5.0f).at("Body").position.y, 2.0f);
    EXPECT_FLOAT_EQ(once->Sample(-1.0f).at("Body").position.y, 0.0f);
}

// Blend merges by name, so a pose built out of order or grown part by part must still
// pair each part with its namesake and keep one entry per name.
TEST(PoseTest, PartsGivenInAnyOrderOrAddedLaterBlendWithTheirNamesakes) {
    // Head is given twice and the first one counts: blending 1 with rest gives 0.5 below, where 9
    // would give 4.5.
    engine::Pose a{{"Head", {.position = {1.0f, 0.0f, 0.0f}}},
                   {"Body", {.position = {2.0f, 0.0f, 0.0f}}},
                   {"Head", {.position = {9.0f, 0.0f, 0.0f}}}};
    // Indexing a name the pose lacks adds that part at rest, ready to be changed.
    a["Arm"].position.x = 4.0f;
    a["Leg"].position.x = 6.0f;
    engine::Pose b{{"Leg", {.position = {0.0f, 0.0f, 0.0f}}}, {"Arm", {.position = {8.0f, 0.0f, 0.0f}}}};
    // At full weight the overlay adds Tail to b as it is, so the blend below meets a part that
    // only one side has.
    engine::Overlay(b, engine::Pose{{"Tail", {.position = {2.0f, 0.0f, 0.0f}}}}, 1.0f);
    const engine::Pose mid = engine::Blend(a, b, 0.5f);
    // Each x is the mean of both sides, with 0 for a missing part: Arm is (4 + 8) / 2 = 6, Body is
    // (2 + 0) / 2 = 1.
    const struct {
        const char* part;
        float x;
    } cases[] = {{"Arm", 6.0f}, {"Body", 1.0f}, {"Head", 0.5f}, {"Leg", 3.0f}, {"Tail", 1.0f}};
    ASSERT_EQ(mid.size(), std::size(cases));
    for (const auto& c : cases) EXPECT_FLOAT_EQ(mid.at(c.part).position.x, c.x) << c.part;
    EXPECT_EQ(mid.Find("Neck"), nullptr);
    // The slot is a hint carried over from an earlier lookup. A wrong one must still find the
    // right part, and it is corrected so that the next lookup starts in the right place.
    std::size_t staleSlot = 3;  // where "Leg" sits, not "Arm"
    EXPECT_FLOAT_EQ(mid.Find("Arm", staleSlot)->position.x, 6.0f);
    EXPECT_EQ(staleSlot, 0u);
    EXPECT_THROW(static_cast<void>(mid.at("Neck")), std::out_of_range);
}

TEST(PoseTest, BlendTreatsAMissingPartAsRestAndTakesTheShortWayRound) {
    // The two turns are 20 degrees apart through 180 and 340 degrees apart through 0, so averaging
    // the plain angles would face the wrong way.
    const engine::Pose a{{"Arm", engine::BoneTransform::FromEuler({2, 0, 0}, {0, 170, 0})}};
    const engine::Pose b{{"Arm", engine::BoneTransform::FromEuler({0, 0, 0}, {0, -170, 0}, {3, 3, 3})},
                         {"Leg", {.scale = {3.0f, 1.0f, 1.0f}}}};
    const engine::Pose mid = engine::Blend(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.at("Arm").position.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.at("Arm").scale.y, 2.0f);
    // Rest means scale 1, not 0: the side without Leg counts as 1, and (1 + 3) / 2 = 2.
    EXPECT_FLOAT_EQ(mid.at("Leg").scale.x, 2.0f);
    const glm::vec3 forward = mid.at("Arm").rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f) << "halfway between 170 and -170 degrees is 180, not 0";
}

}  // namespace
