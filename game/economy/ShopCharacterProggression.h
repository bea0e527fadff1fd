#pragma once

#include "engine/core/Component.h"
#include "game/economy/ShopItemData.h"

#include <memory>
#include <string>

namespace engine {
class Preferences;
}

namespace game {

// How far the paid character sets are on their way to the shop: each won level
// gives the first set still in progress one point, up to the remote interval;
// a set with that many points is reached and can be unlocked for an ad.
class ShopCharacterProggression : public engine::Component {
  public:
    static ShopCharacterProggression* instance;
    static constexpr const char* kProgressPrefix = "Shop_Characters_Progress";

    // The same list as the shop manager's, in the shop's order.
    std::shared_ptr<const ShopCharacterItemData> characterDatas;

    void OnCreate() override;
    void OnDestroy() override;

    // The wins at which the set is reached: interval x the paid sets up to and including it.
    int GetReachLevel(int id) const;
    // The first paid set neither owned nor reached; -1 when there is none.
    int GetCurrentProggressingItemId() const;
    bool AllCharactersReachedToLevel() const;
    bool AllCharactersOwned() const;
    bool IsCharacterReachedToLevel(int id) const;
    int GetCharacterProgress(int id) const;
    // One more point, while the set has fewer than the interval.
    void SetCharacterProgress(int id);
    int Interval() const;

  private:
    engine::Preferences& Prefs() const;
};

}  // namespace game
