/*
 * Hides a screen's active children and remembers exactly those, so that uncovering does not switch
 * on children that were already inactive.
 */
#include "game/economy/ScreenCover.h"

#include "engine/core/SceneObject.h"

namespace game {

void ScreenCover::Cover() {
    // A second Cover before Uncover changes nothing, so the remembered list stays as it was.
    if (!screen || !m_hidden.empty()) return;
    for (int i = 0; i < screen->ChildCount(); ++i) {
        engine::SceneObject& child = screen->GetChild(i).Object();
        if (!child.ActiveSelf()) continue;
        child.SetActive(false);
        m_hidden.emplace_back(&child);
    }
}

void ScreenCover::Uncover() {
    for (const auto& child : m_hidden) {
        // A child destroyed while covered is skipped.
        if (child) child->SetActive(true);
    }
    m_hidden.clear();
}

}  // namespace game
