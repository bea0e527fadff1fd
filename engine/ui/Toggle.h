#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it. Its graphic (the check mark) is enabled
// exactly while it is on. In a group, turning one on turns the others off.
class Toggle : public Selectable {
  public:
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    // Raises onValueChanged when the state changes. A group that allows no switch-off
    // keeps its only toggle that is on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDestroy() override;

  protected:
    void OnClick() override { SetIsOn(!m_isOn); }

  private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
};

}  // namespace engine
