#pragma once

#include "engine/anim/Pose.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// A named motion: a pose for every moment of its length. Clips are written in code
// and shared between controllers, so they never change once made.
class AnimationClip {
  public:
    // A function of the time alone: the clip keeps the last pose it gave.
    using Sampler = std::function<Pose(float time)>;

    // A length under kMinLength is raised to it, so normalized time stays finite.
    static constexpr float kMinLength = 1.0f / 60.0f;

    AnimationClip(std::string name, float length, bool loop, Sampler sampler);

    static std::shared_ptr<const AnimationClip> Make(std::string name, float length, bool loop,
                                                     Sampler sampler);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }

    // The pose at `time` seconds: wrapped into the length when looping, else held at the ends.
    Pose Sample(float time) const { return SampleAs(time, m_loop); }
    // The same with the loop decided by the caller (a state may loop a one-shot clip). The pose
    // is the clip's own, good until its next sample.
    const Pose& SampleAs(float time, bool loop) const;

  private:
    std::string m_name;
    float m_length;
    bool m_loop;
    Sampler m_sampler;
    // Characters that play a clip in step sample it at one moment, one after the other.
    mutable std::optional<std::pair<float, Pose>> m_last;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
