/*
 * Switches a component on and off within its object's activation, and hands its sequences to the
 * scene's scheduler with the component as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

Scene& Component::GetScene() const {
    return m_object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On an inactive object only the flag changes, and no hook runs.
    if (!m_object->ActiveInHierarchy() || m_destroyPending) return;
    if (enabled && !m_live) {
        m_live = true;
        // OnCreate runs here once, ahead of OnEnable, if the component was not created before.
        if (!m_created) {
            m_created = true;
            OnCreate();
        }
        if (!m_started) GetScene().QueueStart(*this);
        OnEnable();
    } else if (!enabled && m_live) {
        m_live = false;
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Only the object's activation is checked here, not m_enabled; a refusal returns a default
    // handle.
    if (!m_object->ActiveInHierarchy()) {
        Log::Warning("Sequence not started: object '{}' is inactive", m_object->Name());
        return {};
    }
    return GetScene().Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
    handle.Stop();
}

void Component::StopAllSequences() {
    GetScene().Sequences().StopAll(*this);
}

}  // namespace engine
