/*
 * Hands out object instances by template identifier, from a pool or as fresh copies. Initialize
 * must come first, since it stores the scene and parent and builds the pools.
 */
#include "game/core/GamePrefabData.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace game {

void PrefabData::Initialize(engine::Scene& scene, engine::Transform* parent) {
    if (m_pool) return;  // filled once, by whoever comes first
    m_scene = &scene;
    m_parent = parent;
    m_pool.emplace(*Prefab, scene, parent, PoolUsedItem ? PoolSize : 0);
}

engine::Transform* PrefabData::GetInstance() {
    // The scene is set only by Initialize, so an earlier call gets null and never reaches the
    // empty pool below.
    if (!m_scene || !Prefab) return nullptr;
    if (PoolUsedItem) return m_pool->GetInstance();
    return &Prefab->Instantiate(*m_scene, m_parent).GetTransform();
}

bool PrefabData::GrowTowards(std::size_t size, int most) {
    if (!m_pool) return true;
    // For a pool of 4, a target of 10 and a limit of 3, two calls take it to 7 and then 10.
    if (m_pool->Size() < size)
        m_pool->AddCapacity(static_cast<int>(std::min<std::size_t>(size - m_pool->Size(), most)));
    return m_pool->Size() >= size;
}

void GamePrefabData::Initialize(engine::Scene& scene, engine::Transform* parent) {
    for (PrefabData& data : PrefabDatas) data.Initialize(scene, parent);
}

PrefabData* GamePrefabData::Find(int prefabId) {
    for (PrefabData& data : PrefabDatas) {
        if (data.PrefabID == prefabId) return &data;
    }
    return nullptr;
}

const PrefabData* GamePrefabData::Find(int prefabId) const {
    return const_cast<GamePrefabData*>(this)->Find(prefabId);
}

}  // namespace game
