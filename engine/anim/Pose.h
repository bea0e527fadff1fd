#pragma once

#include "engine/anim/PartId.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <initializer_list>
#include <vector>

namespace engine {

// A part's local offset from its rest placement; the identity leaves the part at rest.
struct BoneTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // From Euler degrees in the engine's z, x, y order.
    static BoneTransform FromEuler(const glm::vec3& position, const glm::vec3& eulerDegrees,
                                   const glm::vec3& scale = glm::vec3(1.0f));
};

struct PosePart {
    PartId name;
    BoneTransform offset;
};

// Offsets of a character's parts by name ("Body", "LeftArm", ...). A part that a pose
// leaves out stays at rest. Every animated character makes several of these a frame, so
// the parts sit in one sorted block rather than a node per part.
class Pose {
  public:
    Pose() = default;
    // A name given twice keeps its first offset.
    Pose(std::initializer_list<PosePart> parts);

    const BoneTransform* Find(PartId name) const;
    // The same, trying the slot in `hint` first and leaving the part's slot there: a reader
    // that asks every frame for the same parts of alike poses finds each at its first try.
    const BoneTransform* Find(PartId name, std::size_t& hint) const;
    // Throws std::out_of_range when the pose leaves the part out.
    const BoneTransform& at(PartId name) const;
    // The part's offset, added at rest when missing.
    BoneTransform& operator[](PartId name);

    std::vector<PosePart>::const_iterator begin() const { return m_parts.begin(); }
    std::vector<PosePart>::const_iterator end() const { return m_parts.end(); }
    std::size_t size() const { return m_parts.size(); }
    bool empty() const { return m_parts.empty(); }
    // Every part at rest again, keeping the room for the next pose.
    void clear() { m_parts.clear(); }

  private:
    friend Pose Blend(const Pose& a, const Pose& b, float weight);

    std::vector<PosePart> m_parts;  // sorted by name, each name once
};

// Position and scale lerp, rotation slerp (shortest way).
BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight);
// Every part of either pose, `weight` of the way from a to b; a missing part counts as rest.
Pose Blend(const Pose& a, const Pose& b, float weight);
// Only the parts that `top` names move, `weight` of the way from base towards top.
void Overlay(Pose& base, const Pose& top, float weight);

}  // namespace engine
