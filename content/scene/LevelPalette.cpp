/*
 * Turns a fixed table of colour sets into palettes and paints a new level with the one it carries.
 * MakePalettes supplies the shared, read-only palettes; LevelPalette listens for the level-created
 * event while enabled and calls Apply. Apply writes into the shared Look materials and the scene's
 * render settings, so objects using those materials change without being visited.
 */
#include "content/scene/LevelPalette.h"

#include "content/Look.h"
#include "engine/graphics/RenderSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace content {
namespace {

// Filled by position in the table, and the five colours have the same type, so two swapped entries
// would compile and simply paint the wrong surface.
struct Swatch {
    const char* name;
    glm::vec3 road;
    glm::vec3 kerb;
    glm::vec3 sea;
    glm::vec3 skyTop;
    glm::vec3 skyBottom;
};

// Light roads that the red dress, the dark suit and the green money stand out on, each with a
// sky and a sea of its own.
constexpr Swatch kSwatches[] = {
    {"Candy", glm::vec3(Look::kRoad), glm::vec3(Look::kKerb), glm::vec3(Look::kSea), Look::kSkyTop,
     Look::kSkyBottom},
    {"Peach",
     {0.99f, 0.76f, 0.58f},
     {1.0f, 0.97f, 0.92f},
     {0.52f, 0.50f, 0.82f},
     {0.45f, 0.42f, 0.85f},
     {1.0f, 0.84f, 0.74f}},
    {"Lilac",
     {0.76f, 0.67f, 0.95f},
     {1.0f, 1.0f, 1.0f},
     {0.36f, 0.52f, 0.90f},
     {0.30f, 0.42f, 0.88f},
     {0.86f, 0.84f, 0.99f}},
    {"Lemon",
     {0.99f, 0.88f, 0.50f},
     {1.0f, 1.0f, 1.0f},
     {0.26f, 0.70f, 0.86f},
     {0.18f, 0.60f, 0.95f},
     {0.82f, 0.95f, 1.0f}},
    {"Aqua",
     {0.58f, 0.84f, 0.96f},
     {1.0f, 1.0f, 1.0f},
     {0.18f, 0.50f, 0.80f},
     {0.20f, 0.48f, 0.90f},
     {0.78f, 0.92f, 0.99f}},
    {"Sand",
     {0.95f, 0.84f, 0.66f},
     {1.0f, 1.0f, 1.0f},
     {0.16f, 0.66f, 0.76f},
     {0.22f, 0.58f, 0.92f},
     {0.84f, 0.94f, 1.0f}},
};

// The table holds no alpha, while the palette stores four components; alpha is set to 1.
glm::vec4 Opaque(const glm::vec3& color) {
    return {color, 1.0f};
}

}  // namespace

std::vector<std::shared_ptr<const game::ColorPalette>> MakePalettes() {
    std::vector<std::shared_ptr<const game::ColorPalette>> palettes;
    for (const Swatch& swatch : kSwatches) {
        game::ColorPalette palette;
        palette.name = swatch.name;
        game::GeneralColorData& c = palette.GeneralColorData;
        c.RoadAlbedo = Opaque(swatch.road);
        // Platforms carry the way where a level has no road: a shade deeper than the road.
        c.PlatformAlbedo = Opaque(swatch.road * 0.92f);
        c.KerbAlbedo = Opaque(swatch.kerb);
        c.SeaAlbedo = Opaque(swatch.sea);
        c.SkyTop = Opaque(swatch.skyTop);
        c.SkyBottom = Opaque(swatch.skyBottom);
        // The palette is moved from here, so c, which refers into it, must not be used after this
        // line. For Lemon, the platform colour stored above is (0.99, 0.88, 0.50) * 0.92, about
        // (0.91, 0.81, 0.46).
        palettes.push_back(std::make_shared<const game::ColorPalette>(std::move(palette)));
    }
    return palettes;
}

void LevelPalette::Apply(const game::GeneralColorData& colors, engine::RenderSettings& settings) {
    Look::RoadMaterial()->color = colors.RoadAlbedo;
    Look::KerbMaterial()->color = colors.KerbAlbedo;
    Look::PlatformMaterial()->color = colors.PlatformAlbedo;
    Look::PlatformMaterial()->emission = glm::vec3(colors.PlatformEmission);
    Look::SeaMaterial()->color = colors.SeaAlbedo;
    settings.skyTopColor = glm::vec3(colors.SkyTop);
    settings.skyBottomColor = glm::vec3(colors.SkyBottom);
    // Fog and clear colour copy the lower sky colour, so the distant sea fades into the horizon
    // without a visible edge.
    settings.fogColor = settings.skyBottomColor;
    settings.clearColor = settings.skyBottomColor;
}

void LevelPalette::OnEnable() {
    // Without a game manager there is no subscription, and it is not tried again until the next
    // enable.
    if (!game::GameManager::Instance) return;
    m_levelCreated = game::GameManager::Instance->OnLevelCreated.Add([this] {
        // Looked up when the event fires, not when subscribing. If the settings, level or palette
        // is absent, the previous colours stay.
        const game::LevelManager* levels = game::LevelManager::Instance;
        if (!settings || !levels || !levels->LastCreatedLevel || !levels->LastCreatedLevel->ColorPalette)
            return;
        Apply(levels->LastCreatedLevel->ColorPalette->GeneralColorData, *settings);
    });
}

}  // namespace content
