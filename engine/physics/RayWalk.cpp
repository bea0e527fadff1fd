#include "engine/physics/RayWalk.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeRay.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Where along the ray, as a fraction of it, it enters the box; above 1 when it misses.
btScalar EntryFraction(const btVector3& from, const btVector3& delta, const btVector3& min,
                       const btVector3& max) {
    btScalar enter = 0;
    btScalar leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (delta[axis] == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return 2;
            continue;
        }
        btScalar near = (min[axis] - from[axis]) / delta[axis];
        btScalar far = (max[axis] - from[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return 2;
    }
    return enter;
}

// Meets the ray, in the shape's frame, with the shape's exact surface; false for shapes that have
// none here.
bool EnterExactly(const btCollisionShape& shape, const glm::vec3& from, const glm::vec3& delta,
                  std::optional<ShapeEntry>& entry) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            entry = SegmentEntersBox(from, delta,
                                     ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
            return true;
        case SPHERE_SHAPE_PROXYTYPE:
            entry = SegmentEntersSphere(from, delta, static_cast<const btSphereShape&>(shape).getRadius());
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            entry = SegmentEntersCapsule(from, delta, capsule.getRadius(), capsule.getHalfHeight(),
                                         capsule.getUpAxis());
            return true;
        }
        default:
            return false;
    }
}

struct RayWalk final : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, std::uint32_t layers, bool triggers, RayWalkHit& hit)
        : from(from), to(to), delta(to - from), layers(layers), triggers(triggers), hit(hit) {
        // What the broadphase's ray-box tests expect: per axis the inverse of the unit direction
        // (huge along an axis the ray keeps to) and its sign, and the ray's length.
        const btVector3 direction = delta.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0 ? 1 : 0;
        }
        m_lambda_max = direction.dot(delta);
        rayFromTrans.setIdentity();
        rayFromTrans.setOrigin(from);
        rayToTrans.setIdentity();
        rayToTrans.setOrigin(to);
    }

    // Equal hits go to the collider that joined the world first, whatever order the broadphase's
    // tree offers them in.
    bool Nearer(btScalar fraction, const ColliderSlot& slot) const {
        return fraction < hit.fraction ||
               (fraction == hit.fraction && hit.slot != nullptr && slot.order < hit.slot->order);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const auto& slot = *static_cast<const ColliderSlot*>(object->getUserPointer());
        // A hit at the ray's start cannot be bettered.
        if (hit.fraction == 0 && !Nearer(0, slot)) return true;
        const int layer = slot.collider->Object().Layer();
        if (layer < 0 || layer >= PhysicsWorld::kLayerCount) return true;
        if (((layers >> layer) & 1u) == 0 || (!triggers && slot.trigger)) return true;
        // The broadphase offers every box along the whole ray, in no order. A collider whose box
        // the ray enters only beyond the nearest hit so far cannot be nearer: its exact test is
        // skipped. The allowance covers rounding.
        constexpr btScalar kAllowance = 1e-4f;
        if (EntryFraction(from, delta, proxy->m_aabbMin, proxy->m_aabbMax) > hit.fraction + kAllowance)
            return true;

        const btTransform& placement = object->getWorldTransform();
        const btMatrix3x3& turn = placement.getBasis();
        const glm::vec3 localFrom = ToGlm(placement.invXform(from));
        const glm::vec3 localDelta = ToGlm(delta * turn);
        std::optional<ShapeEntry> entry;
        if (EnterExactly(*object->getCollisionShape(), localFrom, localDelta, entry)) {
            if (entry && Nearer(entry->fraction, slot)) {
                hit.slot = &slot;
                hit.fraction = entry->fraction;
                hit.normal = turn * ToBullet(entry->normal);
            }
            return true;
        }
        btCollisionWorld::ClosestRayResultCallback nearer(from, to);
        nearer.m_closestHitFraction = hit.fraction;
        btCollisionWorld::rayTestSingle(rayFromTrans, rayToTrans, object, object->getCollisionShape(),
                                        placement, nearer);
        if (nearer.hasHit()) {
            hit.slot = &slot;
            hit.fraction = nearer.m_closestHitFraction;
            hit.normal = nearer.m_hitNormalWorld;
        }
        return true;
    }

    btVector3 from;
    btVector3 to;
    btVector3 delta;
    btTransform rayFromTrans;
    btTransform rayToTrans;
    std::uint32_t layers;
    bool triggers;
    RayWalkHit& hit;
};

}  // namespace

bool NearestAlongRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                     std::uint32_t layers, bool triggers, RayWalkHit& hit) {
    hit = {};
    RayWalk walk(from, to, layers, triggers, hit);
    broadphase.rayTest(from, to, walk);
    return hit.slot != nullptr;
}

}  // namespace engine
