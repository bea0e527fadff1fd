#pragma once

#include "engine/core/Template.h"
#include "game/core/GamePrefabData.h"

#include <memory>

namespace content {

// Where every object template of the game goes, with its pool settings, before
// the level manager fills the pools.
class TemplateTable {
  public:
    explicit TemplateTable(game::GamePrefabData& table) : m_table(table) {}

    void Add(int prefabId, std::shared_ptr<const engine::ObjectTemplate> prefab, int poolSize,
             bool pooled = true, bool showOnLevelEditor = true);
    const game::GamePrefabData& Table() const { return m_table; }

  private:
    game::GamePrefabData& m_table;
};

}  // namespace content
