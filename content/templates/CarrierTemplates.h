#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace engine {
struct Material;
}

namespace content {

class TemplateTable;

// The two looks of the carriers' money cubes: the minigames swap one for the other.
struct MoneyCubeMaterials {
    std::shared_ptr<engine::Material> normal;
    std::shared_ptr<engine::Material> faded;

    static MoneyCubeMaterials Make();
};

// A carrier's money cube (template 17): a flat bundle of notes whose first child
// carries the renderer and pulses.
std::shared_ptr<const engine::ObjectTemplate> MakeCarrierCubeTemplate(const MoneyCubeMaterials& materials);

}  // namespace content
