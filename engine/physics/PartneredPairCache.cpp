/*
 * Keeps a list of partners per proxy beside Bullet's pair array, so that taking a proxy out visits
 * its own pairs instead of the whole array. Adding and removing go through the base class first,
 * and the lists follow when the pair count shows a change, in both directions together. The two
 * per-proxy passes read the lists and look up where each pair sits in the array.
 */
#include "engine/physics/PartneredPairCache.h"

#include <algorithm>
#include <cassert>

namespace engine {

btBroadphasePair* PartneredPairCache::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                         btBroadphaseProxy* proxy1) {
    // The base returns the existing pair for a duplicate and null for a filtered one, so growth of
    // the count is what marks a new pair.
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before) {
        m_partners[proxy0].push_back(proxy1);
        m_partners[proxy1].push_back(proxy0);
    }
    return pair;
}

void* PartneredPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                                btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() < before) {
        Unlink(proxy0, proxy1);
        Unlink(proxy1, proxy0);
    }
    return info;
}

void PartneredPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                               btDispatcher* dispatcher) {
    // Bullet's pass removes the proxy's pair at the lowest index first, and each removal moves
    // the last pair into the hole: so always the lowest index of those left.
    auto found = m_partners.find(proxy);
    // With ten pairs and this proxy's at 2, 7 and 9, removing 2 moves pair 9 into its place, so 2
    // goes again and then 7. Each removal unlinks a partner, which ends the loop.
    while (found != m_partners.end() && !found->second.empty()) {
        btBroadphaseProxy* first = nullptr;
        int lowest = 0;
        for (btBroadphaseProxy* partner : found->second) {
            const int index = IndexOf(proxy, partner);
            if (first == nullptr || index < lowest) {
                first = partner;
                lowest = index;
            }
        }
        removeOverlappingPair(proxy, first, dispatcher);
        found = m_partners.find(proxy);
    }
    if (found != m_partners.end()) m_partners.erase(found);
}

void PartneredPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto found = m_partners.find(proxy);
    if (found == m_partners.end()) return;
    // Cleaning frees a pair's algorithm but leaves the pair where it is, so indices gathered
    // beforehand stay right.
    std::vector<int> indices;
    indices.reserve(found->second.size());
    for (btBroadphaseProxy* partner : found->second) indices.push_back(IndexOf(proxy, partner));
    std::sort(indices.begin(), indices.end());
    for (int index : indices) cleanOverlappingPair(getOverlappingPairArray()[index], dispatcher);
}

int PartneredPairCache::IndexOf(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    const btBroadphasePair* pair = findPair(proxy, partner);
    assert(pair != nullptr && "every partner has its pair");
    return static_cast<int>(pair - getOverlappingPairArrayPtr());
}

void PartneredPairCache::Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    auto found = m_partners.find(proxy);
    if (found == m_partners.end()) return;
    std::vector<btBroadphaseProxy*>& partners = found->second;
    // The last partner fills the gap; order in the list does not matter, as both passes go by
    // array index.
    if (auto at = std::find(partners.begin(), partners.end(), partner); at != partners.end()) {
        *at = partners.back();
        partners.pop_back();
    }
}

}  // namespace engine
