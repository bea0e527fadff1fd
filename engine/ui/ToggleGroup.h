#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Toggle;

// Toggles that exclude each other: at most one is on, and unless switching off is
// allowed, a toggle that is on stays on until another one is turned on.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // Every live member, in the order they joined.
    std::vector<Toggle*> Toggles() const;

  private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(Toggle& kept, bool notify);
    bool MayTurnOff(const Toggle& toggle) const;

    std::vector<Handle<Toggle>> m_toggles;
};

}  // namespace engine
