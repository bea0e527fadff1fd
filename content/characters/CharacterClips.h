#pragma once

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace content {

// The couple's motions, written as poses over the parts of a character visual
// (Body, Head, LeftArm, RightArm, LeftLeg, RightLeg; arms and legs turn at the
// shoulder and hip). Made once and shared by every look.
struct CharacterClips {
    engine::ClipPtr idle;
    engine::ClipPtr walk;  // the plain walk; the walk state's own clip
    engine::ClipPtr moneyWalk;
    engine::ClipPtr jump;
    engine::ClipPtr stumble;
    engine::ClipPtr dance;
    engine::ClipPtr hitFallBack;
    engine::ClipPtr sexyPose;   // the beauty's minigame pose
    engine::ClipPtr blendFrom;  // the two ends of the beauty's blend state
    engine::ClipPtr blendTo;
    engine::ClipPtr openCase;    // the thief cracking a safe
    engine::ClipPtr thiefSquat;  // the thief crouching low

    static const CharacterClips& Get();
    std::vector<engine::ClipPtr> All() const;
};

}  // namespace content
