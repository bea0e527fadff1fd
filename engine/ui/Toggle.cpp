/*
 * Sends clicks and setters through Set, which may be refused by the group, then updates the
 * graphic, turns the other toggles off and notifies last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = m_group.Get();
    if (!on && m_isOn && group && !group->MayTurnOff(*this)) return;
    if (on == m_isOn) return;
    // Stored before the group acts, because MayTurnOff lets the others go off only once it finds
    // this one on.
    m_isOn = on;
    UpdateGraphic();
    if (on && group) group->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Raise(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Leave(*this);
    m_group = group;
    if (!group) return;
    // Joins first, since MayTurnOff looks only at members.
    group->Join(*this);
    if (m_isOn) group->TurnOthersOff(*this, true);
}

void Toggle::UpdateGraphic() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.Get()) group->Leave(*this);
}

}  // namespace engine
