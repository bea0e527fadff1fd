#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet's broadphase of two trees: objects that stay still for two passes move from the first to
// the second. Bullet moves them one by one in the order they last moved, and a level's objects,
// joining together and laid out along a road, would hang in the second tree as a chain as long as
// the road; here they move in an order that keeps it balanced. What pairs are found is unchanged.
class BalancedBroadphase final : public btDbvtBroadphase {
  public:
    using btDbvtBroadphase::btDbvtBroadphase;

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

  private:
    // Does the move of still objects that Bullet's pass would do next, before it.
    void SettleStill();
};

}  // namespace engine
