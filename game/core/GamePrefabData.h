#pragma once

#include "engine/core/BasicPool.h"
#include "engine/core/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

// One object template with its pool.
struct PrefabData {
    int PrefabID = 0;
    std::shared_ptr<const engine::ObjectTemplate> Prefab;
    bool PoolUsedItem = true;
    int PoolSize = 0;
    bool ShowOnLevelEditor = true;

    void Initialize(engine::Scene& scene, engine::Transform* parent);
    // From the pool, or a fresh copy under the parent when the template is not pooled.
    engine::Transform* GetInstance();
    const engine::BasicPool<engine::Transform>* Pool() const { return m_pool ? &*m_pool : nullptr; }
    // Adds at most `most` instances to the pool towards `size`: a caller that knows ahead how many
    // it will take spreads their making over frames. True once the pool holds `size` (always when
    // not pooled).
    bool GrowTowards(std::size_t size, int most);

  private:
    std::optional<engine::BasicPool<engine::Transform>> m_pool;
    engine::Scene* m_scene = nullptr;
    engine::Transform* m_parent = nullptr;
};

// The table of templates that levels and spawners ask for by identifier.
struct GamePrefabData {
    std::vector<PrefabData> PrefabDatas;

    void Initialize(engine::Scene& scene, engine::Transform* parent);
    // The first entry with the identifier, or null.
    PrefabData* Find(int prefabId);
    const PrefabData* Find(int prefabId) const;
};

}  // namespace game
