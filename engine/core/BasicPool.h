#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {

// Pools hand out transforms or components of template instances.
template <typename T>
T* PoolItemOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, Transform>) {
        return &object.GetTransform();
    } else {
        return object.GetComponent<T>();
    }
}

// Instances of one template. An instance is free while its object is inactive
// and in use while active; nothing else is tracked, so deactivating an instance
// anywhere gives it back. Grows by 10 when dry, never shrinks, never destroys.
template <typename T>
class BasicPool {
  public:
    static constexpr int kGrowth = 10;

    BasicPool(const ObjectTemplate& prefab, Scene& scene, Transform* parent, int capacity)
        : m_prefab(&prefab), m_scene(&scene), m_parent(parent) {
        AddCapacity(capacity);
    }

    const ObjectTemplate& Prefab() const { return *m_prefab; }
    std::vector<T*> Objects() const {
        std::vector<T*> items;
        for (const auto& handle : m_objects) {
            if (SceneObject* o = handle.Get()) items.push_back(PoolItemOf<T>(*o));
        }
        return items;
    }
    std::size_t Size() const { return m_objects.size(); }

    void AddCapacity(int capacity) {
        for (int i = 0; i < capacity; ++i) {
            SceneObject& instance = m_prefab->Instantiate(*m_scene, m_parent);
            m_objects.emplace_back(&instance);
            instance.SetActive(false);
        }
    }

    // The first free instance in creation order, activated; null when all are in use.
    T* GetAvailableObj() {
        for (const auto& handle : m_objects) {
            SceneObject* o = handle.Get();
            if (o == nullptr || o->ActiveSelf() || o->IsDestroyPending()) continue;
            o->SetActive(true);
            return PoolItemOf<T>(*o);
        }
        return nullptr;
    }

    T* GetInstance() {
        if (T* item = GetAvailableObj()) return item;
        AddCapacity(kGrowth);
        return GetAvailableObj();
    }

  private:
    const ObjectTemplate* m_prefab;
    Scene* m_scene;
    Transform* m_parent;
    std::vector<Handle<SceneObject>> m_objects;
};

}  // namespace engine
