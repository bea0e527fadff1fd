/*
 * Works out the root rectangle of a UI tree and keeps the canvas registered with the scene's event
 * system while enabled. In screen space RootPlacement divides the screen by ScaleFactor and puts
 * the same factor in the matrix, so the result covers the whole screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    const glm::vec2 screen(GetScene().ScreenSize());
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // Twice the reference width at equal height gives logs 1 and 0; a match of 0.5 then scales by
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
    return Rect().ParentRect() == nullptr;
}

UiPlacement Canvas::RootPlacement() const {
    const RectTransform& rect = Rect();
    UiPlacement placement;
    placement.canvas = this;
    if (IsScreenSpace()) {
        const glm::vec2 screen(GetScene().ScreenSize());
        const float scale = ScaleFactor();
        placement.rect = rect.RectAroundPivot(screen / scale);
        placement.toWorld = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(rect.pivot * screen, 0.0f)),
                                       glm::vec3(scale, scale, 1.0f));
    } else {
        placement.rect = rect.RectAroundPivot(rect.sizeDelta);
        placement.toWorld = glm::scale(GetTransform().LocalToWorldMatrix(), glm::vec3(unitsPerPixel));
    }
    return placement;
}

void Canvas::OnEnable() {
    // Kept so that OnDisable leaves the same system that was joined here.
    m_system = EventSystem::Current(GetScene());
    if (EventSystem* system = m_system.Get()) system->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* system = m_system.Get()) system->RemoveCanvas(*this);
    m_system = {};
}

}  // namespace engine
