/*
 * Turns a time into a pose: the time is wrapped or clamped into the clip's length, then handed to
 * the sampler unless it equals the last one.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, Sampler sampler)
    : m_name(std::move(name)), m_length(length), m_loop(loop), m_sampler(std::move(sampler)) {
    // Written as a negation so that a NaN length is raised too.
    if (!(m_length >= kMinLength)) {
        Log::Warning("Animation clip '{}' has length {}; using {}", m_name, length, kMinLength);
        m_length = kMinLength;
    }
}

std::shared_ptr<const AnimationClip> AnimationClip::Make(std::string name, float length, bool loop,
                                                         Sampler sampler) {
    return std::make_shared<const AnimationClip>(std::move(name), length, loop, std::move(sampler));
}

const Pose& AnimationClip::SampleAs(float time, bool loop) const {
    static const Pose kRest;
    if (!m_sampler) return kRest;
    float local = 0.0f;
    if (loop) {
        local = std::fmod(time, m_length);
        // fmod keeps the sign: with length 2, time -0.5 gives -0.5 and becomes 1.5.
        if (local < 0.0f) local += m_length;
    } else {
        local = std::clamp(time, 0.0f, m_length);
    }
    // Replacing this entry overwrites the pose behind references returned earlier.
    if (m_last && m_last->first == local) return m_last->second;
    m_last.emplace(local, m_sampler(local));
    return m_last->second;
}

}  // namespace engine
