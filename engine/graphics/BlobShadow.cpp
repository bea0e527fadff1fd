/*
 * Computes a ground disc from a renderer's transform, mesh and shadow settings, returning nothing
 * when there is no shadow to draw. Ground height is settled first, then radius, then opacity,
 * because the height at which the disc vanishes depends on the radius.
 */
#include "engine/graphics/BlobShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr float kMaxOpacity = 0.45f;
constexpr float kLift = 0.02f;                // above the ground, clear of depth fighting
constexpr float kFadeHeightPerRadius = 6.0f;  // gone at this many radii above the ground
constexpr float kFootprintGrowth = 1.15f;     // a shadow a little wider than the object

}  // namespace

std::optional<BlobShadow> PlaceBlobShadow(const MeshRenderer& renderer) {
    if (!renderer.castBlobShadow || !renderer.mesh) return std::nullopt;
    const Transform& transform = renderer.GetTransform();
    const glm::vec3 position = transform.Position();

    float ground = 0.0f;
    if (renderer.blobShadowGround) {
        ground = *renderer.blobShadowGround;
    } else if (const Transform* parent = transform.Parent()) {
        ground = parent->Position().y;
    }
    const float height = position.y - ground;
    // Allows an object to sink by up to 0.02 before its shadow is dropped.
    if (height < -kLift) return std::nullopt;

    float radius = renderer.blobShadowRadius;
    if (radius <= 0.0f) {
        // Taking abs keeps the footprint positive for a mirrored object.
        const glm::vec3 extent = renderer.mesh->Extent() * glm::abs(transform.LossyScale());
        radius = 0.5f * std::max(extent.x, extent.z) * kFootprintGrowth;
    }
    if (radius <= 0.0f) return std::nullopt;

    // With radius 0.5 the disc is gone 3 units up; at 1.5 units fade is 0.5 and opacity 0.225.
    const float fade = 1.0f - std::clamp(height / (radius * kFadeHeightPerRadius), 0.0f, 1.0f);
    if (fade <= 0.0f) return std::nullopt;
    return BlobShadow{{position.x, ground + kLift, position.z}, radius, kMaxOpacity * fade};
}

}  // namespace engine
