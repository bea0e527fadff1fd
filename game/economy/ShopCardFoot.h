#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// The foot of a shop card, where its state shows: locked (with what it takes), the rewarded unlock,
// owned, or selected (worn); one of them at a time. Parts a card does not have stay null.
class ShopCardFoot {
  public:
    enum class State { locked, rewarded, owned, selected };

    std::vector<engine::SceneObject*> lockedParts;
    engine::Button* rewardedButton = nullptr;
    engine::SceneObject* owned = nullptr;
    engine::SceneObject* selected = nullptr;

    void Show(State state);
    // Nothing at all, while the card is away.
    void Hide();
    State Shown() const { return m_state; }
    bool ShowsUnlock() const;

    // The rewarded unlock: the tap is reported as `analyticsButton` for `item`, then the ad of
    // `placement` plays; `unlocked` runs when it pays, `notUnlocked` (may be empty) when it is skipped
    // or fails.
    void AskForUnlock(const std::string& analyticsButton, const std::string& item,
                      const std::string& placement, std::function<void()> unlocked,
                      std::function<void()> notUnlocked = {}) const;

  private:
    void Set(State state, bool shown);

    State m_state = State::locked;
};

}  // namespace game
