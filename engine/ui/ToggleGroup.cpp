/*
 * Holds its members by handle and leaves out those whose handle has become null. Toggle calls in
 * to join, leave, ask whether it may turn off and have the others turned off; the states
 * themselves stay in the toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& handle : m_toggles) {
        if (Toggle* toggle = handle.Get()) live.push_back(toggle);
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::Join(Toggle& toggle) {
    // Drops dead handles; a toggle that is already a member keeps its place.
    std::erase_if(m_toggles, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end())
        m_toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Handle<Toggle>& h) { return !h || h == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& kept, bool notify) {
    // Walks a copy, so a listener that joins or leaves a toggle does not disturb the loop.
    for (Toggle* toggle : Toggles()) {
        if (toggle == &kept || !toggle->IsOn()) continue;
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    const auto toggles = Toggles();
    // The toggle may go off only if another member is on.
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

}  // namespace engine
