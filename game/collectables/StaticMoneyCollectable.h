#pragma once

#include "game/collectables/CollectableBase.h"
#include "game/collectables/FallingMoneyBase.h"

#include <optional>

namespace game {

// A pile of money on the road, taken at once and whole.
class StaticMoneyCollectable : public CollectableBase {
  public:
    StaticMoneyCollectable() {
        data = std::make_shared<CollectableData>(CollectableData{CollectableType::staticmoney});
    }

    int moneyToGive = 150;
    std::optional<FallingMoneyBase> fallingMoney;

    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override { fallingMoney.emplace(*this); }
};

}  // namespace game
