#pragma once

#include "game/collectables/CollectableBase.h"

namespace game {

// A civilian on the road holding money; matches a civilian shop item by `itemId`.
class CivilCollectable : public CollectableBase {
  public:
    CivilCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::civil}); }
    int itemId = 0;
};

}  // namespace game
