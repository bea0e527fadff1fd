#include "game/minigames/Scanner.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/minigames/MinigameScan.h"

namespace game {

bool Scanner::Counts(const engine::Collider& other) const {
    return scan && scan->scannable && other.Object().GetComponent<GuardCollectable>() != nullptr;
}

void Scanner::Scanned() {
    ++enterCount;
    if (scan) scan->OnScanTriggerCheckble(enterCount);
}

void Scanner::OnTriggerEnter(engine::Collider& other) {
    if (Counts(other)) Scanned();
}

void Scanner::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other)) return;
    // A contact that entered before the first touch leaves uncounted: the count stays at 0.
    if (enterCount > 0) --enterCount;
    scan->OnScanTriggerCheckble(enterCount);
}

}  // namespace game
