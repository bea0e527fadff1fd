#pragma once

#include "engine/core/Component.h"
#include "game/core/level/LevelData.h"
#include "game/player/CharacterTypes.h"

#include <memory>

namespace game {

// Everything the characters can touch on the road. The character reacts by
// `data->type` first, then the object's OnCollected runs with the role of the
// character that touched it.
class CollectableBase : public engine::Component {
  public:
    std::shared_ptr<CollectableData> data = std::make_shared<CollectableData>();
    bool collected = false;

    virtual void OnCollected(CharacterStat /*stat*/) {}
    virtual void ResetBehaviour() { collected = false; }

    void OnEnable() override { ResetBehaviour(); }
};

}  // namespace game
