#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace engine {

// Makes the dynamics world meet a box against each triangle of a mesh by FindBoxTriangleContacts
// instead of Bullet's closest-point search: dropped boxes and safes tumble over the road's mesh,
// a few triangles each, every step. Registered for a box first and a triangle second, the order
// in which Bullet asks for a convex shape against a mesh's triangles.
struct BoxTriangleCreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* box,
                                                   const btCollisionObjectWrapper* triangle) override;
};

}  // namespace engine
