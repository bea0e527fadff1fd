#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace engine {

// Draws a mesh with a material at its object's transform. Objects that share both mesh and
// material are drawn together in one instanced batch.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(PrimitiveKind kind, std::shared_ptr<Material> material)
        : mesh(PrimitiveMesh(kind)), material(std::move(material)) {}
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    void SetPrimitive(PrimitiveKind kind) { mesh = PrimitiveMesh(kind); }

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    // Multiplies the material's colour for this object only, without splitting its batch.
    glm::vec4 tint{1.0f};

    // A soft dark disc on the ground straight below the object.
    bool castBlobShadow = false;
    float blobShadowRadius = 0.0f;  // 0: from the mesh's footprint and the object's scale
    // World height of the ground below; unset: the parent's origin (0 at the top level).
    std::optional<float> blobShadowGround;
};

}  // namespace engine
