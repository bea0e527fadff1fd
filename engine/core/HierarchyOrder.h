#pragma once

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// Where a transform stands in a walk of the scene from the top, parents before their children
// and siblings in order: its sibling index and each ancestor's, the topmost first.
std::vector<int> HierarchyPath(const Transform& transform);

// Puts components found through an index in the order a search of the scene would find them.
template <typename T>
void SortInHierarchyOrder(std::vector<T*>& components) {
    if (components.size() < 2) return;
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    keyed.reserve(components.size());
    for (T* c : components) keyed.emplace_back(HierarchyPath(c->GetTransform()), c);
    // Stable: components of one object keep the order they have on it.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

}  // namespace engine
