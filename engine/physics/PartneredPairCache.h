#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <unordered_map>
#include <vector>

namespace engine {

// Bullet's hashed pair cache that also knows each proxy's partners. Bullet takes a proxy out of
// the world with two passes over every pair there is; a level's objects stand side by side, so
// there are about as many pairs as objects, and switching a level's objects off one by one cost
// the square of their number. Here taking one out costs its own pairs. The pairs are removed
// and cleaned in the order Bullet's passes would meet them, so the pair array ends up the same.
class PartneredPairCache final : public btHashedOverlappingPairCache {
  public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  private:
    // Where the pair of the proxy and its partner sits in the pair array.
    int IndexOf(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);
    void Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> m_partners;
};

}  // namespace engine
