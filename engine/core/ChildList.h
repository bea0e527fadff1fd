#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// The children a transform owns, in sibling order. Each child knows its slot, so giving one up
// costs nothing like a search of its siblings: the slot is left empty for walks to step over,
// and the list closes up once half of it is holes. A pool's parent of thousands hands out and
// takes back its objects, one by one, at every level build.
class ChildList {
  public:
    using Owned = std::unique_ptr<SceneObject>;

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Owned;
        using difference_type = std::ptrdiff_t;
        using pointer = const Owned*;
        using reference = const Owned&;

        Iterator(const Owned* at, const Owned* end) : m_at(at), m_end(end) { Skip(); }
        reference operator*() const { return *m_at; }
        pointer operator->() const { return m_at; }
        Iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

      private:
        void Skip() {
            while (m_at != m_end && !*m_at) ++m_at;
        }
        const Owned* m_at;
        const Owned* m_end;
    };

    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    Iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    Iterator end() const { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }
    std::size_t size() const { return m_slots.size() - m_holes; }
    // Every slot, holes (null) included: the cheapest walk, for the hottest one.
    const std::vector<Owned>& Slots() const { return m_slots; }
    bool empty() const { return size() == 0; }
    // The last child (the list never ends in a hole).
    const Owned& back() const { return m_slots.back(); }
    // The child at a sibling index.
    const Owned& operator[](std::size_t index) const;
    // The sibling index of a child of this list.
    std::size_t IndexOf(const SceneObject& child) const;
    // Goes up whenever a child comes or goes.
    std::uint64_t Changes() const { return m_changes; }
    // By address alone: the object need not exist any more.
    bool Holds(const SceneObject* child) const;

    // At a sibling index; the end when it is the count.
    void Insert(std::size_t index, Owned child);
    Owned Remove(SceneObject& child);

  private:
    void Close() const;  // moves the children over the holes and gives each its new slot

    mutable std::vector<Owned> m_slots;
    mutable std::size_t m_holes = 0;
    std::uint64_t m_changes = 0;
};

}  // namespace engine
