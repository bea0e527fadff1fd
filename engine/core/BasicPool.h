#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <algorithm>
#include <memory>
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

// Rides on every pooled instance and tells its pool when the instance is switched off, so the
// search for a free one starts there instead of at the first instance.
class PoolMember final : public Component {
  public:
    PoolMember(std::shared_ptr<std::size_t> firstFree, std::size_t index)
        : m_firstFree(std::move(firstFree)), m_index(index) {}
    void OnDisable() override { *m_firstFree = std::min(*m_firstFree, m_index); }

  private:
    std::shared_ptr<std::size_t> m_firstFree;  // shared: instances outlive their pool
    std::size_t m_index;
};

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
            // Created when first handed out: most instances of a pool never are in a run.
            SceneObject& instance = m_prefab->InstantiateInactive(*m_scene, m_parent);
            instance.AddComponent<PoolMember>(m_firstFree, m_objects.size());
            m_objects.emplace_back(&instance);
        }
    }

    // The first free instance in creation order, activated; null when all are in use.
    T* GetAvailableObj() {
        // Every instance before the hint was in use when last looked at, and none of them has been
        // switched off since, or it would have moved the hint back.
        if (T* item = Take(*m_firstFree, m_objects.size())) return item;
        // One switched off while already out of sight (under an inactive parent) could not tell.
        if (T* item = Take(0, std::min(*m_firstFree, m_objects.size()))) return item;
        *m_firstFree = m_objects.size();
        return nullptr;
    }

    T* GetInstance() {
        if (T* item = GetAvailableObj()) return item;
        AddCapacity(kGrowth);
        return GetAvailableObj();
    }

  private:
    T* Take(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            SceneObject* o = m_objects[i].Get();
            if (o == nullptr || o->ActiveSelf() || o->IsDestroyPending()) continue;
            *m_firstFree = i + 1;
            o->SetActive(true);
            return PoolItemOf<T>(*o);
        }
        return nullptr;
    }

    const ObjectTemplate* m_prefab;
    Scene* m_scene;
    Transform* m_parent;
    std::vector<Handle<SceneObject>> m_objects;
    std::shared_ptr<std::size_t> m_firstFree = std::make_shared<std::size_t>(0);
};

}  // namespace engine
