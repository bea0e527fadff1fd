/*
 * Builds the state machine that plays the character clips and shares one copy of it. Clips are
 * added under their own names, states refer to them by those names, and transitions move between
 * states as parameters change. Idle, walk, stumble and jump are linked by transitions; the other
 * states have none leading into them, so they have to be entered by name.
 */
#include "content/characters/CharacterAnimator.h"

#include "content/characters/CharacterClips.h"

namespace content {
namespace {

using engine::AnimatorCondition;
using engine::AnimatorParameter;

std::shared_ptr<const engine::AnimatorController> Build() {
    auto c = std::make_shared<engine::AnimatorController>("Character");
    c->AddParameter(AnimatorParameter::Bool("Idle", true));
    c->AddParameter(AnimatorParameter::Bool("walk"));
    c->AddParameter(AnimatorParameter::Bool("stumble"));
    c->AddParameter(AnimatorParameter::Trigger("Jump"));
    c->AddParameter(AnimatorParameter::Float("Blend"));
    // Adds the whole clip set, including "moneyWalk", which no state below names as its motion.
    for (const engine::ClipPtr& clip : CharacterClips::Get().All()) c->AddClip(clip);

    c->AddState({.name = "Idle", .motion = "idle"});
    c->AddState({.name = "walk", .motion = "walk"});
    c->AddState({.name = "jump", .motion = "jump"});
    c->AddState({.name = "stumble", .motion = "stumble"});
    c->AddState({.name = "dance", .motion = "dance"});
    c->AddState({.name = "hitfallback", .motion = "hitfallback"});
    c->AddState({.name = "sexypose", .motion = "sexypose"});
    // Mixes two clips by the "Blend" parameter: 0 is all "blendFrom", 1 all "blendTo".
    c->AddState({.name = "Blend",
                 .blendParameter = "Blend",
                 .blendMotions = {{"blendFrom", 0.0f}, {"blendTo", 1.0f}}});
    c->AddState({.name = "opencase", .motion = "opencase"});
    c->AddState({.name = "thiefsquad", .motion = "thiefsquad"});

    const auto when = [](std::string parameter) {
        return std::vector{AnimatorCondition::If(std::move(parameter))};
    };
    c->AddTransition({.from = "Idle", .to = "walk", .conditions = when("walk"), .duration = 0.15f});
    c->AddTransition({.from = "walk", .to = "Idle", .conditions = when("Idle"), .duration = 0.15f});
    c->AddTransition({.from = "walk", .to = "stumble", .conditions = when("stumble"), .duration = 0.05f});
    // Stumbling lasts as long as its bool stays true, so whoever sets it must clear it again.
    c->AddTransition({.from = "stumble",
                      .to = "walk",
                      .conditions = {AnimatorCondition::IfNot("stumble")},
                      .duration = 0.2f});
    // A jump can interrupt any state. "Jump" is a trigger, so it does not stay set as the bools
    // do.
    c->AddTransition(
        {.from = std::string(engine::kAnyState), .to = "jump", .conditions = when("Jump"), .duration = 0.1f});
    // Exit time 1 lets the jump clip play to its end before walk or Idle takes over, whichever
    // bool is set.
    c->AddTransition({.from = "jump",
                      .to = "walk",
                      .conditions = when("walk"),
                      .hasExitTime = true,
                      .exitTime = 1.0f,
                      .duration = 0.15f});
    c->AddTransition({.from = "jump",
                      .to = "Idle",
                      .conditions = when("Idle"),
                      .hasExitTime = true,
                      .exitTime = 1.0f,
                      .duration = 0.15f});
    return c;
}

}  // namespace

// Built on the first call and then shared, which is why callers get it as const.
std::shared_ptr<const engine::AnimatorController> CharacterAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace content
