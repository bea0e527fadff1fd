/*
 * Keeps each child's m_slot equal to its place in m_slots, so Remove needs no search and can leave
 * a null hole. Slots match sibling indices only without holes, so lookups by index call Close
 * first.
 */
#include "engine/core/ChildList.h"

#include "engine/core/SceneObject.h"

#include <cassert>

namespace engine {

ChildList::~ChildList() = default;

const ChildList::Owned& ChildList::operator[](std::size_t index) const {
    if (m_holes > 0) Close();
    return m_slots[index];
}

std::size_t ChildList::IndexOf(const SceneObject& child) const {
    if (m_holes > 0) Close();
    return child.GetTransform().m_slot;
}

bool ChildList::Holds(const SceneObject* child) const {
    for (const Owned& slot : m_slots) {
        if (slot.get() == child) return true;
    }
    return false;
}

void ChildList::Insert(std::size_t index, Owned child) {
    ++m_changes;
    // Appending needs no Close: the child goes behind every slot, and its m_slot is the raw
    // length, holes included.
    if (index >= size()) {
        child->GetTransform().m_slot = m_slots.size();
        m_slots.push_back(std::move(child));
        return;
    }
    if (m_holes > 0) Close();
    m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    for (std::size_t i = index; i < m_slots.size(); ++i) m_slots[i]->GetTransform().m_slot = i;
}

ChildList::Owned ChildList::Remove(SceneObject& child) {
    ++m_changes;
    const std::size_t slot = child.GetTransform().m_slot;
    assert(slot < m_slots.size() && m_slots[slot].get() == &child);
    Owned owned = std::move(m_slots[slot]);
    if (slot + 1 == m_slots.size()) {
        m_slots.pop_back();
        // Holes bared by taking the last child go too, which keeps back() on a real child.
        while (!m_slots.empty() && !m_slots.back()) {
            m_slots.pop_back();
            --m_holes;
        }
    } else {
        ++m_holes;
        // With 5 slots, a second hole stays (4 > 5 fails) and a third closes the list (6 > 5).
        if (m_holes * 2 > m_slots.size()) Close();
    }
    return owned;
}

void ChildList::Close() const {
    std::size_t to = 0;
    for (std::size_t from = 0; from < m_slots.size(); ++from) {
        if (!m_slots[from]) continue;
        if (to != from) m_slots[to] = std::move(m_slots[from]);
        m_slots[to]->GetTransform().m_slot = to;
        ++to;
    }
    // The tail holds only nulls by now, so shrinking destroys no child.
    m_slots.resize(to);
    m_holes = 0;
}

}  // namespace engine
