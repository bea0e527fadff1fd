#pragma once

#include "engine/time/Sequence.h"

#include <vector>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// The money burst of a road object: bills taken at the object, each turned into
// an icon that flies to the wallet counter. Owned by the collectable that shows it.
class FallingMoneyBase {
  public:
    // The template of the falling bill in the level's template table.
    static constexpr int MoneyBillPrefabID = 7;

    explicit FallingMoneyBase(engine::Component& owner) : owner(&owner) {}

    engine::Component* owner;
    std::vector<engine::Transform*> moneyFalls;  // bills taken and not yet given back
    int lastScore = 0;

    // Start it on a host component. It ends in its first step; only the first
    // transform is the source, and waitAfterSpawn changes nothing.
    engine::Sequence FallMoneys(int countToSpawn, std::vector<engine::Transform*> transforms,
                                bool waitAfterSpawn);
    void Reset();
};

}  // namespace game
