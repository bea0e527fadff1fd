/*
 * Keeps collider settings and turns them into Bullet shapes. Enabling looks up the scene's physics
 * world once and registers with it. Setters store their value and, when the collider has a slot,
 * flag what is out of date and queue the slot instead of changing Bullet's objects themselves.
 * CreateShape bakes the scale into the dimensions.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

// OnDestroy makes the same call, so Forget has to bear a second one unless the first clears
// m_world.
Collider::~Collider() {
    if (m_world != nullptr) m_world->Forget(*this);
}

void Collider::OnEnable() {
    if (m_world == nullptr) m_world = PhysicsWorld::Of(GetScene()).m_impl.get();
    m_world->Enable(*this);
}

void Collider::OnDisable() {
    if (m_world != nullptr) m_world->Disable(*this);
}

void Collider::OnDestroy() {
    if (m_world != nullptr) m_world->Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (m_trigger == trigger) return;
    m_trigger = trigger;
    if (m_slot != nullptr) {
        m_slot->reattach = true;
        m_slot->Queue();
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    m_center = center;
    if (m_slot != nullptr) {
        // Only the placement is out of date: no CreateShape uses the centre, so the shape can
        // stay.
        m_slot->placed = false;
        m_slot->Queue();
    }
}

void Collider::SetFriction(float friction) {
    m_friction = std::max(friction, 0.0f);
    if (m_slot != nullptr) {
        m_slot->reattach = true;
        m_slot->Queue();
    }
}

RigidBody* Collider::AttachedRigidBody() const {
    return m_slot != nullptr && m_slot->owner != nullptr ? m_slot->owner->component : nullptr;
}

void Collider::ShapeChanged() {
    if (m_slot != nullptr) {
        m_slot->rebuildShape = true;
        m_slot->Queue();
    }
}

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    // Bullet takes half extents: size (2, 1, 4) at scale 1 gives (1, 0.5, 2).
    return std::make_unique<btBoxShape>(ToBullet(m_size * scale * 0.5f));
}

void SphereCollider::SetRadius(float radius) {
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return std::make_unique<btSphereShape>(m_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    m_direction = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    // Indexes scale below, so the enum's values must run 0, 1, 2 for x, y, z.
    const int axis = static_cast<int>(m_direction);
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, scale[i]);
    }
    const float radius = m_radius * across;
    // m_height includes the caps, while Bullet wants the distance between their centres. Along Y,
    // height 2 and radius 0.5 at scale (1, 2, 1) give 4 - 1 = 3. A height shorter than both caps
    // gives 0, which leaves a sphere.
    const float between = std::max(m_height * scale[axis] - 2.0f * radius, 0.0f);
    switch (m_direction) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(radius, between);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, between);
        case Axis::Y:
            // The plain btCapsuleShape after the switch already stands along Y.
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, between);
}

}  // namespace engine
