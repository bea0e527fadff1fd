#include "game/player/CharacterPoser.h"

#include <algorithm>
#include <string_view>
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace game {
namespace {

// Depth first, whatever the activation: the parts are looked up while the visual is being enabled.
engine::Transform* FindPart(engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        if (child.Object().Name() == name) return &child;
        if (engine::Transform* found = FindPart(child, name)) return found;
    }
    return nullptr;
}

// A pose turns parts about their joints, which lie within the visual, and moves them a little: a
// sphere half again as wide as the one at rest, and half a metre more, holds every pose.
constexpr float kPoseReachFactor = 1.5f;
constexpr float kPoseReachMargin = 0.5f;
// The tangent of the most a following camera turns in a frame: 2 degrees, 120 degrees a second at 60 fps.
constexpr float kCameraTurnPerFrame = 0.035f;

}  // namespace

void CharacterPoser::OnCreate() {
    m_animator = Object().GetComponent<engine::Animator>();
    for (const std::string& name : partNames) {
        engine::Transform* part = FindPart(GetTransform(), name);
        if (!part) continue;
        m_parts.push_back({name, part, {part->LocalPosition(), part->LocalRotation(), part->LocalScale()}});
    }
}

void CharacterPoser::MeasureBounds() {
    m_measured = true;
    // The renderers' spheres in this object's space, then one sphere around their box.
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    struct Sphere {
        glm::vec3 centre;
        float radius;
    };
    std::vector<Sphere> spheres;
    glm::vec3 low(0.0f), high(0.0f);
    for (const engine::MeshRenderer* renderer :
         Object().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->mesh) continue;
        const glm::mat4 model = toLocal * renderer->GetTransform().LocalToWorldMatrix();
        const engine::Mesh& mesh = *renderer->mesh;
        const Sphere sphere{glm::vec3(model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f)),
                            glm::length(mesh.Extent()) * 0.5f * engine::LargestScale(model)};
        if (spheres.empty()) low = high = sphere.centre;
        low = glm::min(low, sphere.centre - sphere.radius);
        high = glm::max(high, sphere.centre + sphere.radius);
        spheres.push_back(sphere);
    }
    m_boundsCentre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const Sphere& sphere : spheres) {
        radius = std::max(radius, glm::length(sphere.centre - m_boundsCentre) + sphere.radius);
    }
    m_boundsRadius = radius * kPoseReachFactor + kPoseReachMargin;
}

bool CharacterPoser::InView() const {
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!camera) return true;
    const glm::mat4& model = GetTransform().LocalToWorldMatrix();
    const glm::vec3 centre(model * glm::vec4(m_boundsCentre, 1.0f));
    // Posers may run before the camera follows the couple this frame: widened by as much as the
    // camera can turn in a frame at the visual's distance, it is not left out at the edge of the view.
    const float turn = glm::distance(centre, camera->GetTransform().Position()) * kCameraTurnPerFrame;
    return camera->Sees(centre, m_boundsRadius * engine::LargestScale(model) + turn);
}

void CharacterPoser::LateUpdate() {
    if (!m_animator) return;
    if (onlyInView) {
        if (!m_measured) MeasureBounds();
        if (!InView()) return;
    }
    m_animator->CurrentPose(m_pose);
    for (Part& part : m_parts) {
        const engine::BoneTransform* found = m_pose.Find(part.name, part.slot);
        const engine::BoneTransform offset = found ? *found : engine::BoneTransform{};
        part.transform->SetLocalPlacement(part.rest.position + offset.position,
                                          part.rest.rotation * offset.rotation,
                                          part.rest.scale * offset.scale);
    }
}

}  // namespace game
