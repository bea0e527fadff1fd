/*
 * Swings a value around its start and brings it back. PunchLegs and ShakeLegs precompute a list of
 * offsets with shares of the duration, and OffsetTween plays that list: Begin captures the start
 * value, then Apply finds the leg for the current time and blends from the previous offset to its
 * own. The shares should add up to 1, and both builders leave the last offset at zero.
 */
#include "engine/tween/PunchShake.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int LegCount(float duration, int vibrato) {
    // At least two legs, one to swing out and one to return, even for a very short duration. Half
    // a second at vibrato 10 gives 5.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Later legs take longer: the swing slows as it dies down.
float GrowingShare(int leg, int count) {
    // The divisor is the sum 1 + 2 + ... + count, so the shares total 1: four legs get 0.1, 0.2,
    // 0.3 and 0.4.
    return static_cast<float>(leg + 1) / static_cast<float>(count * (count + 1) / 2);
}

// The point on the ellipsoid with semi-axes `strength` in the direction of `direction`,
// counting only the axes that may move: a strength of (30, 0, 0) swings x by the full 30.
glm::vec3 OnStrengthEllipsoid(glm::vec3 direction, glm::vec3 strength) {
    // Locked axes are removed before normalising; otherwise their part of the direction would
    // shorten the swing on the free ones. If nothing remains, the offset is zero.
    glm::vec3 along = direction;
    for (int axis = 0; axis < 3; ++axis) {
        if (strength[axis] == 0.0f) along[axis] = 0.0f;
    }
    const float length = glm::length(along);
    return length > 1e-6f ? along / length * strength : glm::vec3(0.0f);
}

}  // namespace

OffsetTween::OffsetTween(Getter getter, Setter setter, std::vector<OffsetLeg> legs, float duration)
    : Tween(duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_legs(std::move(legs)) {}

void OffsetTween::Begin() {
    // Without a getter the offsets are applied around zero.
    if (m_getter) m_start = m_getter();
}

// The overall eased value is ignored: the ease is applied inside each leg, so raw time must choose
// the leg.
void OffsetTween::Apply(float /*eased*/, float t) {
    if (!m_setter) return;
    // Exactly back at the start, whatever the rounding of the shares.
    if (t >= 1.0f || m_legs.empty()) {
        m_setter(m_start);
        return;
    }
    glm::vec3 from{0.0f};
    float legStart = 0.0f;
    for (std::size_t i = 0; i < m_legs.size(); ++i) {
        const OffsetLeg& leg = m_legs[i];
        // The last leg is never skipped, so a time just past the rounded sum of the shares still
        // lands in it.
        const bool last = i + 1 == m_legs.size();
        if (!last && t > legStart + leg.share) {
            from = leg.offset;
            legStart += leg.share;
            continue;
        }
        const float local = leg.share > 0.0f ? std::clamp((t - legStart) / leg.share, 0.0f, 1.0f) : 1.0f;
        const float eased = Evaluate(GetEase(), local);
        m_setter(m_start + from * (1.0f - eased) + leg.offset * eased);
        return;
    }
}

std::vector<OffsetLeg> PunchLegs(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = LegCount(duration, vibrato);
    std::vector<OffsetLeg> legs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        OffsetLeg& leg = legs[static_cast<std::size_t>(i)];
        leg.share = GrowingShare(i, count);
        // With a punch of 10, four legs and elasticity 0.5, the offsets are 10, -3.75, 5 and 0.
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        if (i == count - 1) {
            leg.offset = glm::vec3(0.0f);
        } else if (i % 2 == 0) {
            leg.offset = punch * decay;
        } else {
            leg.offset = -punch * (decay * elasticity);
        }
    }
    return legs;
}

std::vector<OffsetLeg> ShakeLegs(Random& random, glm::vec3 strength, float duration, int vibrato,
                                 float randomness, bool fadeOut) {
    // All random draws happen while the list is built, so the finished tween plays a fixed motion.
    const int count = LegCount(duration, vibrato);
    std::vector<OffsetLeg> legs(static_cast<std::size_t>(count));
    float heading = random.FloatExclusive(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        OffsetLeg& leg = legs[static_cast<std::size_t>(i)];
        leg.share = fadeOut ? GrowingShare(i, count) : 1.0f / static_cast<float>(count);
        // The last leg keeps its default zero offset, which ends the shake at the start value.
        if (i == count - 1) break;
        // Half a turn plus a deviation; with randomness 0 the swings alternate between two exactly
        // opposite directions.
        if (i > 0) heading += 180.0f + random.FloatInclusive(-randomness, randomness);
        // The heading turns in the xy plane; a random tilt about y takes it into z.
        const float tilt = glm::radians(random.FloatInclusive(-randomness, randomness));
        const float h = glm::radians(heading);
        const glm::vec3 planar(std::cos(h), std::sin(h), 0.0f);
        // This is a rotation about y, so the direction keeps unit length.
        const glm::vec3 direction(planar.x * std::cos(tilt), planar.y, -planar.x * std::sin(tilt));
        const float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        leg.offset = OnStrengthEllipsoid(direction, strength) * decay;
    }
    return legs;
}

OffsetTween& TweenPunch(TweenRegistry& registry, OffsetTween::Getter getter, OffsetTween::Setter setter,
                        glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return registry.Add<OffsetTween>(std::move(getter), std::move(setter),
                                     PunchLegs(punch, duration, vibrato, elasticity), duration);
}

OffsetTween& TweenShake(TweenRegistry& registry, Random& random, OffsetTween::Getter getter,
                        OffsetTween::Setter setter, float duration, glm::vec3 strength, int vibrato,
                        float randomness, bool fadeOut) {
    return registry.Add<OffsetTween>(std::move(getter), std::move(setter),
                                     ShakeLegs(random, strength, duration, vibrato, randomness, fadeOut),
                                     duration);
}

}  // namespace engine
