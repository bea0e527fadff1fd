#include "engine/anim/Pose.h"

#include "engine/core/SceneObject.h"  // Transform.h needs the object type

#include <algorithm>
#include <stdexcept>

namespace engine {

BoneTransform BoneTransform::FromEuler(const glm::vec3& position, const glm::vec3& eulerDegrees,
                                       const glm::vec3& scale) {
    return {position, EulerToQuat(eulerDegrees), scale};
}

Pose::Pose(std::initializer_list<PosePart> parts) : m_parts(parts) {
    // A handful of parts, usually listed in the same order: an insertion sort that keeps
    // the first of equal names in front, with no buffer to allocate.
    for (auto it = m_parts.begin(); it != m_parts.end(); ++it) {
        for (auto at = it; at != m_parts.begin() && at->name < (at - 1)->name; --at)
            std::iter_swap(at, at - 1);
    }
    const auto sameName = [](const PosePart& a, const PosePart& b) { return a.name == b.name; };
    m_parts.erase(std::unique(m_parts.begin(), m_parts.end(), sameName), m_parts.end());
}

namespace {

template <typename Parts>
auto LowerBound(Parts& parts, PartId name) {
    return std::lower_bound(parts.begin(), parts.end(), name,
                            [](const PosePart& part, PartId key) { return part.name < key; });
}

}  // namespace

const BoneTransform* Pose::Find(PartId name, std::size_t& hint) const {
    if (hint < m_parts.size() && m_parts[hint].name == name) return &m_parts[hint].offset;
    // A handful of parts, ids compared as pointers: a look at each beats a search by name, most of
    // all for the parts a pose leaves out, asked for again every frame.
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].name == name) {
            hint = i;
            return &m_parts[i].offset;
        }
    }
    return nullptr;
}

const BoneTransform* Pose::Find(PartId name) const {
    std::size_t noHint = m_parts.size();
    return Find(name, noHint);
}

const BoneTransform& Pose::at(PartId name) const {
    if (const BoneTransform* offset = Find(name)) return *offset;
    throw std::out_of_range("pose has no part '" + name.Name() + "'");
}

BoneTransform& Pose::operator[](PartId name) {
    auto it = LowerBound(m_parts, name);
    if (it == m_parts.end() || it->name != name) it = m_parts.insert(it, {name, {}});
    return it->offset;
}

BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight) {
    const float t = std::clamp(weight, 0.0f, 1.0f);
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

Pose Blend(const Pose& a, const Pose& b, float weight) {
    static const BoneTransform kRest{};
    Pose result;
    result.m_parts.reserve(std::max(a.size(), b.size()));
    auto ia = a.begin();
    auto ib = b.begin();
    // Both are sorted by name: one merge pass visits every part once.
    while (ia != a.end() || ib != b.end()) {
        if (ib == b.end() || (ia != a.end() && ia->name < ib->name)) {
            result.m_parts.push_back({ia->name, Blend(ia->offset, kRest, weight)});
            ++ia;
        } else if (ia == a.end() || ib->name < ia->name) {
            result.m_parts.push_back({ib->name, Blend(kRest, ib->offset, weight)});
            ++ib;
        } else {
            result.m_parts.push_back({ia->name, Blend(ia->offset, ib->offset, weight)});
            ++ia;
            ++ib;
        }
    }
    return result;
}

void Overlay(Pose& base, const Pose& top, float weight) {
    for (const auto& [name, offset] : top) {
        BoneTransform& under = base[name];
        under = Blend(under, offset, weight);
    }
}

}  // namespace engine
