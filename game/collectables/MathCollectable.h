#pragma once

#include "game/collectables/CollectableBase.h"

namespace game {

// An arithmetic gate across the road; its operation comes from the level record.
class MathCollectable : public CollectableBase {
  public:
    MathCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::math}); }
    std::shared_ptr<MathColData> colData = std::make_shared<MathColData>();
};

}  // namespace game
