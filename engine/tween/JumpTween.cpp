/*
 * Adds parabolic hops in y to a straight-line move. Begin captures the start, and Apply derives
 * both the point on the line and the hop from eased progress.
 */
#include "engine/tween/JumpTween.h"

#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Getter getter, Setter setter, glm::vec3 end, float power, int jumps, float duration)
    : Tween(duration),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_end(end),
      m_power(power),
      m_jumps(std::max(1, jumps)) {}

void JumpTween::Begin() {
    // Without a getter the tween hops in place at the end point.
    m_start = m_getter ? m_getter() : m_end;
}

void JumpTween::Apply(float eased, float /*t*/) {
    if (!m_setter) return;
    glm::vec3 position = Interpolate(m_start, m_end, eased);
    // Which hop, and how far through it; overshooting eases rest on the line.
    const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_jumps);
    // At eased 1 with 3 jumps, hops is 3; the cap keeps hop at 2, so u is 1 and the height 0.
    const float hop = std::min(std::floor(hops), static_cast<float>(m_jumps - 1));
    const float u = hops - hop;
    position.y += m_power * 4.0f * u * (1.0f - u);
    m_setter(position);
}

JumpTween& TweenJump(TweenRegistry& registry, JumpTween::Getter getter, JumpTween::Setter setter,
                     glm::vec3 end, float power, int jumps, float duration) {
    return registry.Add<JumpTween>(std::move(getter), std::move(setter), end, power, jumps, duration);
}

}  // namespace engine
