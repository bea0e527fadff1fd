/*
 * Looks up the components a level record needs and remembers, per prefab ID, where they sit in the
 * object's component list. The first object of an ID is searched by type and its layout stored.
 * Later ones are compared with that layout and, if they match, read by position. A mismatch leads
 * to a fresh search, whose layout replaces the stored one.
 */
#include "game/flow/RecordTargets.h"

#include "engine/core/SceneObject.h"
#include "game/collectables/CivilCollectable.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/ExampleDataCapture.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/core/capture/MathColDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/player/PlayerController.h"

#include <algorithm>

namespace game {

namespace {

// The targets in a fixed order, each as a reference to its pointer.
template <typename Visit>
void EachTarget(RecordTargets& targets, Visit&& visit) {
    // Places are written and read by this order alone, so both passes have to go through here. The
    // eight visits fill kTargets exactly; a further target needs a larger kTargets.
    visit(targets.info);
    visit(targets.captures.transform);
    visit(targets.captures.example);
    visit(targets.captures.collectable);
    visit(targets.captures.mathCol);
    visit(targets.captures.jumpArea);
    visit(targets.player);
    visit(targets.civil);
}

RecordTargets Search(const engine::SceneObject& object) {
    RecordTargets targets;
    targets.info = object.GetComponent<DataCapturePrefabInfo>();
    targets.captures = DataCaptureMain::FindCaptures(object);
    targets.player = object.GetComponent<PlayerController>();
    targets.civil = object.GetComponent<CivilCollectable>();
    return targets;
}

// Compares exact dynamic types, position by position. This is what makes the static_cast in Find
// valid: the part at a stored place has the type it had when the layout was made.
bool SameKinds(const std::vector<const std::type_info*>& kinds, const engine::SceneObject& object) {
    const auto& parts = object.Components();
    if (parts.size() != kinds.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::Component& part = *parts[i];
        // A part on its way out is not found by type: such an object is searched.
        if (part.IsDestroyPending() || typeid(part) != *kinds[i]) return false;
    }
    return true;
}

}  // namespace

RecordTargets RecordTargetFinder::Find(int prefabId, const engine::SceneObject& object) {
    const auto& parts = object.Components();
    if (auto known = m_layouts.find(prefabId);
        known != m_layouts.end() && SameKinds(known->second.kinds, object)) {
        RecordTargets targets;
        std::size_t next = 0;
        EachTarget(targets, [&](auto*& target) {
            const int place = known->second.places[next++];
            using Target = std::remove_reference_t<decltype(*target)>;
            target = place < 0 ? nullptr : static_cast<Target*>(parts[static_cast<std::size_t>(place)].get());
        });
        return targets;
    }

    RecordTargets targets = Search(object);
    Layout layout;
    for (const auto& owned : parts) {
        const engine::Component& part = *owned;
        // The search result still holds for this object, but a list about to lose a part is no
        // layout to keep for others.
        if (part.IsDestroyPending()) return targets;
        layout.kinds.push_back(&typeid(part));
    }
    std::size_t next = 0;
    EachTarget(targets, [&](auto* target) {
        const auto at =
            std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.get() == target; });
        // For parts ordered as some other component, info, player, the places are 1 for info, 2
        // for player and -1 for the remaining six.
        layout.places[next++] = target == nullptr ? -1 : static_cast<int>(at - parts.begin());
    });
    m_layouts[prefabId] = std::move(layout);
    return targets;
}

}  // namespace game
