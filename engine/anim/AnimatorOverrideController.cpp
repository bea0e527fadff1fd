/*
 * Answers clip lookups from a small table of exchanges first and from the wrapped controller
 * otherwise, while the structure comes straight from the wrapped one.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const RuntimeAnimatorController> controller)
    : m_wrapped(std::move(controller)) {
    if (!m_wrapped) {
        Log::Error("Animator override controller made without a controller; it plays nothing");
        // Keeps m_wrapped non-null, which the other methods rely on when they call through it
        // unchecked.
        m_wrapped = std::make_shared<AnimatorController>("(none)");
    }
}

void AnimatorOverrideController::SetOverride(std::string_view original, ClipPtr clip) {
    if (!m_wrapped->FindClip(original)) {
        Log::Warning("Animator controller '{}' has no clip '{}' to override", Controller().Name(), original);
        return;
    }
    if (clip) {
        m_overrides.insert_or_assign(std::string(original), std::move(clip));
    } else if (auto it = m_overrides.find(original); it != m_overrides.end()) {
        m_overrides.erase(it);
    }
    // ClipsVersion adds this to the wrapped version, so a change on either side raises the sum and
    // animators look their clips up again.
    ++m_exchanges;
}

ClipPtr AnimatorOverrideController::GetOverride(std::string_view original) const {
    auto it = m_overrides.find(original);
    return it == m_overrides.end() ? nullptr : it->second;
}

ClipPtr AnimatorOverrideController::FindClip(std::string_view name) const {
    if (ClipPtr exchanged = GetOverride(name)) return exchanged;
    return m_wrapped->FindClip(name);
}

}  // namespace engine
