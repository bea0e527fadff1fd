#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/level/LevelData.h"

#include <memory>
#include <vector>

namespace engine {
class RenderSettings;
}

namespace content {

// The world's palettes: the level manager gives each new level one of them.
std::vector<std::shared_ptr<const game::ColorPalette>> MakePalettes();

// Paints the road, its kerbs, the platforms, the sea and the sky in the palette of the level
// just built, before its first frame is drawn.
class LevelPalette : public engine::Component {
  public:
    engine::RenderSettings* settings = nullptr;

    static void Apply(const game::GeneralColorData& colors, engine::RenderSettings& settings);

    void OnEnable() override;
    void OnDisable() override { m_levelCreated.Reset(); }

  private:
    engine::Subscription m_levelCreated;
};

}  // namespace content
