#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class RotateSelf;

// One of the two keys on the ladder; the prize box opens only with both.
class Key : public engine::Component {
  public:
    bool triggered = false;  // collected this level: a key counts once
    bool isLeft = false;
    engine::Collider* col = nullptr;
    game::RotateSelf* rotateSelf = nullptr;

    void OnCreate() override;
    void Reset();
};

}  // namespace game
