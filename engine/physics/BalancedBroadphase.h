#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet's broadphase of two trees, for colliders that join and settle by the thousand: objects
// that stay still for two passes move from the first tree to the second. Bullet moves them one by
// one in the order they last moved, and a level's objects, joining together and laid out along a
// road, would hang in the second tree as a chain as long as the road; here they move in an order
// that keeps it balanced. What pairs are found is unchanged.
class BalancedBroadphase final : public btDbvtBroadphase {
  public:
    using btDbvtBroadphase::btDbvtBroadphase;

    // The new proxy's leaf is made as large as the world's first update grows it (its contact
    // margin, then the tree's own), so that update, which follows every join at once, finds the
    // box inside the leaf instead of taking the leaf out and putting it back.
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

  private:
    // Does the move of still objects that Bullet's pass would do next, before it.
    void SettleStill();
};

}  // namespace engine
