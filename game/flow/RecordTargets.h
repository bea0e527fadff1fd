#pragma once

#include "game/core/capture/DataCaptureMain.h"

#include <array>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class CivilCollectable;
class DataCapturePrefabInfo;
class PlayerController;

// What applying a level record to a placed object takes from its parts.
struct RecordTargets {
    DataCapturePrefabInfo* info = nullptr;
    ObjectCaptures captures;
    PlayerController* player = nullptr;
    CivilCollectable* civil = nullptr;
};

// Finds the record targets of the objects a level places, the parts asking the object for each
// type would give. A level places thousands, and every instance of a template carries the same
// kinds of parts in the same order: the search by type is made once a template, and an instance
// whose parts match that template's kind for kind has its targets in the same places.
class RecordTargetFinder {
  public:
    RecordTargets Find(int prefabId, const engine::SceneObject& object);

  private:
    static constexpr std::size_t kTargets = 8;
    struct Layout {
        std::vector<const std::type_info*> kinds;  // of each part, in order
        std::array<int, kTargets> places{};        // of each target among the parts; -1 for none
    };

    std::unordered_map<int, Layout> m_layouts;
};

}  // namespace game
