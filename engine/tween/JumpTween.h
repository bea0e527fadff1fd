#pragma once

#include "engine/tween/TweenRegistry.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine {

// Moves along the straight line to `end` while hopping `jumps` parabolic arcs of height
// `power` above it; the ease drives both. Lands exactly on `end`.
class JumpTween : public Tween {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTween(Getter getter, Setter setter, glm::vec3 end, float power, int jumps, float duration);

  protected:
    void Begin() override;
    void Apply(float eased, float t) override;

  private:
    Getter m_getter;
    Setter m_setter;
    glm::vec3 m_start{0.0f};
    glm::vec3 m_end;
    float m_power;
    int m_jumps;
};

JumpTween& TweenJump(TweenRegistry& registry, JumpTween::Getter getter, JumpTween::Setter setter,
                     glm::vec3 end, float power, int jumps, float duration);

}  // namespace engine
