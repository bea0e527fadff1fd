#include "content/Look.h"
#include "content/scene/LevelPalette.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderSettings.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

TEST(LevelPalettes, EachPaintsTheWholeWorldAndTheyLookApart) {
    const auto palettes = content::MakePalettes();
    ASSERT_GE(palettes.size(), 5u);
    engine::Scene scene;
    auto& settings = scene.CreateObject("Settings").AddComponent<engine::RenderSettings>();
    for (std::size_t i = 0; i < palettes.size(); ++i) {
        const game::GeneralColorData& colors = palettes[i]->GeneralColorData;
        SCOPED_TRACE(palettes[i]->name);
        content::LevelPalette::Apply(colors, settings);
        EXPECT_EQ(content::Look::RoadMaterial()->color, colors.RoadAlbedo);
        EXPECT_EQ(content::Look::KerbMaterial()->color, colors.KerbAlbedo);
        EXPECT_EQ(content::Look::PlatformMaterial()->color, colors.PlatformAlbedo);
        EXPECT_EQ(content::Look::SeaMaterial()->color, colors.SeaAlbedo);
        EXPECT_EQ(settings.skyTopColor, glm::vec3(colors.SkyTop));
        // The far sea fades into the colour the sky has at the horizon: no seam between them.
        EXPECT_EQ(settings.fogColor, settings.skyBottomColor);
        EXPECT_EQ(settings.skyBottomColor, glm::vec3(colors.SkyBottom));
        // Kerbs stand out from their road, and no two palettes share a road or a sky.
        EXPECT_GT(glm::distance(colors.KerbAlbedo, colors.RoadAlbedo), 0.1f);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(glm::distance(colors.RoadAlbedo, palettes[j]->GeneralColorData.RoadAlbedo), 0.1f)
                << palettes[j]->name;
            EXPECT_GT(glm::distance(colors.SkyTop, palettes[j]->GeneralColorData.SkyTop), 0.05f)
                << palettes[j]->name;
        }
    }
}

}  // namespace
