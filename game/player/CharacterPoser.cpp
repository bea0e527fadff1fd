#include "game/player/CharacterPoser.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/core/Extensions.h"

namespace game {

void CharacterPoser::OnCreate() {
    m_animator = Object().GetComponent<engine::Animator>();
    for (const char* name : kPartNames) {
        engine::Transform* part = Extensions::FindChildByRecursion(&GetTransform(), name);
        if (!part) continue;
        m_parts.push_back({name, part, {part->LocalPosition(), part->LocalRotation(), part->LocalScale()}});
    }
}

void CharacterPoser::LateUpdate() {
    if (!m_animator) return;
    const engine::Pose pose = m_animator->CurrentPose();
    for (const Part& part : m_parts) {
        const auto found = pose.find(part.name);
        const engine::BoneTransform offset = found == pose.end() ? engine::BoneTransform{} : found->second;
        part.transform->SetLocalPosition(part.rest.position + offset.position);
        part.transform->SetLocalRotation(part.rest.rotation * offset.rotation);
        part.transform->SetLocalScale(part.rest.scale * offset.scale);
    }
}

}  // namespace game
