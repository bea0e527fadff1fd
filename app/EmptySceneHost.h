#pragma once

#include "app/GameHost.h"
#include "app/RunOptions.h"

#include "engine/core/Scene.h"

#include <memory>

namespace app {

// A scene with a main camera and nothing else: what the executable runs without the game's content.
class EmptySceneHost final : public GameHost {
  public:
    explicit EmptySceneHost(const RunOptions& options);
    engine::Scene& GetScene() override { return m_scene; }

  private:
    engine::Scene m_scene;
};

std::unique_ptr<GameHost> CreateEmptySceneHost(const RunOptions& options);

}  // namespace app
