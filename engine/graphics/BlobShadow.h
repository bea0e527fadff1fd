#pragma once

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

class MeshRenderer;

// A shadow disc lying flat on the ground.
struct BlobShadow {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    float opacity = 0.0f;
};

// Where the renderer's shadow goes: straight below the object's origin, at the ground height
// it names or its parent's origin. No raycast: the game's objects stand on the road or on a
// platform they are parented to. The disc fades as the object rises; nothing for an object
// below its ground or one that casts none.
std::optional<BlobShadow> PlaceBlobShadow(const MeshRenderer& renderer);

}  // namespace engine
