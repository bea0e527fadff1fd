/*
 * Flags the object's rect transform as clipping its children while the mask is enabled.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnEnable() {
    Rect().m_clipsChildren = true;
}

void RectMask::OnDisable() {
    if (RectTransform* rect = ExistingRect()) rect->m_clipsChildren = false;
}

}  // namespace engine
