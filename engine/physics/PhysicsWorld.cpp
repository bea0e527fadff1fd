#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RayWalk.h"

#include <algorithm>

namespace engine {

namespace {

// Bullet's broadphase works in floats; rays longer than this gain nothing.
constexpr float kLongestRay = 1e6f;

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(Scene& owner) : scene(owner) {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &boxTriangle);
    // Static objects sleep; only what moves needs its box recomputed each step.
    dynamics.setForceUpdateAllAabbs(false);
    query.setForceUpdateAllAabbs(false);
    // Trigger pairs are wanted once per step: finding them in one pass over the moved
    // colliders beats a search at every move.
    queryBroadphase.m_deferedcollide = true;
    quietBroadphase.m_deferedcollide = true;
    broadphase.m_deferedcollide = true;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Normally the scene's objects are gone by now; let any survivor forget this world.
    for (const auto& slot : colliders) {
        if (slot->collider != nullptr) Forget(*slot->collider);
    }
    for (const auto& slot : bodies) {
        if (slot->component != nullptr) Forget(*slot->component);
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : m_impl(std::make_unique<PhysicsWorldImpl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(m_impl->dynamics.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_impl->dynamics.setGravity(ToBullet(gravity));
    // Bullet leaves sleeping bodies with the old gravity.
    for (const auto& slot : m_impl->bodies) {
        if (slot->component != nullptr && slot->component->UseGravity())
            slot->body->setGravity(ToBullet(gravity));
    }
}

void PhysicsWorld::SetLayerTriggers(int layer, bool triggers) {
    if (layer < 0 || layer >= kLayerCount) return;
    const std::uint32_t bit = 1u << layer;
    const std::uint32_t before = m_impl->silentLayers;
    m_impl->silentLayers = triggers ? before & ~bit : before | bit;
    if (m_impl->silentLayers == before) return;
    // Colliders join the query world with their layer's filter; those already in rejoin.
    for (auto& slot : m_impl->colliders) {
        if (slot->inQuery && slot->layer == layer) {
            slot->reattach = true;
            slot->Queue();
        }
    }
}

void PhysicsWorld::FixedStep(float step) {
    PhysicsWorldImpl& world = *m_impl;
    world.Sync();
    world.ApplyPending();
    world.dynamics.stepSimulation(step, 0);
    // Colliders follow the bodies that the step moved.
    world.Sync();
    world.triggers.Update(world.query);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, RaycastHit& hit, bool hitTriggers) {
    hit = {};
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return false;
    m_impl->Sync();

    const float distance = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * distance);
    const int mask = layerMask == -1 ? kDefaultRaycastLayers : layerMask;
    RayWalkHit nearest;
    const auto layers = static_cast<std::uint32_t>(mask);
    bool found = NearestAlongRay(m_impl->queryBroadphase, from, to, layers, hitTriggers, nearest);
    RayWalkHit quiet;
    if (NearestAlongRay(m_impl->quietBroadphase, from, to, layers, hitTriggers, quiet) &&
        (!found || quiet.fraction < nearest.fraction)) {
        nearest = quiet;
        found = true;
    }
    if (!found) return false;

    btVector3 point;
    point.setInterpolate3(from, to, nearest.fraction);
    hit.collider = nearest.slot->collider;
    hit.point = ToGlm(point);
    hit.normal = glm::normalize(ToGlm(nearest.normal));
    hit.distance = nearest.fraction * distance;
    return true;
}

}  // namespace engine
