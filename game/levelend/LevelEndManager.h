#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelEnd;
class LevelEndLadder;

// The finish object of a level: wakes the ladder finish or the tower finish by
// remote value; its first child carries the finish line.
class LevelEndManager : public engine::Component {
  public:
    engine::SceneObject* levelEnd = nullptr;
    engine::SceneObject* levelEndLadder = nullptr;

    void OnCreate() override;
    void OnEnable() override;

    // The finish this level ends on: "ladder", "tower" or none.
    const char* ActiveFinish() const;
};

}  // namespace game
