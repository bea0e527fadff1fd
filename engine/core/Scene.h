#pragma once

#include "engine/core/ComponentIndex.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/SequenceScheduler.h"
#include "engine/tween/TweenRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Services;

// A part of the engine that runs at fixed points of the frame (physics, preferences).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // Right after the clock advanced, before anything else of the frame.
    virtual void BeginFrame(const Clock& /*clock*/) {}
    // After FixedUpdate, fixed-step tweens and sequences waiting for a physics step.
    virtual void FixedStep(float /*step*/) {}
    // After deferred destruction, last in the frame.
    virtual void EndOfFrame() {}
};

// Owns the scene objects and runs the frame:
// fixed steps, input, Start and Update, sequences, tweens, LateUpdate, end of frame.
class Scene {
  public:
    explicit Scene(std::uint64_t seed = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new object, active unless asked otherwise; a null parent puts it at the top level.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
    // Both take effect at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    std::vector<SceneObject*> RootObjects() const;
    // An active object by name, or by a path of names from the top level ("Canvas/StartUI").
    SceneObject* Find(std::string_view nameOrPath) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every component of type T in the scene, active or not, kept up to date: what code asking
    // each frame, or once per object, should use instead of a search of the whole scene.
    template <typename T>
    const ComponentIndex<T>& Index() const;
    // Goes up whenever an object is renamed: what a cache of objects by name checks.
    std::uint64_t RenameCount() const { return m_renames; }
    // Goes up whenever an object takes a parent: what a cache of who is above whom checks.
    std::uint64_t ReparentCount() const { return m_reparents; }
    // Goes up whenever an object moves to another layer: what a filter by layer checks.
    std::uint64_t LayerChangeCount() const { return m_layerChanges; }

    void Frame(float realDelta);
    void SendApplicationFocus(bool focused);

    Clock& GetClock() { return m_clock; }
    const Clock& GetClock() const { return m_clock; }
    SequenceScheduler& Sequences() { return m_sequences; }
    TweenRegistry& Tweens() { return m_tweens; }
    Input& GetInput() { return m_input; }
    Random& GetRandom() { return m_random; }
    // The screen in pixels; the window (or the headless run) keeps it current.
    glm::ivec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(glm::ivec2 size) { m_screenSize = size; }

    // The outside services of this run; set by whoever builds the scene.
    void SetServices(Services* services) { m_services = services; }
    Services& GetServices() const { return *m_services; }
    bool HasServices() const { return m_services != nullptr; }

    void AddSystem(SceneSystem& system) { m_systems.push_back(&system); }
    void RemoveSystem(SceneSystem& system) { std::erase(m_systems, &system); }
    // The scene's own instance of a system (constructed from the scene), made and added on
    // first use; it outlives every scene object, so their teardown can still reach it.
    template <typename T>
    T& System();

    // The parent of every top-level object; never active-toggled, never returned by lookups.
    SceneObject& HiddenRoot() { return *m_root; }
    const SceneObject& HiddenRoot() const { return *m_root; }

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void Register(Component& component);
    // Feeds a new index every component there is, in the order they were added.
    void FillIndex(ComponentIndexBase& index) const;
    const std::vector<ComponentIndexBase*>& IndexesOf(Component& component) const;
    void Unregister(Component& component);
    void QueueStart(Component& component) {
        if (component.m_startQueued) return;
        component.m_startQueued = true;
        m_pendingStart.push_back(&component);
    }
    void RunStarts();
    // A component with a frame hook; lists of them stay in creation order, so one is found by
    // its order without a scan.
    struct Hooked {
        std::uint64_t order;
        Component* component;  // null once destroyed, until the list is compacted
    };
    void RunHook(const std::vector<Hooked>& list, void (Component::*hook)());
    void DestroyPending();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetComponent(Component& component);
    static void Forget(std::vector<Hooked>& list, const Component& component);

    Clock m_clock;
    SequenceScheduler m_sequences{m_clock};
    TweenRegistry m_tweens;
    Input m_input;
    Random m_random;
    struct IndexEntry {
        const void* type;  // ComponentIndex<T>::TypeKey()
        std::unique_ptr<ComponentIndexBase> index;
    };
    mutable std::vector<IndexEntry> m_indexes;  // made on first request
    // The indexes that take a component of each dynamic type, found once per type (most components
    // belong in none); forgotten whenever an index is made.
    mutable std::unordered_map<const std::type_info*, std::vector<ComponentIndexBase*>> m_indexesOfType;
    std::vector<SceneSystem*> m_systems;
    std::vector<std::unique_ptr<SceneSystem>> m_ownedSystems;
    std::vector<Hooked> m_updates;
    std::vector<Hooked> m_fixedUpdates;
    std::vector<Hooked> m_lateUpdates;
    std::vector<Component*> m_pendingStart;
    std::vector<Handle<SceneObject>> m_destroyObjects;
    std::vector<Handle<Component>> m_destroyComponents;
    glm::ivec2 m_screenSize{540, 960};
    Services* m_services = nullptr;
    std::uint64_t m_nextOrder = 1;
    std::uint64_t m_renames = 0;
    std::uint64_t m_reparents = 0;
    std::uint64_t m_layerChanges = 0;
    bool m_listsDirty = false;
    // The scene is being destroyed: no frame runs again, so its frame lists are left as they are.
    bool m_closing = false;
    std::unique_ptr<SceneObject> m_root;
};

template <typename T>
T& Scene::System() {
    for (const auto& owned : m_ownedSystems) {
        if (auto* typed = dynamic_cast<T*>(owned.get())) return *typed;
    }
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    m_ownedSystems.push_back(std::move(created));
    AddSystem(ref);
    return ref;
}

template <typename T>
const ComponentIndex<T>& Scene::Index() const {
    // Asked many times a frame: found by a key per type, not by a cast per index.
    for (const IndexEntry& entry : m_indexes) {
        if (entry.type == ComponentIndex<T>::TypeKey())
            return static_cast<const ComponentIndex<T>&>(*entry.index);
    }
    auto created = std::make_unique<ComponentIndex<T>>();
    FillIndex(*created);
    const ComponentIndex<T>& ref = *created;
    m_indexes.push_back({ComponentIndex<T>::TypeKey(), std::move(created)});
    m_indexesOfType.clear();
    return ref;
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& child : m_root->GetTransform().m_children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& child : m_root->GetTransform().m_children) {
        for (T* c : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    }
    return found;
}

}  // namespace engine
