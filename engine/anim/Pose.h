#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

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

// Offsets of a character's parts by name ("Body", "LeftArm", ...). A part that a pose
// leaves out stays at rest.
using Pose = std::map<std::string, BoneTransform, std::less<>>;

// Position and scale lerp, rotation slerp (shortest way).
BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight);
// Every part of either pose, `weight` of the way from a to b; a missing part counts as rest.
Pose Blend(const Pose& a, const Pose& b, float weight);
// Only the parts that `top` names move, `weight` of the way from base towards top.
void Overlay(Pose& base, const Pose& top, float weight);

}  // namespace engine
