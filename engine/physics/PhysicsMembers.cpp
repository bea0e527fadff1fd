/*
 * Ties colliders and rigid bodies to their slots in the physics world and carries placements
 * between transforms and Bullet. Enabling creates the slot once and marks work for the next Sync;
 * disabling takes the member out of Bullet at once. Forgetting also cuts the links between
 * component and slot and leaves the slot for Sync to erase.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

BodySlot::BodySlot(RigidBody& owner) : component(&owner) {
    // Mass 0 and the empty shape stand until Rebuild. Bullet's constructor asks this motion state
    // for the placement at once, so component is set before.
    btRigidBody::btRigidBodyConstructionInfo info(0, this, &empty);
    body = std::make_unique<btRigidBody>(info);
}

void BodySlot::getWorldTransform(btTransform& world) const {
    // Bullet's frame sits at the centre of mass: an unturned object at (10, 0, 0) with its centre
    // at (0, 1, 0) gives (10, 1, 0).
    world = Placement(component->GetTransform()) * btTransform(btQuaternion::getIdentity(), centerOfMass);
}

void BodySlot::setWorldTransform(const btTransform& world) {
    const btTransform object = world * btTransform(btQuaternion::getIdentity(), -centerOfMass);
    Transform& transform = component->GetTransform();
    transform.SetPosition(ToGlm(object.getOrigin()));
    transform.SetRotation(ToGlm(object.getRotation()));
    // Otherwise SyncBody would take Bullet's own move for a teleport.
    seenVersion = transform.Version();
}

void PhysicsWorldImpl::Enable(Collider& collider) {
    if (collider.m_slot == nullptr) {
        auto slot = std::make_unique<ColliderSlot>();
        slot->collider = &collider;
        slot->transform = &collider.GetTransform();
        slot->order = nextOrder++;
        slot->queue = &changed;
        collider.GetTransform().AddWatcher(*slot);
        collider.m_slot = slot.get();
        colliders.push_back(std::move(slot));
    }
    ColliderSlot& slot = *collider.m_slot;
    slot.live = true;
    slot.reattach = true;
    // Makes Sync look for the owner and place the collider even if its transform has not changed
    // since.
    slot.placed = false;
    slot.Queue();
}

void PhysicsWorldImpl::Disable(Collider& collider) {
    ColliderSlot* slot = collider.m_slot;
    if (slot == nullptr || !slot->live) return;
    Detach(*slot);
    slot->live = false;
    triggers.Forget(*slot);
}

void PhysicsWorldImpl::Forget(Collider& collider) {
    Disable(collider);
    if (ColliderSlot* slot = collider.m_slot) {
        // Dropped from the list at the next sync: a level's colliders go by the thousand.
        SetOwner(*slot, nullptr);
        collider.GetTransform().RemoveWatcher(*slot);
        slot->collider = nullptr;
        forgotten = true;
    }
    collider.m_slot = nullptr;
    collider.m_world = nullptr;
}

void PhysicsWorldImpl::Enable(RigidBody& body) {
    if (body.m_slot == nullptr) {
        auto slot = std::make_unique<BodySlot>(body);
        body.m_slot = slot.get();
        bodies.push_back(std::move(slot));
    }
    body.m_slot->live = true;
    body.m_slot->rebuild = true;
    // The body may take over colliders below it that have not changed themselves, so the next Sync
    // goes over all of them.
    ownersChanged = true;
}

void PhysicsWorldImpl::Disable(RigidBody& body) {
    if (body.m_slot != nullptr && body.m_slot->live) Leave(*body.m_slot);
}

void PhysicsWorldImpl::Forget(RigidBody& body) {
    Disable(body);
    if (body.m_slot != nullptr) {
        body.m_slot->component = nullptr;
        forgotten = true;
    }
    body.m_slot = nullptr;
    body.m_world = nullptr;
}

}  // namespace engine
