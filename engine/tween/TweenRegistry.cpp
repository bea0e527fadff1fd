#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine {

void TweenRegistry::Advance(TweenUpdate update, float scaledDelta, float realDelta) {
    ++m_advancing;
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];
        if (!tween.IsActive() || tween.UpdateKind() != update) continue;
        tween.Advance(tween.IgnoresTimeScale() ? realDelta : scaledDelta);
    }
    --m_advancing;
    Compact();
}

void TweenRegistry::Compact() {
    if (m_advancing > 0) return;
    std::erase_if(m_tweens, [](const auto& t) { return !t->IsActive(); });
}

int TweenRegistry::Kill(std::string_view id, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        Tween& tween = *m_tweens[i];
        if (tween.IsActive() && tween.Id() == id) {
            tween.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenRegistry::KillTarget(const void* targetKey, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        Tween& tween = *m_tweens[i];
        if (tween.IsActive() && tween.TargetKey() == targetKey) {
            tween.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenRegistry::KillAll() {
    for (std::size_t i = 0; i < m_tweens.size(); ++i) m_tweens[i]->Kill();
}

bool TweenRegistry::IsTweening(std::string_view id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return t->IsActive() && t->Id() == id; });
}

bool TweenRegistry::IsTweeningTarget(const void* targetKey) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return t->IsActive() && t->TargetKey() == targetKey; });
}

std::size_t TweenRegistry::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
