/*
 * Turns the camera's transform and lens settings into left-handed view and projection matrices,
 * and uses them for culling, picking and screen mapping. Sees keeps the frustum built from them,
 * while the point conversions work the matrices out again at each call. ScreenPointToRay builds on
 * ScreenToWorldPoint, which reverses WorldToScreenPoint.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::Main(Scene& scene) {
    return scene.Index<Camera>().FindIf([](const Camera& camera) {
        return camera.IsActiveAndEnabled() && camera.Object().CompareTag("MainCamera");
    });
}

float Camera::Aspect() const {
    const glm::ivec2 size = GetScene().ScreenSize();
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return glm::lookAtLH(t.Position(), t.Position() + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float farPlane) const {
    // Clip space is two units across, and a translation there scales with w: a shift on screen.
    const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(2.0f * lensShift, 0.0f));
    if (projection == Projection::Orthographic) {
        const float h = orthographicSize;
        const float w = h * Aspect();
        return shift * glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farPlane);
    }
    return shift * glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farPlane);
}

bool Camera::Sees(const glm::vec3& centre, float radius) const {
    // Holds the inputs of ViewProjection; a new setting that affects the matrices must join the
    // key, or Sees would go on using an outdated volume.
    const ViewKey key{GetTransform().Version(), GetScene().ScreenSize(), projection,   fieldOfView,
                      orthographicSize,         nearClipPlane,           farClipPlane, lensShift};
    if (!m_view || !(key == m_viewKey)) {
        m_view.emplace(ViewProjection());
        m_viewKey = key;
    }
    return m_view->Sees(centre, radius);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({pixel, nearClipPlane});
    // A second depth on the pixel's line gives the direction, which also works in orthographic
    // views, where the rays run parallel.
    const glm::vec3 farPoint = ScreenToWorldPoint({pixel, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
    // For a perspective view w is 0 level with the camera; such a point maps to the screen centre
    // instead of dividing by zero. Points behind the camera still get pixels, so callers must
    // check for a negative z.
    const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    const glm::vec2 size = GetScene().ScreenSize();
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = GetScene().ScreenSize();
    // On a screen 1920 pixels wide, x = 480 becomes -0.5.
    const glm::vec2 ndc(size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0.0f,
                        size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0.0f);
    // Unproject two depths of the pixel's line and pick the point at view distance z.
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    auto unproject = [&](float ndcZ) {
        const glm::vec4 p = inverse * glm::vec4(ndc, ndcZ, 1.0f);
        return glm::vec3(p) / p.w;
    };
    const glm::vec3 a = unproject(-1.0f);
    const glm::vec3 b = unproject(1.0f);
    const glm::mat4 view = ViewMatrix();
    const float za = (view * glm::vec4(a, 1.0f)).z;
    const float zb = (view * glm::vec4(b, 1.0f)).z;
    // View depth changes evenly along the line, so this fraction holds at every depth, and a z
    // beyond the far plane simply extrapolates.
    const float s = zb != za ? (screen.z - za) / (zb - za) : 0.0f;
    return a + (b - a) * s;
}

}  // namespace engine
