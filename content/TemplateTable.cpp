/*
 * Adds object templates with their pool settings to the prefab list it was given, keeping ids
 * unique.
 */
#include "content/TemplateTable.h"

#include "engine/core/Log.h"

namespace content {

void TemplateTable::Add(int prefabId, std::shared_ptr<const engine::ObjectTemplate> prefab, int poolSize,
                        bool pooled, bool showOnLevelEditor) {
    // Checked before anything is stored, so a repeated id leaves the first entry untouched.
    if (m_table.Find(prefabId)) {
        engine::Log::Error("Template {} is registered twice; the first one is kept", prefabId);
        return;
    }
    game::PrefabData data;
    data.PrefabID = prefabId;
    data.Prefab = std::move(prefab);
    data.PoolUsedItem = pooled;
    data.PoolSize = poolSize;
    data.ShowOnLevelEditor = showOnLevelEditor;
    m_table.PrefabDatas.push_back(std::move(data));
}

}  // namespace content
