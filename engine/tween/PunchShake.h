#pragma once

#include "engine/core/Random.h"
#include "engine/tween/TweenRegistry.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

// One leg of an offset tween: move to `offset` (from the start value) during `share`
// of the duration.
struct OffsetLeg {
    glm::vec3 offset{0.0f};
    float share = 0.0f;
};

// Punch and shake: a chain of legs around the start value, each leg eased on its own;
// the last leg ends on the start value.
class OffsetTween : public Tween {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    OffsetTween(Getter getter, Setter setter, std::vector<OffsetLeg> legs, float duration);

    const std::vector<OffsetLeg>& Legs() const { return m_legs; }

  protected:
    void Begin() override;
    void Apply(float eased, float t) override;

  private:
    Getter m_getter;
    Setter m_setter;
    std::vector<OffsetLeg> m_legs;
    glm::vec3 m_start{0.0f};
};

// The punch swings to `punch`, back past the start by `elasticity` (0 to 1) of the
// remaining swing, and so on, vibrato swings a second, shrinking to rest.
std::vector<OffsetLeg> PunchLegs(glm::vec3 punch, float duration, int vibrato, float elasticity);
// Random swings of up to `strength` per axis, each leg heading roughly opposite to the
// last within `randomness` degrees; with fadeOut they shrink and lengthen towards the end.
std::vector<OffsetLeg> ShakeLegs(Random& random, glm::vec3 strength, float duration, int vibrato,
                                 float randomness, bool fadeOut);

OffsetTween& TweenPunch(TweenRegistry& registry, OffsetTween::Getter getter, OffsetTween::Setter setter,
                        glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
OffsetTween& TweenShake(TweenRegistry& registry, Random& random, OffsetTween::Getter getter,
                        OffsetTween::Setter setter, float duration, glm::vec3 strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
