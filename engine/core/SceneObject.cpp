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
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_transform.m_children.size());
    for (const auto& child : m_transform.m_children) children.emplace_back(child.get());
    for (const auto& child : children) {
        if (!m_activeInHierarchy) return;
        if (SceneObject* c = child.Get(); c && c->m_transform.m_parent == &m_transform)
            c->RefreshActivation();
    }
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
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_transform.m_children.size());
    for (const auto& child : m_transform.m_children) children.emplace_back(child.get());
    for (const auto& child : children) {
        if (m_activeInHierarchy) return;
        if (SceneObject* c = child.Get(); c && c->m_transform.m_parent == &m_transform)
            c->RefreshActivation();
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
