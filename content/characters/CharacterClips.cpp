/*
 * Computes the character animations from formulas instead of stored keyframes. Each clip has a
 * name, a length, a loop flag and a function that turns a time in seconds into a pose, a set of
 * bone turns in degrees and offsets. Swing supplies repeating motion and Arc a single rise and
 * fall. In looping clips the swings should fit the clip's length, or the pose jumps at the seam.
 * CharacterClips::Get makes the set once, and All lists it for the animator controller.
 */
#include "content/characters/CharacterClips.h"

#include "content/characters/PersonPartIds.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace content {
namespace {

using engine::BoneTransform;
using engine::Pose;
using namespace parts;

// A swing of `amplitude` degrees at `time` of a loop `period` seconds long, shifted by `phase` turns.
float Swing(float time, float period, float amplitude, float phase = 0.0f) {
    // With period 0.7 and amplitude 32, time 0.175 is a quarter turn and gives 32; a phase of 0.5
    // makes that -32, the opposite side of the swing.
    return amplitude * std::sin((time / period + phase) * glm::two_pi<float>());
}

// 0 to 1 and back over the clip, for one-shot motions that end where they began.
float Arc(float time, float length) {
    // For a length of 1, time 0.25 gives about 0.71 and 0.5 gives 1. The clamp holds later times
    // at the end value, about 0, where the sine would otherwise go negative.
    return std::sin(glm::clamp(time / length, 0.0f, 1.0f) * glm::pi<float>());
}

// Takes the turn first and the offset second, the reverse of FromEuler, since most bones only
// turn.
BoneTransform At(glm::vec3 euler, glm::vec3 position = glm::vec3(0.0f)) {
    return BoneTransform::FromEuler(position, euler);
}

// Arms swing forward with negative x turns (they hang along -y from the shoulder).
Pose Stride(float t, float period, float legSwing, float armSwing) {
    // The absolute value gives two bobs per period, one for each step. The half-turn phases below
    // set the legs against each other and each arm against the leg on its own side.
    const float bob = std::abs(std::sin(t / period * glm::two_pi<float>())) * 0.05f;
    return {
        {kBody, At({4.0f, Swing(t, period, 4.0f), 0.0f}, {0.0f, bob, 0.0f})},
        {kHead, At({0.0f, Swing(t, period, -3.0f), 0.0f})},
        {kLeftLeg, At({Swing(t, period, legSwing), 0.0f, 0.0f})},
        {kRightLeg, At({Swing(t, period, legSwing, 0.5f), 0.0f, 0.0f})},
        {kLeftArm, At({Swing(t, period, armSwing, 0.5f), 0.0f, -6.0f})},
        {kRightArm, At({Swing(t, period, armSwing), 0.0f, 6.0f})},
    };
}

engine::ClipPtr Idle() {
    // The quarter-turn phase starts the body at the top of its 0.015 rise, while the sideways lean
    // starts from zero.
    return engine::AnimationClip::Make("idle", 2.0f, true, [](float t) {
        return Pose{
            {kBody, At({0.0f, 0.0f, Swing(t, 2.0f, 1.5f)}, {0.0f, Swing(t, 2.0f, 0.015f, 0.25f), 0.0f})},
            {kHead, At({Swing(t, 2.0f, 3.0f), Swing(t, 4.0f, 8.0f), 0.0f})},
            {kLeftArm, At({Swing(t, 2.0f, 3.0f), 0.0f, -5.0f})},
            {kRightArm, At({Swing(t, 2.0f, -3.0f), 0.0f, 5.0f})},
        };
    });
}

engine::ClipPtr Walk() {
    return engine::AnimationClip::Make("walk", 0.7f, true,
                                       [](float t) { return Stride(t, 0.7f, 32.0f, 28.0f); });
}

engine::ClipPtr MoneyWalk() {
    return engine::AnimationClip::Make("moneyWalk", 0.7f, true, [](float t) {
        // Arm swing is 0 because both arm poses are replaced below. Their 0.35 s period is half
        // the stride, so the arms dip once per step, between -78 and -72 degrees.
        Pose pose = Stride(t, 0.7f, 30.0f, 0.0f);
        // Both arms held out in front under the stack of money.
        pose[kLeftArm] = At({-75.0f + Swing(t, 0.35f, 3.0f), 0.0f, 8.0f});
        pose[kRightArm] = At({-75.0f + Swing(t, 0.35f, 3.0f), 0.0f, -8.0f});
        return pose;
    });
}

engine::ClipPtr Jump() {
    return engine::AnimationClip::Make("jump", 1.0f, false, [](float t) {
        // Every bone is scaled by this one value: halfway, at 0.5 s, the body is 0.25 up and the
        // arms at -150 degrees, and by 1 s all is back at rest.
        const float up = Arc(t, 1.0f);
        return Pose{
            {kBody, At({-10.0f * up, 0.0f, 0.0f}, {0.0f, 0.25f * up, 0.0f})},
            {kLeftLeg, At({-55.0f * up, 0.0f, 0.0f})},
            {kRightLeg, At({-35.0f * up, 0.0f, 0.0f})},
            {kLeftArm, At({-150.0f * up, 0.0f, -20.0f * up})},
            {kRightArm, At({-150.0f * up, 0.0f, 20.0f * up})},
        };
    });
}

engine::ClipPtr Stumble() {
    return engine::AnimationClip::Make("stumble", 0.6f, false, [](float t) {
        // The wobbles added to the arc have periods of 0.3 and 0.2 s, which fit 0.6 s two and
        // three times, so they too reach zero at the end.
        const float trip = Arc(t, 0.6f);
        return Pose{
            {kBody, At({25.0f * trip, 0.0f, Swing(t, 0.3f, 6.0f)}, {0.0f, -0.08f * trip, 0.0f})},
            {kHead, At({-15.0f * trip, 0.0f, 0.0f})},
            {kLeftArm, At({-90.0f * trip, 0.0f, -40.0f * trip + Swing(t, 0.2f, 15.0f)})},
            {kRightArm, At({-90.0f * trip, 0.0f, 40.0f * trip - Swing(t, 0.2f, 15.0f)})},
            {kLeftLeg, At({-30.0f * trip, 0.0f, 0.0f})},
        };
    });
}

engine::ClipPtr Dance() {
    return engine::AnimationClip::Make("dance", 1.0f, true, [](float t) {
        // Peaks twice a second, at 0.25 and 0.75 s, so the body bounces once for each sway to a
        // side.
        const float beat = std::abs(std::sin(t * glm::two_pi<float>()));
        return Pose{
            {kBody, At({0.0f, Swing(t, 1.0f, 15.0f), Swing(t, 1.0f, 10.0f)}, {0.0f, 0.06f * beat, 0.0f})},
            {kHead, At({Swing(t, 0.5f, 8.0f), 0.0f, Swing(t, 1.0f, -12.0f)})},
            {kLeftArm, At({-160.0f + Swing(t, 1.0f, 25.0f), 0.0f, -15.0f})},
            {kRightArm, At({-160.0f - Swing(t, 1.0f, 25.0f), 0.0f, 15.0f})},
            {kLeftLeg, At({Swing(t, 1.0f, 15.0f), 0.0f, -5.0f})},
            {kRightLeg, At({-Swing(t, 1.0f, 15.0f), 0.0f, 5.0f})},
        };
    });
}

engine::ClipPtr HitFallBack() {
    return engine::AnimationClip::Make("hitfallback", 1.2f, false, [](float t) {
        // Rises to 1 in the first 0.4 s and stays there, so the character remains down for the
        // rest of the clip. At 0.2 s it is 0.5, which puts the body at -27.5 degrees.
        const float fall = glm::clamp(t / 0.4f, 0.0f, 1.0f);
        return Pose{
            {kBody, At({-55.0f * fall, 0.0f, 0.0f}, {0.0f, -0.4f * fall, -0.3f * fall})},
            {kHead, At({-20.0f * fall, 0.0f, 0.0f})},
            {kLeftArm, At({-120.0f * fall, 0.0f, -30.0f * fall})},
            {kRightArm, At({-120.0f * fall, 0.0f, 30.0f * fall})},
            {kLeftLeg, At({-60.0f * fall, 0.0f, 0.0f})},
            {kRightLeg, At({-40.0f * fall, 0.0f, 0.0f})},
        };
    });
}

// A hand on the hip, the other behind the head, the weight on one leg.
Pose Posing(float t, float tilt) {
    // The head leans against the body by one and a half times the tilt: a tilt of 8 gives the head
    // -12. Only the body moves, with a period of 2 s, so a looping clip built on this needs a
    // length that is a multiple of 2.
    return {
        {kBody, At({0.0f, 10.0f, tilt + Swing(t, 2.0f, 2.0f)})},
        {kHead, At({-5.0f, -10.0f, -tilt * 1.5f})},
        {kLeftArm, At({-20.0f, 0.0f, -45.0f})},
        {kRightArm, At({-165.0f, 0.0f, 35.0f})},
        {kLeftLeg, At({0.0f, 0.0f, 4.0f})},
        {kRightLeg, At({-20.0f, 0.0f, -8.0f})},
    };
}

engine::ClipPtr SexyPose() {
    return engine::AnimationClip::Make("sexypose", 2.0f, true, [](float t) { return Posing(t, 8.0f); });
}

engine::ClipPtr BlendFrom() {
    return engine::AnimationClip::Make("blendFrom", 2.0f, true, [](float t) { return Posing(t, -6.0f); });
}

engine::ClipPtr BlendTo() {
    // The throwing arm swings between -150 and -90 degrees while the other bones hold still.
    return engine::AnimationClip::Make("blendTo", 1.0f, true, [](float t) {
        // Blowing a kiss: a hand at the mouth, then thrown out.
        return Pose{
            {kBody, At({0.0f, 0.0f, 5.0f})},
            {kHead, At({10.0f, 0.0f, 8.0f})},
            {kLeftArm, At({-20.0f, 0.0f, -30.0f})},
            {kRightArm, At({-120.0f + Swing(t, 1.0f, 30.0f), 0.0f, -30.0f})},
        };
    });
}

engine::ClipPtr OpenCase() {
    // The hands' swings are half a turn apart on mirrored angles, so they stay mirrored: at 0.075
    // s the left is at -2 degrees and the right at 2. Four of these 0.3 s swings fill the loop.
    return engine::AnimationClip::Make("opencase", 1.2f, true, [](float t) {
        // Crouched at the dial, the hands turning it back and forth.
        return Pose{
            {kBody, At({20.0f, 0.0f, 0.0f}, {0.0f, -0.15f, 0.0f})},
            {kHead, At({15.0f, Swing(t, 1.2f, 10.0f), 0.0f})},
            {kLeftArm, At({-80.0f, 0.0f, -10.0f + Swing(t, 0.3f, 8.0f)})},
            {kRightArm, At({-80.0f, 0.0f, 10.0f + Swing(t, 0.3f, 8.0f, 0.5f)})},
            {kLeftLeg, At({-35.0f, 0.0f, 0.0f})},
            {kRightLeg, At({-25.0f, 0.0f, 0.0f})},
        };
    });
}

engine::ClipPtr ThiefSquat() {
    // The head turns twice as far as the body and the other way, so it ends up looking to the
    // opposite side. The clip's name must match the motion named in the animator controller.
    return engine::AnimationClip::Make("thiefsquad", 1.5f, true, [](float t) {
        return Pose{
            {kBody, At({15.0f, Swing(t, 1.5f, 10.0f), 0.0f}, {0.0f, -0.35f, 0.0f})},
            {kHead, At({-10.0f, Swing(t, 1.5f, -20.0f), 0.0f})},
            {kLeftArm, At({-45.0f, 0.0f, -15.0f})},
            {kRightArm, At({-45.0f, 0.0f, 15.0f})},
            {kLeftLeg, At({-75.0f, 0.0f, -10.0f})},
            {kRightLeg, At({-75.0f, 0.0f, 10.0f})},
        };
    });
}

}  // namespace

const CharacterClips& CharacterClips::Get() {
    // The clips are matched to members by position and share one type, so two in the wrong order
    // would still compile and play the wrong motion.
    static const CharacterClips clips{Idle(),      Walk(),    MoneyWalk(),   Jump(),
                                      Stumble(),   Dance(),   HitFallBack(), SexyPose(),
                                      BlendFrom(), BlendTo(), OpenCase(),    ThiefSquat()};
    return clips;
}

// A clip missing from this list never reaches the animator controller, so a new member has to be
// added here as well as in Get.
std::vector<engine::ClipPtr> CharacterClips::All() const {
    return {idle,        walk,     moneyWalk, jump,    stumble,  dance,
            hitFallBack, sexyPose, blendFrom, blendTo, openCase, thiefSquat};
}

}  // namespace content
