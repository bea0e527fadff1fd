#pragma once

#include "game/collectables/CollectableBase.h"

namespace game {

// A single money pick-up on the road, also what a character scatters. It can be
// taken only from 2 seconds after it appears.
class MoneyCollectable : public CollectableBase {
  public:
    // The template in the level's template table that characters scatter.
    static constexpr int PrefabID = 16;

    MoneyCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::money}); }

    int moneyIncrement = 10;

    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
