/*
 * Drives particle effects through whole scene frames and checks how many particles live, when they
 * are born and die, and where they go. The tests start from settings that emit nothing, add the
 * one behaviour under test, call Play and step the fixture's scene by a fixed frame time. The
 * expected counts depend on that step and on the order within a frame: a new particle is first
 * aged and accelerated in the frame after its birth.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleEffect;
using engine::ParticleSettings;

// One sixteenth of a second is exact in binary, so frame times add up without rounding: 8 frames
// are exactly 0.5 s and 16 exactly 1 s.
constexpr float kFrame = 0.0625f;

// A still effect that emits only what a test asks for.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.startSpeed = 0.0f;
    s.playOnAwake = false;
    return s;
}

struct ParticleTest : ::testing::Test {
    engine::Scene scene{7};

    ParticleEffect& Effect(ParticleSettings settings, engine::Transform* parent = nullptr) {
        return scene.CreateObject("effect", parent).AddComponent<ParticleEffect>(std::move(settings));
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
};

TEST_F(ParticleTest, CountNeverExceedsTheMaximumOrTheHardCap) {
    ParticleSettings s = Quiet();
    // The rate alone asks for 625 particles a frame and the burst for 300 more, so both sources
    // press against the limit of 50.
    s.emissionRate = 10000.0f;
    s.bursts = {{0.0f, 300}};
    s.maxParticles = 50;
    ParticleEffect& effect = Effect(s);
    effect.Play();
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        ASSERT_LE(effect.ParticleCount(), 50);
    }
    EXPECT_EQ(effect.ParticleCount(), 50);

    engine::LogCapture log;
    s.maxParticles = 1'000'000;
    effect.SetSettings(s);
    EXPECT_EQ(effect.Settings().maxParticles, ParticleEffect::kHardCap);
    EXPECT_TRUE(log.Contains("max particles"));
}

TEST_F(ParticleTest, BurstsFireAtTheirTimeInEveryCycle) {
    ParticleSettings s = Quiet();
    s.duration = 1.0f;
    s.bursts = {{0.0f, 30}, {0.5f, 5}};
    ParticleEffect& effect = Effect(s);
    effect.Play();
    Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 30);
    Frames(7);  // to 0.5 s: the second burst is due at the start of the next frame
    EXPECT_EQ(effect.ParticleCount(), 30);
    Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 35);
    Frames(8);  // past 1 s: the loop starts over
    // 17 frames make 1.0625 s, so only the burst at time 0 has come round again: 35 + 30 = 65.
    EXPECT_EQ(effect.ParticleCount(), 65);
}

TEST_F(ParticleTest, RateEmitsEvenlyOverTime) {
    ParticleSettings s = Quiet();
    // This is 1.5 particles a frame, so the half left over must be carried to the next frame;
    // dropping it would give 16 after a second, not 24.
    s.emissionRate = 24.0f;
    ParticleEffect& effect = Effect(s);
    effect.Play();
    Frames(16);  // one second
    EXPECT_EQ(effect.ParticleCount(), 24);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetimeAndAOneShotEffectEnds) {
    ParticleSettings s = Quiet();
    s.looping = false;
    s.duration = 0.1f;
    // The lifetime is four frames, counted from the frame after the birth: 0.25 s still remain
    // after frame 1, 0.0625 s after frame 4, and none after frame 5. Emission ends earlier, during
    // frame 2, when the 0.1 s duration runs out.
    s.startLifetime = 0.25f;
    s.bursts = {{0.0f, 10}};
    ParticleEffect& effect = Effect(s);
    effect.Play();
    Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 10);
    EXPECT_FLOAT_EQ(effect.Particles()[0].remainingLifetime, 0.25f);
    Frames(3);
    EXPECT_EQ(effect.ParticleCount(), 10);
    EXPECT_TRUE(effect.IsPlaying()) << "playing while its particles live";
    EXPECT_FALSE(effect.IsEmitting());
    Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleTest, StopEndsEmissionAndClearAlsoRemovesTheParticles) {
    ParticleSettings s = Quiet();
    s.emissionRate = 32.0f;
    s.startLifetime = 0.5f;
    for (const bool clear : {false, true}) {
        ParticleEffect& effect = Effect(s);
        effect.Play();
        Frames(4);
        ASSERT_EQ(effect.ParticleCount(), 8);
        effect.Stop(true, clear);
        // An explicit stop ends playing at once even with 8 particles left, unlike a one-shot
        // effect running out, which counts as playing until its last particle dies.
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_EQ(effect.ParticleCount(), clear ? 0 : 8);
        EXPECT_EQ(effect.IsAlive(), !clear);
        Frames(8);
        EXPECT_EQ(effect.ParticleCount(), 0) << "nothing new after a stop";
        EXPECT_FALSE(effect.IsAlive());
    }
}

TEST_F(ParticleTest, PlayAndStopWithChildrenReachEveryDescendantEffect) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 4}};
    ParticleEffect& confetti = Effect(s);
    ParticleEffect& child = Effect(s, &confetti.GetTransform());
    ParticleEffect& grandchild = Effect(s, &child.GetTransform());

    confetti.Play(false);
    EXPECT_TRUE(confetti.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The root is already playing here. Its count of 4 after the frame shows that a second Play
    // reaches the children without firing the root's burst twice.
    confetti.Play();
    Frames(1);
    for (ParticleEffect* e : {&confetti, &child, &grandchild}) {
        EXPECT_TRUE(e->IsPlaying());
        EXPECT_EQ(e->ParticleCount(), 4);
    }
    child.Stop(true, true);
    EXPECT_TRUE(confetti.IsPlaying()) << "a stop goes down the tree, not up";
    EXPECT_FALSE(grandchild.IsAlive());
    confetti.Stop(true, true);
    EXPECT_FALSE(confetti.IsAlive());
}

TEST_F(ParticleTest, ActivationPlaysOnAwakeAndDeactivationClears) {
    ParticleSettings s = Quiet();
    s.playOnAwake = true;
    s.bursts = {{0.0f, 3}};
    // The object starts inactive, so adding the component does not yet trigger playOnAwake;
    // SetActive does.
    auto& object = scene.CreateObject("love", nullptr, false);
    ParticleEffect& hearts = object.AddComponent<ParticleEffect>(s);
    EXPECT_FALSE(hearts.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(hearts.IsPlaying());
    Frames(1);
    EXPECT_EQ(hearts.ParticleCount(), 3);
    object.SetActive(false);
    EXPECT_FALSE(hearts.IsAlive());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAndFallWithGravity) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 1}};
    s.shape = engine::ParticleShape::Point;
    s.gravityModifier = 2.0f;
    for (const auto space : {engine::ParticleSpace::World, engine::ParticleSpace::Local}) {
        s.simulationSpace = space;
        ParticleEffect& effect = Effect(s);
        effect.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        effect.Play();
        Frames(1);
        ASSERT_EQ(effect.ParticleCount(), 1);
        effect.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
        Frames(4);
        const engine::Particle& p = effect.Particles()[0];
        // Five frames have run but gravity has acted in four, since the birth frame does not
        // count: the speed is kGravity × 2 × 0.25 s downwards.
        EXPECT_FLOAT_EQ(p.velocity.y, -engine::ParticleEffect::kGravity * 2.0f * 4 * kFrame);
        const glm::vec3 world = effect.WorldPosition(p);
        if (space == engine::ParticleSpace::World) {
            EXPECT_FLOAT_EQ(world.x, 5.0f);
            EXPECT_FLOAT_EQ(world.z, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(world.x, 0.0f);
            EXPECT_FLOAT_EQ(world.z, 100.0f);
        }
    }
}

TEST_F(ParticleTest, StartValuesAreDrawnWithinTheirRangesAndRepeatForASeed) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 100}};
    s.startSize = {0.5f, 1.5f};
    s.startColor = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)};
    s.startSpeed = 2.0f;
    s.shape = engine::ParticleShape::Cone;
    s.angle = 30.0f;
    s.radius = 0.5f;
    // Each run gets a scene of its own, so its random draws depend on the seed and not on what the
    // fixture's scene has drawn.
    auto run = [&](std::uint64_t seed) {
        engine::Scene own(seed);
        ParticleEffect& effect = own.CreateObject("fx").AddComponent<ParticleEffect>(s);
        effect.Play();
        own.Frame(kFrame);
        return std::vector<engine::Particle>(effect.Particles().begin(), effect.Particles().end());
    };
    const auto particles = run(3);
    ASSERT_EQ(particles.size(), 100u);
    for (const engine::Particle& p : particles) {
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.5f);
        // Red and blue add up to 1 only if one random number blends the whole colour; separate
        // draws for each channel would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        EXPECT_GE(p.velocity.z / 2.0f, std::cos(glm::radians(30.0f)) - 1e-5f) << "inside the cone";
        // A particle may already have moved by up to one frame's travel when it is read: 0.5 + 2 ×
        // 0.0625 = 0.625 from the axis.
        EXPECT_LE(glm::length(glm::vec2(p.position)), 0.5f + 2.0f * kFrame);
    }
    const auto again = run(3);
    EXPECT_EQ(again[42].position, particles[42].position);
    EXPECT_NE(run(4)[42].position, particles[42].position);
}

}  // namespace
