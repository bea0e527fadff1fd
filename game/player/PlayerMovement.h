#pragma once

#include "engine/core/Component.h"
#include "engine/path/VertexPath.h"

namespace game {

// Carries the player group along the road and turns drags into the couple's spread.
class PlayerMovement : public engine::Component {
  public:
    float distanceTravelled = 0.0f;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    bool IsMoving = false;
    bool IsRotating = false;
};

}  // namespace game
