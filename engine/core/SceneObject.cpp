#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

void SceneObject::SetName(std::string name) {
    m_name = std::move(name);
    ++m_scene->m_renames;
}

void SceneObject::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    ++m_scene->m_layerChanges;
}

SceneObject::~SceneObject() = default;

bool SceneObject::ParentActiveInHierarchy() const {
    const Transform* parent = m_transform.m_parent;
    return parent != nullptr && parent->Object().m_activeInHierarchy;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    const bool should = m_activeSelf && ParentActiveInHierarchy() && !m_destroyPending;
    if (should == m_activeInHierarchy) return;
    if (should) {
        Activate();
    } else {
        Deactivate();
    }
}

void SceneObject::Activate() {
    m_activeInHierarchy = true;
    // Handlers may add components or toggle activation: walk by index and re-check.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (!m_activeInHierarchy) return;
        Component& c = *m_components[i];
        if (c.m_destroyPending) continue;
        if (!c.m_created) {
            c.m_created = true;
            c.OnCreate();
            if (!m_activeInHierarchy) return;
        }
        if (c.m_enabled && !c.m_live) {
            c.m_live = true;
            if (!c.m_started) m_scene->QueueStart(c);
            c.OnEnable();
        }
    }
    RefreshChildren();
}

void SceneObject::Deactivate() {
    m_activeInHierarchy = false;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (m_activeInHierarchy) return;
        Component& c = *m_components[i];
        m_scene->Sequences().StopAll(c);
        if (c.m_live) {
            c.m_live = false;
            c.OnDisable();
        }
    }
    RefreshChildren();
}

void SceneObject::RefreshChildren() {
    const ChildList& list = m_transform.m_children;
    if (list.empty()) return;
    // Addresses, checked against the list only once it has changed: a handle to each child cost
    // two atomic counts for every object switched on or off, thousands at each level build.
    constexpr std::size_t kOnStack = 16;
    SceneObject* onStack[kOnStack];
    std::vector<SceneObject*> onHeap;
    SceneObject** children = onStack;
    if (list.size() > kOnStack) {
        onHeap.resize(list.size());
        children = onHeap.data();
    }
    std::size_t count = 0;
    for (const auto& child : list) children[count++] = child.get();
    const bool active = m_activeInHierarchy;
    const std::uint64_t seen = list.Changes();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_activeInHierarchy != active) return;
        // One that has gone (or gone elsewhere) is passed over; a new one in a freed place was
        // switched as it joined, so refreshing it changes nothing.
        if (list.Changes() != seen && !list.Holds(children[i])) continue;
        children[i]->RefreshActivation();
    }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& c = *component;
    c.m_object = this;
    c.m_hooks = hooks;
    m_components.push_back(std::move(component));
    m_scene->Register(c);
    if (!m_activeInHierarchy) return;
    c.m_created = true;
    c.OnCreate();
    if (m_activeInHierarchy && c.m_enabled && !c.m_live && !c.m_destroyPending) {
        c.m_live = true;
        m_scene->QueueStart(c);
        c.OnEnable();
    }
}

}  // namespace engine
