/*
 * Supplies the green money cubes for a carried stack: a solid and a see-through material, and a
 * template that builds one cube with the solid one.
 */
#include "content/templates/CarrierTemplates.h"

#include "content/templates/RoadObjectParts.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

namespace content {

MoneyCubeMaterials MoneyCubeMaterials::Make() {
    MoneyCubeMaterials materials{engine::Material::Create("MoneyCube", Colors::kMoneyGreen),
                                 engine::Material::Create("MoneyCubeFaded", Colors::kMoneyGreen)};
    // The green stays the same; only the alpha drops, and the material is marked transparent along
    // with it.
    materials.faded->color.a = 0.35f;
    materials.faded->transparent = true;
    return materials;
}

// The lambda keeps its own copy of the materials struct, so the caller's may go away.
std::shared_ptr<const engine::ObjectTemplate> MakeCarrierCubeTemplate(const MoneyCubeMaterials& materials) {
    return std::make_shared<engine::ObjectTemplate>("CarrierCube", [materials](engine::SceneObject& root) {
        // The stack spaces cubes 0.044 apart; the visual's rest scale is the carrier's default pulse scale.
        root.GetTransform().SetLocalScale({0.26f, 0.026f, 0.17f});
        // With the root's scale the cube is about 0.038 high (0.026 x 1.458748), which leaves a
        // thin gap at the 0.044 spacing.
        AddPart(root.GetTransform(), "Notes", engine::PrimitiveKind::Cube, materials.normal,
                {glm::vec3(0.0f), glm::vec3(1.458748f)});
    });
}

}  // namespace content
