/*
 * Holds one object's name, tag, layer, transform and components, with the templates that add and
 * look up components by type. AddComponent builds the component and passes it to AttachComponent,
 * which ties it to the object and scene and, on an active object, runs its handlers at once.
 * SetActive stores the object's own switch; RefreshActivation combines it with the parent's state
 * and carries a change through the components and down the children. Lookups pass over components
 * that are waiting to be destroyed.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A named object in the scene with a transform and components.
class SceneObject : public Lifetime {
  public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Under an inactive parent, true only sets the object's own switch and runs no handler; the
    // object can come on when the parent does.
    void SetActive(bool active);
    bool IsDestroyPending() const { return m_destroyPending; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  private:
    friend class Scene;
    friend class Transform;

    // Sets the owner and hooks before the scene or a handler sees the component, so OnCreate can
    // already use its object.
    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t hooks);
    // Delivers OnCreate/OnEnable or OnDisable after the hierarchy's activation changed.
    void RefreshActivation();
    // Stops as soon as a handler switches the object off again; children follow the components.
    void Activate();
    void Deactivate();
    // Refreshes the children there were when called, while this object stays as it is.
    void RefreshChildren();
    // False with no parent, so a detached object cannot become active.
    bool ParentActiveInHierarchy() const;
    // A false from `visit` skips the children of that object only; its siblings are still visited.
    template <typename Visit>
    void VisitHierarchy(bool includeInactive, Visit&& visit) const;

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyPending = false;
    Transform m_transform;
    // Declared after the transform, so destroyed before it: components go while the child objects
    // still exist.
    std::vector<std::unique_ptr<Component>> m_components;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), Component::HooksOf<T>());
    return ref;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_destroyPending) continue;
        // The cast also matches classes derived from T; the first match in list order wins.
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components) {
        if (c->m_destroyPending) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
}

template <typename Visit>
void SceneObject::VisitHierarchy(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    if (!visit(*this)) return;
    for (const auto& child : m_transform.m_children) {
        child->VisitHierarchy(includeInactive, visit);
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const SceneObject& o) {
        // Siblings of the match are still visited, and without this test they would overwrite it.
        if (found) return false;
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](const SceneObject& o) {
        for (T* c : o.GetComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &m_transform; t != nullptr; t = t->Parent()) {
        const SceneObject& o = t->Object();
        // Skipped, not ended: from an inactive child of an active parent the search still reaches
        // the parent's component.
        if (!includeInactive && !o.ActiveInHierarchy()) continue;
        if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
}

// Needs m_object, which AttachComponent sets after construction, so a component's own constructor
// cannot use it.
template <typename T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

}  // namespace engine
