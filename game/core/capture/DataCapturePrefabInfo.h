#pragma once

#include "engine/core/Component.h"

namespace game {

// On every placeable template: its template identifier, and the object whose
// capture components hold the level data.
class DataCapturePrefabInfo : public engine::Component {
  public:
    explicit DataCapturePrefabInfo(int prefabId = 0) : PrefabId(prefabId) {}
    int PrefabId;
};

}  // namespace game
