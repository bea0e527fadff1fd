#pragma once

// The query world's side of a raycast; only the physics sources include this.

#include "engine/physics/PhysicsWorldImpl.h"

#include <cstdint>

namespace engine {

struct RayWalkHit {
    const ColliderSlot* slot = nullptr;
    btScalar fraction = 1;  // along from -> to
    btVector3 normal{0, 0, 0};
};

// The nearest collider of the query world met by the segment from -> to, on the layers of the
// mask, triggers or not. Bullet's broadphase offers the candidates; boxes, spheres and capsules
// are met exactly, anything else by Bullet's own ray test.
bool NearestAlongRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                     std::uint32_t layers, bool triggers, RayWalkHit& hit);

}  // namespace engine
