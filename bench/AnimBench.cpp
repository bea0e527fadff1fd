// Frame cost of a crowd of animated characters and of busy particle effects.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// One full sine cycle spans the length, so the pose at the end meets the pose at the start. With a
// length of 2, time 0.5 gives phase 1: an offset of 0.05 and an angle of 30.
engine::ClipPtr Swing(const std::string& name, float length) {
    // The clip calls the lambda after Swing has returned, so length is captured by value.
    return engine::AnimationClip::Make(name, length, true, [length](float time) {
        const float phase = std::sin(time / length * 6.2831853f);
        engine::Pose pose;
        for (const char* part : {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
            pose[part] =
                engine::BoneTransform::FromEuler({0.0f, 0.05f * phase, 0.0f}, {30.0f * phase, 0.0f, 0.0f});
        }
        return pose;
    });
}

// One bool drives both transitions, so flipping it sends the character to the other state. "walk"
// names a parameter, a clip and a state alike.
std::shared_ptr<engine::AnimatorController> Character() {
    using engine::AnimatorCondition;
    auto c = std::make_shared<engine::AnimatorController>("Character");
    c->AddParameter(engine::AnimatorParameter::Bool("walk"));
    c->AddClip(Swing("idle", 2.0f));
    c->AddClip(Swing("walk", 0.8f));
    c->AddState({.name = "Idle", .motion = "idle"});
    c->AddState({.name = "walk", .motion = "walk"});
    c->AddTransition(
        {.from = "Idle", .to = "walk", .conditions = {AnimatorCondition::If("walk")}, .duration = 0.2f});
    c->AddTransition(
        {.from = "walk", .to = "Idle", .conditions = {AnimatorCondition::IfNot("walk")}, .duration = 0.2f});
    return c;
}

// Characters toggling between idle and walk, so a share of them is always crossfading;
// the renderer reads every pose once a frame.
void BM_AnimatorCrowdFrame(benchmark::State& state) {
    engine::Scene scene;
    // The crowd shares this one controller; each animator sets its own "walk" value.
    const auto controller = Character();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto& animator = scene.CreateObject("character").AddComponent<engine::Animator>();
        animator.SetRuntimeController(controller);
        animators.push_back(&animator);
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // The value flips every 20 frames, shifted by the index: animator 0 first flips at
            // frame 20, animator 5 at frame 15, so they do not all change at once.
            animators[i]->SetBool("walk", ((frame + static_cast<int>(i)) / 20) % 2 == 0);
        }
        scene.Frame(1.0f / 60.0f);
        // Keeps the compiler from dropping a pose read whose result goes unused.
        for (engine::Animator* animator : animators) benchmark::DoNotOptimize(animator->CurrentPose());
        ++frame;
    }
    // An item is one character for one frame, which makes the rates of both crowd sizes
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorCrowdFrame)->Arg(10)->Arg(60);

// Effects kept at their particle limit, the game's worst case at the finish line.
void BM_ParticleEffectsFrame(benchmark::State& state) {
    engine::Scene scene;
    engine::ParticleSettings settings;
    settings.emissionRate = 400.0f;
    settings.startLifetime = 1.0f;
    settings.gravityModifier = 1.0f;
    settings.simulationSpace = engine::ParticleSpace::World;
    for (int i = 0; i < state.range(0); ++i)
        scene.CreateObject("effect").AddComponent<engine::ParticleEffect>(settings);
    // 120 frames of 1/60 are 2 seconds, twice the particle lifetime, so the build-up is over
    // before timing starts.
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    // Counts each effect at its particle limit, not by the particles alive.
    state.SetItemsProcessed(state.iterations() * state.range(0) * settings.maxParticles);
}
BENCHMARK(BM_ParticleEffectsFrame)->Arg(1)->Arg(10);

}  // namespace
