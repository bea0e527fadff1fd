#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace content {

// The animation asset every character look runs. Parameters: bools "Idle", "walk"
// and "stumble", trigger "Jump", float "Blend". States: "Idle", "walk" (its clip,
// named "walk", is the one the walk overrides replace), "jump", "stumble", "dance",
// "hitfallback", the beauty's "sexypose" and "Blend" (a blend over "Blend"), the
// thief's "opencase" and "thiefsquad".
std::shared_ptr<const engine::AnimatorController> CharacterAnimatorController();

}  // namespace content
