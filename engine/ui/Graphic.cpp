/*
 * Keeps the rect transform's pointer to its drawn graphic in step as graphics are enabled and
 * disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnEnable() {
    RectTransform& rect = Rect();
    if (rect.m_graphic && rect.m_graphic != this)
        Log::Warning("UI object '{}' has two enabled graphics; only the last is drawn", Name());
    rect.m_graphic = this;
}

void Graphic::OnDisable() {
    RectTransform* rect = ExistingRect();
    // Another graphic may have taken the slot since; its entry must stay.
    if (rect && rect->m_graphic == this) rect->m_graphic = nullptr;
}

}  // namespace engine
