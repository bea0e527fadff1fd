#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Frustum.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A view into the scene. The renderer draws through the main camera (tag
// "MainCamera"); the game asks it for rays and screen points.
class Camera : public Component {
  public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int depth = 0;  // cameras draw in rising depth order
    // Moves the picture by this fraction of the view's width and height (y up) without turning
    // the camera, as a shifted lens does: what it looks at no longer sits at the centre.
    glm::vec2 lensShift{0.0f};

    // The first active camera tagged "MainCamera", if any.
    static Camera* Main(Scene& scene);

    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    // Left-handed view space to OpenGL clip space (z forward maps to depth).
    glm::mat4 ProjectionMatrix() const { return ProjectionMatrix(farClipPlane); }
    // With the far plane drawn nearer where the quality level limits it.
    glm::mat4 ProjectionMatrix(float farPlane) const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Whether a sphere is at least partly inside the view volume (up to the far clip plane). Many
    // objects ask each frame: the volume is kept until the camera or its settings change.
    bool Sees(const glm::vec3& centre, float radius) const;

    // Pixel position (y up from the lower left) to a world ray starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    // World point to pixels (x, y) and distance along the view (z).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Pixels (x, y) and distance from the camera (z) to a world point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

  private:
    // What the kept view volume was made from.
    struct ViewKey {
        std::uint64_t placement = 0;
        glm::ivec2 screen{0};
        Projection projection = Projection::Perspective;
        float fieldOfView = 0.0f, orthographicSize = 0.0f, nearClipPlane = 0.0f, farClipPlane = 0.0f;
        glm::vec2 lensShift{0.0f};
        bool operator==(const ViewKey&) const = default;
    };
    mutable ViewKey m_viewKey;
    mutable std::optional<Frustum> m_view;
};

}  // namespace engine
