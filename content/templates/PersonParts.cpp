/*
 * Assembles a standing figure from primitives and supplies the animations of guards and civilians.
 * The clips are functions of time that return poses keyed by bone, so the part names given in
 * AddPerson have to agree with the bone ids. Each controller links triggers, states and clips by
 * plain strings, and a misspelt one still compiles. The controllers and the love idle are made at
 * the first request and shared by later callers, hence const.
 */
#include "content/templates/PersonParts.h"

#include "content/characters/PersonPartIds.h"
#include "content/templates/RoadObjectParts.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"

#include <cmath>

namespace content {
namespace {

using engine::BoneTransform;
using engine::Pose;
using namespace parts;
using engine::PrimitiveKind;

constexpr float kTau = 6.2831853f;

// One sine cycle per period, from -1 to 1 and zero at the start. A looping clip built on it joins
// without a jump if its length is a whole number of periods.
float Wave(float time, float period) {
    return std::sin(time / period * kTau);
}

// The angles come first, the other way round from FromEuler, so a pose that only turns can leave
// the position out.
BoneTransform Turn(glm::vec3 euler, glm::vec3 position = glm::vec3(0.0f)) {
    return BoneTransform::FromEuler(position, euler);
}

engine::ClipPtr Clip(const char* name, float length, bool loop, engine::AnimationClip::Sampler sampler) {
    return engine::AnimationClip::Make(name, length, loop, std::move(sampler));
}

// Standing and breathing.
engine::ClipPtr Idle(const char* name) {
    return Clip(name, 2.0f, true, [](float t) {
        // The body's pivot is at the feet, so scaling its height between 0.985 and 1.015 lifts the
        // chest and leaves the feet on the ground.
        return Pose{{kBody, BoneTransform::FromEuler({}, {}, {1.0f, 1.0f + 0.015f * Wave(t, 2.0f), 1.0f})},
                    {kHead, Turn({3.0f * Wave(t, 2.0f), 0.0f, 0.0f})}};
    });
}

// Swaying from foot to foot with the hands on the chest.
engine::ClipPtr HappySway(const char* name) {
    return Clip(name, 1.2f, true, [](float t) {
        // The head is a child of the body and their tilts add up: at 0.3 seconds sway is 1 and the
        // head leans 8 + 10 = 18 degrees.
        const float sway = Wave(t, 1.2f);
        return Pose{{kBody, Turn({0.0f, 0.0f, 8.0f * sway})},
                    {kHead, Turn({0.0f, 0.0f, 10.0f * sway})},
                    {kLeftArm, Turn({70.0f, 0.0f, -30.0f})},
                    {kRightArm, Turn({70.0f, 0.0f, 30.0f})}};
    });
}

void AddAnyStateTrigger(engine::AnimatorController& controller, const char* trigger, const char* state) {
    engine::AnimatorTransition transition;
    // Starting from any state saves a transition for each pair of states.
    transition.from = std::string(engine::kAnyState);
    transition.to = state;
    transition.conditions = {engine::AnimatorCondition::If(trigger)};
    transition.duration = 0.15f;
    // A trigger set while its state plays restarts it rather than waiting to fire later.
    transition.canTransitionToSelf = true;
    controller.AddTransition(std::move(transition));
}

void AddState(engine::AnimatorController& controller, const char* name, const char* motion) {
    engine::AnimatorState state;
    state.name = name;
    // This is a clip's name, which may differ from the state's: the guard's "hit" plays
    // "GuardAim".
    state.motion = motion;
    controller.AddState(std::move(state));
}

}  // namespace

PersonParts AddPerson(engine::Transform& parent, const PersonLook& look) {
    PersonParts parts;
    parts.body = &AddGroup(parent, "Body");
    engine::Transform& body = parts.body->GetTransform();

    // A cylinder is two units tall at scale one, so centre and scale of 0.42 make a leg from 0 to
    // 0.84. The torso starts at 0.82 and hides the joint.
    AddPart(body, "LeftLeg", PrimitiveKind::Cylinder, look.bottom,
            {{-0.14f, 0.42f, 0.0f}, {0.2f, 0.42f, 0.2f}});
    AddPart(body, "RightLeg", PrimitiveKind::Cylinder, look.bottom,
            {{0.14f, 0.42f, 0.0f}, {0.2f, 0.42f, 0.2f}});
    if (look.skirt) {
        AddPart(body, "Skirt", PrimitiveKind::Cylinder, look.bottom,
                {{0.0f, 0.78f, 0.0f}, {0.62f, 0.16f, 0.46f}});
    }
    parts.torso = &AddPart(body, "Torso", PrimitiveKind::Capsule, look.top,
                           {{0.0f, 1.12f, 0.0f}, {0.58f, 0.3f, 0.38f}});
    // The torso alone is given a blob shadow here, one for the figure rather than one for each
    // limb.
    parts.torso->castBlobShadow = true;

    for (const float side : {-1.0f, 1.0f}) {
        // Each arm hangs from its shoulder pivot so the clips can swing it.
        engine::SceneObject& arm =
            AddGroup(body, side < 0 ? "LeftArm" : "RightArm", {{side * 0.38f, 1.36f, 0.0f}});
        // The sleeve ends 0.48 below the pivot and the hand's ball begins at 0.46, so they stay
        // joined as the arm swings.
        AddPart(arm.GetTransform(), "Sleeve", PrimitiveKind::Capsule, look.top,
                {{0.0f, -0.24f, 0.0f}, {0.16f, 0.24f, 0.16f}});
        AddPart(arm.GetTransform(), "Hand", PrimitiveKind::Sphere, Colors::kSkin,
                {{0.0f, -0.54f, 0.0f}, glm::vec3(0.16f)});
        (side < 0 ? parts.leftArm : parts.rightArm) = &arm.GetTransform();
    }

    engine::SceneObject& head = AddGroup(body, "Head", {{0.0f, 1.66f, 0.0f}});
    parts.head = &head.GetTransform();
    AddPart(head.GetTransform(), "Skull", PrimitiveKind::Sphere, Colors::kSkin, {{}, glm::vec3(0.42f)});
    // Shifted up and towards +z, the back of the head, which leaves the face on the -z side free.
    AddPart(head.GetTransform(), "Hair", PrimitiveKind::Sphere, look.hair,
            {{0.0f, 0.08f, 0.05f}, {0.44f, 0.34f, 0.42f}});
    if (look.longHair) {
        AddPart(head.GetTransform(), "LongHair", PrimitiveKind::Cube, look.hair,
                {{0.0f, -0.18f, 0.12f}, {0.44f, 0.46f, 0.2f}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The eye's centre lies about 0.21 from the skull's, which is the skull's radius, so
        // roughly half of each eye shows.
        AddPart(head.GetTransform(), side < 0 ? "LeftEye" : "RightEye", PrimitiveKind::Sphere,
                Colors::kGunMetal, {{side * 0.08f, 0.02f, -0.19f}, glm::vec3(0.06f)});
    }
    return parts;
}

std::shared_ptr<const engine::AnimatorController> GuardAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Guard");
        for (const char* trigger : {"idle1", "idle2", "hit"})
            c->AddParameter(engine::AnimatorParameter::Trigger(trigger));
        c->AddClip(Idle("GuardIdle"));
        c->AddClip(HappySway("GuardCharmed"));
        // The clip lasts only half of the body's 1.6 second wave. The absolute value makes both
        // halves alike, so the loop still joins; the body leans forward most at 0.4 seconds while
        // the head tilts once to each side.
        c->AddClip(Clip("GuardCharm", 0.8f, true, [](float t) {
            return Pose{{kBody, Turn({-6.0f * std::abs(Wave(t, 1.6f)), 0.0f, 0.0f})},
                        {kHead, Turn({0.0f, 0.0f, 12.0f * Wave(t, 0.8f)})}};
        }));
        c->AddClip(Clip("GuardAim", 0.25f, false, [](float t) {
            // Clamped, so a sample past the end keeps the arm up. At 0.125 seconds the arm is
            // halfway, at 45 degrees.
            const float raise = std::min(t / 0.25f, 1.0f);
            return Pose{{kRightArm, Turn({90.0f * raise, 0.0f, 0.0f})},
                        {kBody, Turn({0.0f, -10.0f * raise, 0.0f})}};
        }));
        AddState(*c, "idle1", "GuardIdle");
        AddState(*c, "idle2", "GuardCharmed");
        // No transition added here leads to "charm", so it has to be entered by its state name;
        // the triggers lead out of it again.
        AddState(*c, "charm", "GuardCharm");
        AddState(*c, "hit", "GuardAim");
        AddAnyStateTrigger(*c, "idle1", "idle1");
        AddAnyStateTrigger(*c, "idle2", "idle2");
        AddAnyStateTrigger(*c, "hit", "hit");
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CivilianAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Civilian");
        for (const char* trigger : {"idle1", "idle2"})
            c->AddParameter(engine::AnimatorParameter::Trigger(trigger));
        c->AddClip(Idle("idle1"));
        // The same motion as "idle1", but under its own name, so the charmed state's clip can be
        // exchanged without touching the standing idle.
        c->AddClip(Idle("idle2"));
        c->AddClip(Clip("robbed", 0.6f, false, [](float t) {
            // k reaches 1 at 0.3 seconds, half the clip: the arms go up to 160 degrees, nearly
            // overhead, and stay there for the rest.
            const float k = std::min(t / 0.3f, 1.0f);
            return Pose{{kBody, Turn({12.0f * k, 0.0f, 0.0f})},
                        {kLeftArm, Turn({160.0f * k, 0.0f, -20.0f * k})},
                        {kRightArm, Turn({160.0f * k, 0.0f, 20.0f * k})}};
        }));
        AddState(*c, "idle1", "idle1");
        // Like the guard's "charm", this state has no trigger and is entered by name.
        AddState(*c, "robbed", "robbed");
        AddState(*c, "charmed", "idle2");
        AddAnyStateTrigger(*c, "idle1", "idle1");
        // Here the trigger and its state have different names: "idle2" leads to "charmed", unlike
        // in the guard's controller.
        AddAnyStateTrigger(*c, "idle2", "charmed");
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimationClip> CivilianLoveIdle() {
    static const engine::ClipPtr clip = HappySway("CivilianLoveIdle");
    return clip;
}

}  // namespace content
