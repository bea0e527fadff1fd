/*
 * Collects sibling indexes while climbing the parents, then reverses them, so two paths compare
 * from the top down.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/Transform.h"

namespace engine {

std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine
