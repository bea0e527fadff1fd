/*
 * Records what code asks of a body and leaves Bullet itself to the world. Settings go into plain
 * fields and mark the slot for rebuilding; velocities, forces and impulses gather in m_pending
 * until the fixed step applies them, after its first sync. The world is looked up on the first
 * enable, so settings made before that simply wait in the fields.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

namespace {

bool InWorld(const BodySlot* slot) {
    return slot != nullptr && slot->live && slot->inWorld;
}

}  // namespace

RigidBody::~RigidBody() {
    if (m_world != nullptr) m_world->Forget(*this);
}

void RigidBody::OnEnable() {
    if (m_world == nullptr) m_world = PhysicsWorld::Of(GetScene()).m_impl.get();
    m_world->Enable(*this);
}

void RigidBody::OnDisable() {
    if (m_world != nullptr) m_world->Disable(*this);
}

void RigidBody::OnDestroy() {
    if (m_world != nullptr) m_world->Forget(*this);
}

void RigidBody::SettingsChanged() {
    // Without a slot there is nothing to mark; the fields already hold the new values.
    if (m_slot != nullptr) m_slot->rebuild = true;
}

RigidBody::Pending& RigidBody::Ask() {
    m_pending.any = true;
    return m_pending;
}

void RigidBody::SetKinematic(bool kinematic) {
    if (m_kinematic == kinematic) return;
    m_kinematic = kinematic;
    // A velocity asked for before the switch must not survive it; pending forces and impulses
    // stay.
    m_pending.velocity.reset();
    m_pending.angularVelocity.reset();
    SettingsChanged();
}

void RigidBody::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative masses.
    if (!(mass > 0.0f)) {
        Log::Warning("Rigid body on '{}': mass {} ignored, it must be above 0", Object().Name(), mass);
        return;
    }
    m_mass = mass;
    SettingsChanged();
}

void RigidBody::SetDrag(float drag) {
    m_drag = std::max(drag, 0.0f);
    SettingsChanged();
}

void RigidBody::SetAngularDrag(float drag) {
    m_angularDrag = std::max(drag, 0.0f);
    SettingsChanged();
}

void RigidBody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    SettingsChanged();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    SettingsChanged();
}

glm::vec3 RigidBody::Velocity() const {
    // A velocity set since the last step reads back at once, though Bullet's body still has the
    // old one.
    if (m_pending.velocity) return *m_pending.velocity;
    return InWorld(m_slot) ? ToGlm(m_slot->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    Ask().velocity = velocity;
}

glm::vec3 RigidBody::AngularVelocity() const {
    if (m_pending.angularVelocity) return *m_pending.angularVelocity;
    return InWorld(m_slot) ? ToGlm(m_slot->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
    Ask().angularVelocity = velocity;
}

void RigidBody::AddForce(const glm::vec3& force) {
    // Requests add up, unlike velocities, where the last one wins: two calls with (0, 10, 0) leave
    // (0, 20, 0).
    Ask().force += force;
}

void RigidBody::AddImpulse(const glm::vec3& impulse) {
    Ask().impulse += impulse;
}

void RigidBody::AddTorque(const glm::vec3& torque) {
    Ask().torque += torque;
}

void RigidBody::AddTorqueImpulse(const glm::vec3& impulse) {
    Ask().torqueImpulse += impulse;
}

bool RigidBody::IsSleeping() const {
    // Any pending request counts as awake, even before the step that delivers it.
    return !m_pending.any && InWorld(m_slot) && m_slot->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    Ask();
}

}  // namespace engine
