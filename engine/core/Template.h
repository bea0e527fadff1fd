#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;
class SceneObject;
class Transform;

// A named factory for a kind of object, with an inactive prototype that code may
// inspect. The factory fills a fresh, still inactive root; the instance is then
// activated (unless the template is inactive), so OnCreate and OnEnable run on a
// fully built object.
class ObjectTemplate {
  public:
    using Build = std::function<void(SceneObject& root)>;

    ObjectTemplate(std::string name, Build build, bool active = true);
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;
    ~ObjectTemplate();

    const std::string& Name() const { return m_name; }
    bool ActiveSelf() const { return m_active; }

    SceneObject& Instantiate(Scene& scene, Transform* parent = nullptr) const;
    // Built the same way but left inactive, whatever the template says: none of its components is
    // created (OnCreate) until it is first activated. What a pool fills itself with.
    SceneObject& InstantiateInactive(Scene& scene, Transform* parent = nullptr) const;
    // Built on first use in a private scene; never active.
    const SceneObject& Prototype() const;

  private:
    std::string m_name;
    Build m_build;
    bool m_active;
    mutable std::unique_ptr<Scene> m_prototypeScene;
    mutable SceneObject* m_prototype = nullptr;
};

}  // namespace engine
