#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// What the scene tells an index as components it takes come and go.
class ComponentIndexBase {
  public:
    virtual ~ComponentIndexBase() = default;
    // Whether a component of this one's dynamic type belongs in the index; asked once per type.
    virtual bool Takes(Component& component) const = 0;
    // Only with components it takes.
    virtual void Added(Component& component) = 0;
    virtual void Removed(const Component& component) = 0;
};

// Every component of type T (or derived from it) that exists in one scene, active or not, in the
// order they were added. Asking it costs nothing like a walk of the whole scene: the scene keeps
// it up to date as components are added and destroyed. Made by Scene::Index<T>().
template <typename T>
class ComponentIndex final : public ComponentIndexBase {
  public:
    // One address per T: what the scene finds this index by.
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }

    bool Takes(Component& component) const override { return dynamic_cast<T*>(&component) != nullptr; }
    void Added(Component& component) override {
        m_at[&component] = m_items.size();
        m_items.push_back(static_cast<T*>(&component));
        ++m_version;
    }
    void Removed(const Component& component) override {
        auto it = m_at.find(&component);
        if (it == m_at.end()) return;
        m_items[it->second] = nullptr;
        m_at.erase(it);
        ++m_version;
        if (++m_holes > m_items.size() / 2) Compact();
    }

    // `visit` may not add or destroy components of this type.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (T* item : m_items) {
            if (item != nullptr) visit(*item);
        }
    }
    // The first, in the order added, that the predicate accepts; null when none does.
    template <typename Predicate>
    T* FindIf(Predicate&& accepts) const {
        for (T* item : m_items) {
            if (item != nullptr && accepts(*item)) return item;
        }
        return nullptr;
    }
    std::size_t Count() const { return m_items.size() - m_holes; }
    // Goes up whenever one is added or destroyed: what a cache built from the index checks.
    std::uint64_t Version() const { return m_version; }

  private:
    void Compact() {
        std::erase(m_items, nullptr);
        m_at.clear();
        for (std::size_t i = 0; i < m_items.size(); ++i) m_at[m_items[i]] = i;
        m_holes = 0;
    }

    std::vector<T*> m_items;  // null where one was destroyed, until the next compaction
    std::unordered_map<const Component*, std::size_t> m_at;
    std::size_t m_holes = 0;
    std::uint64_t m_version = 0;
};

}  // namespace engine
