#include "engine/anim/Pose.h"

#include "engine/core/SceneObject.h"  // Transform.h needs the object type

#include <algorithm>

namespace engine {

BoneTransform BoneTransform::FromEuler(const glm::vec3& position, const glm::vec3& eulerDegrees,
                                       const glm::vec3& scale) {
    return {position, EulerToQuat(eulerDegrees), scale};
}

BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight) {
    const float t = std::clamp(weight, 0.0f, 1.0f);
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

Pose Blend(const Pose& a, const Pose& b, float weight) {
    static const BoneTransform kRest{};
    Pose result;
    auto ia = a.begin();
    auto ib = b.begin();
    // Both maps are sorted by name: one merge pass visits every part once.
    while (ia != a.end() || ib != b.end()) {
        if (ib == b.end() || (ia != a.end() && ia->first < ib->first)) {
            result.emplace_hint(result.end(), ia->first, Blend(ia->second, kRest, weight));
            ++ia;
        } else if (ia == a.end() || ib->first < ia->first) {
            result.emplace_hint(result.end(), ib->first, Blend(kRest, ib->second, weight));
            ++ib;
        } else {
            result.emplace_hint(result.end(), ia->first, Blend(ia->second, ib->second, weight));
            ++ia;
            ++ib;
        }
    }
    return result;
}

void Overlay(Pose& base, const Pose& top, float weight) {
    for (const auto& [name, offset] : top) {
        auto [it, inserted] = base.try_emplace(name);
        it->second = Blend(it->second, offset, weight);
    }
}

}  // namespace engine
