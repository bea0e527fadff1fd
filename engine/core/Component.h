#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
class Scene;
class SceneObject;
class Sequence;
class SequenceHandle;
class Transform;

// Which per-frame hooks a component overrides; only those are visited each frame.
enum HookMask : std::uint8_t {
    kHookNone = 0,
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
};

// A behaviour attached to a scene object. The object creates it on first
// activation (OnCreate), enables and disables it with its activation, starts it
// before its first frame and calls the frame hooks it overrides.
class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_live; }
    // Destroyed, and gone at the end of the frame.
    bool IsDestroyPending() const { return m_destroyPending; }

    template <typename T>
    T* GetComponent() const;

    // Runs the sequence on this component until its first wait; it is dropped
    // when this component's object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The same two moments with this side's collider of the pair (`own`: one of this object's
    // colliders or of its rigid body's), for a component that answers one volume of several.
    // Unless overridden they pass on to the two above.
    virtual void OnTriggerEnterVia(Collider& /*own*/, Collider& other) { OnTriggerEnter(other); }
    virtual void OnTriggerExitVia(Collider& /*own*/, Collider& other) { OnTriggerExit(other); }
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDestroy() {}

    template <typename T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t mask = kHookNone;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= kHookLateUpdate;
        return mask;
    }

  private:
    friend class SceneObject;
    friend class Scene;
    friend class SequenceScheduler;

    SceneObject* m_object = nullptr;
    std::uint64_t m_order = 0;
    std::uint8_t m_hooks = kHookNone;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_startQueued = false;  // waiting in the scene's start queue
    bool m_live = false;         // OnEnable delivered and not yet followed by OnDisable
    bool m_destroyPending = false;
    // Ever hosted a sequence: the others, nearly all, have none to stop when switched off.
    bool m_hostedSequence = false;
};

}  // namespace engine
