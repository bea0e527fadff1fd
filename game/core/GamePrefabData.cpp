#include "game/core/GamePrefabData.h"

#include "engine/core/Scene.h"

namespace game {

void PrefabData::Initialize(engine::Scene& scene, engine::Transform* parent) {
    m_scene = &scene;
    m_parent = parent;
    m_pool.emplace(*Prefab, scene, parent, PoolUsedItem ? PoolSize : 0);
}

engine::Transform* PrefabData::GetInstance() {
    if (!m_scene || !Prefab) return nullptr;
    if (PoolUsedItem) return m_pool->GetInstance();
    return &Prefab->Instantiate(*m_scene, m_parent).GetTransform();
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
