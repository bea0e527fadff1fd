#include "game/player/CharacterPoser.h"

#include <string_view>
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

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

}  // namespace

void CharacterPoser::OnCreate() {
    m_animator = Object().GetComponent<engine::Animator>();
    for (const std::string& name : partNames) {
        engine::Transform* part = FindPart(GetTransform(), name);
        if (!part) continue;
        m_parts.push_back({name, part, {part->LocalPosition(), part->LocalRotation(), part->LocalScale()}});
    }
}

void CharacterPoser::LateUpdate() {
    if (!m_animator) return;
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
