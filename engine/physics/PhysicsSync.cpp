/*
 * Brings Bullet's worlds in line with the scene. Sync first settles the colliders: each finds its
 * owning body, gets its shape, is attached and placed, and the new ones then join the query world
 * together. Bodies follow, rebuilt from the parts the colliders left in their member lists or just
 * moved to their transforms. Solid colliders without a body become static objects in the dynamics
 * world, while triggers live in the query world alone. ApplyPending hands the velocities and
 * forces gathered on the components to bodies that are already in the world, so it depends on an
 * earlier Sync.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BalancedInsertionOrder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Query-world groups: pairs that can never report a trigger are kept out of the broadphase.
enum QueryGroup : int {
    kStaticSolid = 1,
    kStaticTrigger = 2,
    kBodySolid = 4,
    kBodyTrigger = 8,
};

// Bullet pairs two objects when each one's mask holds the other's group, so the table is
// symmetric: a static solid accepts body triggers, and a body trigger accepts static solids. Two
// solids, or two static colliders, find no match.
int QueryMask(int group) {
    switch (group) {
        case kStaticSolid:
            return kBodyTrigger;
        case kStaticTrigger:
            return kBodySolid | kBodyTrigger;
        case kBodySolid:
            return kStaticTrigger | kBodyTrigger;
        default:
            return kStaticSolid | kStaticTrigger | kBodySolid | kBodyTrigger;
    }
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Compares squared lengths, so the tolerance is 1e-5 units of distance.
    return glm::dot(d, d) < 1e-10f;
}

bool Near(const btTransform& a, const btTransform& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, which puts the limit near 0.001
    // radians.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// The volume of the bounding box, good enough as a weight: a sphere of radius 1 counts as 8, not
// about 4.19.
btScalar Volume(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size.x() * size.y() * size.z();
}

// Drag slows a body by about drag × velocity per second; Bullet damps by a factor per second.
btScalar Damping(float drag) {
    if (drag <= 0.0f) return 0;
    // Bullet multiplies velocity by (1 - damping) to the power of the step, which gives perStep
    // back each step. If the step were 0.02 s, drag 1 would give 1 / 1.02 = 0.98 per step and a
    // damping of about 0.63.
    const float perStep = 1.0f / (1.0f + drag * Clock::kFixedStep);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / Clock::kFixedStep), 0.0f, 1.0f);
}

// One convex part turned as its body is needs no compound around it.
bool SoleUnturnedConvex(const std::vector<ColliderSlot*>& parts) {
    if (parts.size() != 1 || !parts.front()->shape->isConvex()) return false;
    const btQuaternion turn = parts.front()->relative.getRotation();
    // A w near 1 or -1 means no turn. An offset is allowed, because Rebuild moves the centre of
    // mass onto the part.
    return std::abs(turn.w()) > 1.0f - 1e-7f;
}

btTransform ColliderPlacement(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    // The world scale reaches the centre through TransformPoint; the shape already has it, and
    // Bullet's transform has no room for it.
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.TransformPoint(collider.Center())));
}

// The collider's placement in its body's object frame, built from the local placements between
// the two. Taken from world placements instead, it would carry rounding that grows with the
// distance from the origin: a body far out would look reshaped on every step and be rebuilt,
// losing its contacts.
btTransform RelativePlacement(const Collider& collider, const Transform& body) {
    glm::vec3 point = collider.Center();
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Each round takes the point from one object's space to its parent's and stops short of the
    // body's own transform. A centre of (0, 1, 0) on a child at (3, 0, 0) with scale 2 and no turn
    // becomes (3, 2, 0); a body scaled by 2 then makes it (6, 4, 0).
    for (const Transform* t = &collider.GetTransform(); t != nullptr && t != &body; t = t->Parent()) {
        point = t->LocalPosition() + t->LocalRotation() * (t->LocalScale() * point);
        rotation = t->LocalRotation() * rotation;
    }
    // Shapes are built at world scale, so offsets are too.
    return btTransform(ToBullet(rotation), ToBullet(body.LossyScale() * point));
}

}  // namespace

btTransform Placement(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

// The order matters: colliders fill the member lists and relative placements that Rebuild reads,
// and JoinQuery needs every new collider placed.
void PhysicsWorldImpl::Sync() {
    const bool reparented = scene.ReparentCount() != seenReparents;
    seenReparents = scene.ReparentCount();
    if (scene.LayerChangeCount() != seenLayerChanges) {
        seenLayerChanges = scene.LayerChangeCount();
        for (auto& slot : colliders) {
            // The inQuery test comes first because a forgotten slot has no collider left to ask;
            // Detach has taken it out of the query world. The layer takes effect in Attach, so a
            // change means attaching again.
            if (slot->inQuery && slot->layer != slot->collider->Object().Layer()) {
                slot->reattach = true;
                slot->Queue();
            }
        }
    }
    // A body came or went, so any live collider may have a new owner, whether or not it was
    // queued.
    if (ownersChanged) {
        for (auto& slot : colliders) {
            slot->queued = false;
            if (slot->live) SyncCollider(*slot, reparented);
        }
    } else {
        // In joining order, as a pass over all of them would meet them: Bullet's lists keep the
        // order in which colliders (re)join, and so do its contacts.
        std::sort(changed.begin(), changed.end(),
                  [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
        for (std::size_t i = 0; i < changed.size(); ++i) {
            ColliderSlot& slot = *changed[i];
            slot.queued = false;
            if (slot.live) SyncCollider(slot, reparented);
        }
    }
    // Also before the erasing below, since the list holds plain pointers to the slots.
    changed.clear();
    JoinQuery();
    ownersChanged = false;
    if (forgotten) {
        std::erase_if(colliders, [](const auto& slot) { return slot->collider == nullptr; });
        std::erase_if(bodies, [](const auto& slot) { return slot->component == nullptr; });
        forgotten = false;
    }
    // Leave clears live, so bodies that are disabled are passed over until they are enabled again.
    for (auto& slot : bodies) {
        if (slot->live) SyncBody(*slot);
    }
}

// Brings one live collider up to date, doing just the steps its changes call for. A plain move
// ends in Place; a new owner, scale or shape goes through Detach and Attach first.
void PhysicsWorldImpl::SyncCollider(ColliderSlot& slot, bool reparented) {
    const Transform& transform = *slot.transform;
    const std::uint64_t version = transform.Version();
    const bool moved = !slot.placed || version != slot.seenVersion;
    // The search climbs the whole parent chain, so it is skipped for a collider that merely moved
    // while no object changed its parent.
    if ((moved && reparented) || !slot.placed || ownersChanged) {
        // Moving may have been a change of parent.
        BodySlot* owner = FindOwner(*slot.collider);
        if (owner != slot.owner) {
            SetOwner(slot, owner);
            slot.reattach = true;
        }
    }
    if (moved) {
        // Absolute values, so a mirrored object still gets positive dimensions. Shapes are built
        // for one scale, and a new scale needs a new shape.
        const glm::vec3 scale = glm::abs(transform.LossyScale());
        if (!Near(scale, slot.shapeScale)) {
            slot.shapeScale = scale;
            slot.rebuildShape = true;
        }
    }
    if (slot.reattach || slot.rebuildShape) {
        // Detach goes first: it takes the old shape out of the body by its pointer, and Attach may
        // replace that shape.
        Detach(slot);
        Attach(slot);
    }
    // Attach resets placed, so a collider attached again is placed even when its transform stood
    // still.
    if (moved || !slot.placed) Place(slot);
    slot.seenVersion = version;
    slot.placed = true;
}

// Keeps both sides of the link in step, the slot's owner and the body's owned list. This covers
// triggers and solids alike, whereas members holds just the solids attached to the body.
void PhysicsWorldImpl::SetOwner(ColliderSlot& slot, BodySlot* owner) {
    if (slot.owner != nullptr) std::erase(slot.owner->owned, &slot);
    slot.owner = owner;
    if (owner != nullptr) owner->owned.push_back(&slot);
}

BodySlot* PhysicsWorldImpl::FindOwner(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        const RigidBody* body = t->Object().GetComponent<RigidBody>();
        // A body that is disabled or has no slot yet is skipped, so the collider can fall to a
        // body further up.
        if (body != nullptr && body->m_slot != nullptr && body->m_slot->live) return body->m_slot;
    }
    return nullptr;
}

// Puts a detached collider where its owner and trigger flag say it belongs. The slot's shape,
// owner and scale have to be settled before; the placement follows in Place.
void PhysicsWorldImpl::Attach(ColliderSlot& slot) {
    if (slot.rebuildShape) {
        slot.shape = slot.collider->CreateShape(slot.shapeScale);
        slot.rebuildShape = false;
    }
    slot.reattach = false;
    slot.placed = false;
    slot.trigger = slot.collider->IsTrigger();
    // The flags are already reset, so a collider with nothing to collide with is not tried again
    // until something changes.
    if (!slot.shape) return;

    const bool attached = slot.owner != nullptr;
    const int group = attached ? (slot.trigger ? kBodyTrigger : kBodySolid)
                               : (slot.trigger ? kStaticTrigger : kStaticSolid);
    slot.query.setCollisionShape(slot.shape.get());
    slot.query.setUserPointer(&slot);
    const int layer = slot.collider->Object().Layer();
    slot.layer = layer;
    // The range test keeps the shift valid. With silentLayers at 8, layer 3 is silent, as 8 >> 3
    // is 1; a silent collider gets mask 0 and pairs with nothing.
    const bool silent =
        layer >= 0 && layer < PhysicsWorld::kLayerCount && ((silentLayers >> layer) & 1u) != 0;
    slot.queryGroup = group;
    slot.queryMask = silent ? 0 : QueryMask(group);
    slot.quiet = silent;
    // Joining waits for JoinQuery, as the collider has no placement yet.
    slot.joiningQuery = true;
    joiningQuery.push_back(&slot);
    // A trigger stays out of the dynamics world, so it pushes nothing and adds nothing to its
    // body's mass.
    if (slot.trigger) return;

    if (attached) {
        auto& members = slot.owner->members;
        // Members stay sorted by order: among 2, 5 and 9, a collider with 7 goes in before 9. The
        // body is thus built the same way however its parts were reattached, and the first solid
        // part, which sets its friction, stays the same.
        auto at = std::find_if(members.begin(), members.end(),
                               [&](const ColliderSlot* m) { return m->order > slot.order; });
        members.insert(at, &slot);
        slot.joined = slot.owner;
        slot.joined->rebuild = true;
        return;
    }
    // Kept when the collider is detached and used again here.
    if (!slot.fixed) slot.fixed = std::make_unique<btCollisionObject>();
    btCollisionObject& fixed = *slot.fixed;
    fixed.setCollisionShape(slot.shape.get());
    fixed.setUserPointer(&slot);
    fixed.setFriction(slot.collider->Friction());
    fixed.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // The mask leaves out the static bit, so static colliders make no pairs with each other.
    dynamics.addCollisionObject(&fixed, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // Static objects keep their boxes until Place moves them.
    fixed.setActivationState(ISLAND_SLEEPING);
    slot.inFixed = true;
}

// Adds the colliders that Attach put aside, in the order BalancedInsertionOrder gives for their
// origins. It has to run after Place has set their transforms.
void PhysicsWorldImpl::JoinQuery() {
    if (joiningQuery.empty()) return;
    std::vector<glm::vec3> places;
    places.reserve(joiningQuery.size());
    for (const ColliderSlot* slot : joiningQuery)
        places.push_back(ToGlm(slot->query.getWorldTransform().getOrigin()));
    for (const std::size_t i : BalancedInsertionOrder(places)) {
        ColliderSlot& slot = *joiningQuery[i];
        btCollisionWorld& world = QueryWorldOf(slot);
        world.addCollisionObject(&slot.query, slot.queryGroup, slot.queryMask);
        // With the margin for contacts, as every later move gives it.
        world.updateSingleAabb(&slot.query);
        slot.joiningQuery = false;
        slot.inQuery = true;
    }
    joiningQuery.clear();
}

// Takes the collider out of whatever it has joined; the flags make a second call harmless. It goes
// by joined rather than owner, because SetOwner may already have named the next body. The shape
// stays, so attaching again without a change of dimensions reuses it.
void PhysicsWorldImpl::Detach(ColliderSlot& slot) {
    if (slot.inQuery) {
        QueryWorldOf(slot).removeCollisionObject(&slot.query);
        slot.inQuery = false;
    }
    if (slot.inFixed) {
        dynamics.removeCollisionObject(slot.fixed.get());
        slot.inFixed = false;
    }
    if (slot.joined != nullptr) {
        std::erase(slot.joined->members, &slot);
        // Finds nothing when the body uses the shape directly, without the compound; the check
        // below covers that case.
        slot.joined->compound.removeChildShape(slot.shape.get());
        // The shape may go before the body is rebuilt, at the latest before the next step.
        if (slot.joined->body->getCollisionShape() == slot.shape.get())
            slot.joined->body->setCollisionShape(&slot.joined->empty);
        slot.joined->rebuild = true;
        slot.joined = nullptr;
    }
}

void PhysicsWorldImpl::Place(ColliderSlot& slot) {
    const btTransform world = ColliderPlacement(*slot.collider);
    if (slot.inQuery || slot.joiningQuery) {
        slot.query.setWorldTransform(world);
        // Before joining, the object has no box in the broadphase to update; JoinQuery gives it
        // one.
        if (slot.inQuery) QueryWorldOf(slot).updateSingleAabb(&slot.query);
        slot.movedForPass = triggers.Pass();
    }
    if (slot.inFixed) {
        slot.fixed->setWorldTransform(world);
        dynamics.updateSingleAabb(slot.fixed.get());
    }
    if (slot.joined != nullptr) {
        const btTransform relative =
            RelativePlacement(*slot.collider, slot.joined->component->GetTransform());
        // A collider riding along with its body keeps its relative placement and costs no rebuild.
        // The comparison is with the last accepted placement, so small shifts add up until they
        // pass the tolerance.
        if (!Near(relative, slot.relative)) {
            slot.relative = relative;
            slot.joined->rebuild = true;
        }
    }
}

void PhysicsWorldImpl::SyncBody(BodySlot& slot) {
    // A rebuild also places the body, so it makes a teleport needless. Kinematic bodies need none
    // either: Bullet asks their motion state for the placement at each step.
    if (slot.rebuild) {
        Rebuild(slot);
    } else if (!slot.component->IsKinematic() &&
               slot.component->GetTransform().Version() != slot.seenVersion) {
        Teleport(slot);
    }
}

// Sets the body up anew from its members and its component's settings: parts and centre of mass
// first, then shape, mass and inertia, and the placement last, since it depends on the centre of
// mass.
void PhysicsWorldImpl::Rebuild(BodySlot& slot) {
    btRigidBody& body = *slot.body;
    // Bullet chooses a body's collision filter when it is added, from flags that change below.
    if (slot.inWorld) dynamics.removeRigidBody(&body);
    const RigidBody& settings = *slot.component;
    const bool kinematic = settings.IsKinematic();

    // From the end, so no other child has to move into the gap.
    while (slot.compound.getNumChildShapes() > 0) {
        slot.compound.removeChildShapeByIndex(slot.compound.getNumChildShapes() - 1);
    }
    std::vector<ColliderSlot*> parts;
    btVector3 center(0, 0, 0);
    btScalar weight = 0;
    for (ColliderSlot* member : slot.members) {
        // Bullet's triangle meshes cannot move dynamically. The flag keeps the warning to one per
        // collider, however often the body is rebuilt.
        if (!kinematic && member->collider->IsConcave()) {
            if (!member->warnedConcave) {
                Log::Warning("Mesh collider on '{}' left out of a dynamic body",
                             member->collider->Object().Name());
                member->warnedConcave = true;
            }
            continue;
        }
        parts.push_back(member);
        // The lower limit gives a flat part some weight, so the sum is above zero whenever there
        // is a part.
        const btScalar volume = std::max(Volume(*member->shape), btScalar(1e-6));
        center += member->relative.getOrigin() * volume;
        weight += volume;
    }
    // The average of the part origins weighted by volume: volume 1 at x = 0 and volume 3 at x = 4
    // put the centre at x = 3.
    slot.centerOfMass = weight > 0 ? center / weight : btVector3(0, 0, 0);
    if (SoleUnturnedConvex(parts)) {
        // The body's frame is the shape's own: Bullet meets it directly (a box against a box by its
        // box-box test), not through a compound's child pairs.
        slot.centerOfMass = parts.front()->relative.getOrigin();
        body.setCollisionShape(parts.front()->shape.get());
    } else {
        for (ColliderSlot* part : parts) {
            // Children are placed from the centre of mass, which is the origin of Bullet's body
            // frame.
            btTransform child = part->relative;
            child.setOrigin(child.getOrigin() - slot.centerOfMass);
            slot.compound.addChildShape(child, part->shape.get());
        }
        body.setCollisionShape(parts.empty() ? static_cast<btCollisionShape*>(&slot.empty) : &slot.compound);
    }

    // Bullet requires mass 0 of a kinematic body.
    const btScalar mass = kinematic ? 0 : settings.Mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && parts.size() == 1) {
        parts.front()->shape->calculateLocalInertia(mass, inertia);
    } else if (mass > 0 && !parts.empty()) {
        slot.compound.calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    // Setting a mass of 0 marks the body static, so that flag is cleared here along with an old
    // kinematic one.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    body.setDamping(Damping(settings.Drag()), Damping(settings.AngularDrag()));
    // A factor of 0 cancels turning about all three axes.
    body.setAngularFactor(settings.FreezeRotation() ? 0.0f : 1.0f);
    body.setFriction(parts.empty() ? 0.5f : parts.front()->collider->Friction());
    body.setSleepingThresholds(0.1f, 0.1f);
    // Adding a body gives it the world's gravity unless this flag is set. With the flag, the value
    // from before would stay, so it is zeroed by hand.
    if (settings.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // Other rebuilds leave the velocities alone, so a moving body whose collider changes keeps
    // going; just the switch between kinematic and dynamic stops it.
    if (kinematic != slot.wasKinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        slot.wasKinematic = kinematic;
    }

    btTransform world;
    slot.getWorldTransform(world);
    body.setWorldTransform(world);
    // Bullet works out a kinematic body's velocity and the placements it reports between steps
    // from this transform; left behind, it would drag the body back towards its old place.
    body.setInterpolationWorldTransform(world);
    slot.rebuild = false;
    slot.seenVersion = slot.component->GetTransform().Version();
    // A kinematic body of triggers alone has nothing to push.
    if (kinematic && parts.empty()) return;
    dynamics.addRigidBody(&body);
    if (kinematic) {
        // Bullet does not ask a sleeping kinematic body for its placement, so it must not fall
        // asleep.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Awake with a fresh timer, because what it rested on may no longer fit its new shape.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    slot.inWorld = true;
}

// Moves a dynamic body to where its transform was set from outside. Its velocity is kept, and it
// is woken so that it reacts to its new surroundings.
void PhysicsWorldImpl::Teleport(BodySlot& slot) {
    btTransform world;
    slot.getWorldTransform(world);
    btRigidBody& body = *slot.body;
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
    body.activate(true);
    dynamics.updateSingleAabb(&body);
    slot.seenVersion = slot.component->GetTransform().Version();
}

// Takes a body out at once and sets its colliders free for the next Sync to hand to another body
// or make static. The member loop runs over a copy, because Detach erases from the list itself.
void PhysicsWorldImpl::Leave(BodySlot& slot) {
    if (slot.inWorld) {
        dynamics.removeRigidBody(slot.body.get());
        slot.inWorld = false;
    }
    // Only what the body holds, not every collider of the world: bodies leave by the thousand
    // when a level goes.
    for (ColliderSlot* member : std::vector<ColliderSlot*>(slot.members)) Detach(*member);
    // Triggers are in this list too, and they need a new query group now that the body is gone.
    // Queueing them is not needed, as ownersChanged makes Sync visit every live collider.
    for (ColliderSlot* collider : slot.owned) {
        collider->owner = nullptr;
        collider->reattach = true;
    }
    slot.owned.clear();
    slot.live = false;
    // Ready for being enabled again, when the body is set up from scratch.
    slot.rebuild = true;
    ownersChanged = true;
}

void PhysicsWorldImpl::ApplyPending() {
    for (auto& slot : bodies) {
        if (slot->component == nullptr) continue;
        RigidBody& settings = *slot->component;
        RigidBody::Pending& pending = settings.m_pending;
        if (!pending.any) continue;
        btRigidBody& body = *slot->body;
        // A body enabled since the last Sync is not in the world yet, so its requests would be
        // lost if this ran first.
        if (slot->live && slot->inWorld && !settings.IsKinematic()) {
            // Velocities are set before the impulses, which add to them: velocity 2 with an
            // impulse of 6 on mass 3 gives 4.
            if (pending.velocity) body.setLinearVelocity(ToBullet(*pending.velocity));
            if (pending.angularVelocity) body.setAngularVelocity(ToBullet(*pending.angularVelocity));
            body.applyCentralForce(ToBullet(pending.force));
            body.applyCentralImpulse(ToBullet(pending.impulse));
            body.applyTorque(ToBullet(pending.torque));
            body.applyTorqueImpulse(ToBullet(pending.torqueImpulse));
            body.activate(true);
        }
        // Cleared even when nothing was applied, so requests made to a disabled or kinematic body
        // do not pile up and burst out later.
        pending = {};
    }
}

}  // namespace engine
