/*
 * Clamps the fill amount and sizes an image to its sprite's registered pixel size.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) {
    m_fillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;  // NaN reads as empty
}

bool Image::SetNativeSize() {
    const EventSystem* system = EventSystem::Current(GetScene());
    // A missing event system and an unknown sprite end alike: a warning, false, and the rect left
    // as it was.
    const auto size = system ? system->Sprites().Size(sprite) : std::nullopt;
    if (!size) {
        Log::Warning("Image '{}': no size known for sprite '{}'; its size stays", Name(), sprite);
        return false;
    }
    Rect().SetSize(*size);
    return true;
}

}  // namespace engine
