/*
 * Controls how leaves enter Bullet's two trees. A new proxy goes into the tree of moving objects
 * with an enlarged leaf but keeps its exact box. Before each pair pass, the proxies that pass
 * would settle are taken out together, sorted into a balanced order and inserted into the settled
 * tree with their exact boxes; then Bullet's pass runs as usual.
 */
#include "engine/physics/BalancedBroadphase.h"

#include "engine/physics/BalancedInsertionOrder.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

btBroadphaseProxy* BalancedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                                   int collisionFilterMask, btDispatcher* dispatcher) {
    const btScalar grown = gContactBreakingThreshold + gDbvtMargin;
    const btVector3 growth(grown, grown, grown);
    btBroadphaseProxy* proxy =
        btDbvtBroadphase::createProxy(aabbMin - growth, aabbMax + growth, shapeType, userPtr,
                                      collisionFilterGroup, collisionFilterMask, dispatcher);
    // The base stored the grown box here too. The true one is put back, since settling builds the
    // second leaf from these fields.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    return proxy;
}

void BalancedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Has to come first: the base pass advances m_stageCurrent, from which the stage to empty is
    // worked out.
    SettleStill();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void BalancedBroadphase::SettleStill() {
    // The pass moves the stage it comes to; emptied here, it finds nothing left to move.
    const int stage = (m_stageCurrent + 1) % STAGECOUNT;
    if (m_stageRoots[stage] == nullptr) return;
    std::vector<btDbvtProxy*> still;
    // Copied out first because the next loop rewrites links[1], which this walk follows.
    for (btDbvtProxy* proxy = m_stageRoots[stage]; proxy != nullptr; proxy = proxy->links[1])
        still.push_back(proxy);
    m_stageRoots[stage] = nullptr;

    std::vector<glm::vec3> centres;
    centres.reserve(still.size());
    for (btDbvtProxy* proxy : still) {
        m_sets[DYNAMIC_SET].remove(proxy->leaf);
        proxy->leaf = nullptr;
        // Onto the list of settled objects the way Bullet puts them there.
        proxy->links[0] = nullptr;
        proxy->links[1] = m_stageRoots[STAGECOUNT];
        if (m_stageRoots[STAGECOUNT] != nullptr) m_stageRoots[STAGECOUNT]->links[0] = proxy;
        m_stageRoots[STAGECOUNT] = proxy;
        proxy->stage = STAGECOUNT;
        const btVector3 centre = (proxy->m_aabbMin + proxy->m_aabbMax) * btScalar(0.5);
        centres.emplace_back(centre.x(), centre.y(), centre.z());
    }
    // Each i indexes both centres and still, which hold the proxies in the same order.
    for (const std::size_t i : BalancedInsertionOrder(centres)) {
        btDbvtProxy* proxy = still[i];
        proxy->leaf =
            m_sets[FIXED_SET].insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
    }
    // Bullet sets these two after its own move: the first lets it go on optimizing the settled
    // tree bit by bit, the second has stale pairs dropped.
    m_fixedleft = m_sets[FIXED_SET].m_leaves;
    m_needcleanup = true;
}

}  // namespace engine
