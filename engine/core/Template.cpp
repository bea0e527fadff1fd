/*
 * Builds objects from a stored function: InstantiateInactive creates a root and fills it,
 * Instantiate then applies the template's active flag, and Prototype keeps one filled root for
 * inspection.
 */
#include "engine/core/Template.h"

#include "engine/core/Scene.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Build build, bool active)
    : m_name(std::move(name)), m_build(std::move(build)), m_active(active) {}

ObjectTemplate::~ObjectTemplate() = default;

SceneObject& ObjectTemplate::Instantiate(Scene& scene, Transform* parent) const {
    SceneObject& root = InstantiateInactive(scene, parent);
    root.SetActive(m_active);
    return root;
}

SceneObject& ObjectTemplate::InstantiateInactive(Scene& scene, Transform* parent) const {
    SceneObject& root = scene.CreateObject(m_name, parent, false);
    if (m_build) m_build(root);
    return root;
}

// The reference must not outlive this template, which owns the scene the prototype lives in.
const SceneObject& ObjectTemplate::Prototype() const {
    if (!m_prototype) {
        m_prototypeScene = std::make_unique<Scene>();
        m_prototype = &m_prototypeScene->CreateObject(m_name, nullptr, false);
        if (m_build) m_build(*m_prototype);
    }
    return *m_prototype;
}

}  // namespace engine
