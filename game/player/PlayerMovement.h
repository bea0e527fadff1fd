#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/path/VertexPath.h"
#include "engine/time/Sequence.h"

#include <glm/glm.hpp>

namespace engine {
class RigidBody;
class Tween;
struct PointerState;
}  // namespace engine

namespace game {

class PlayerController;

// Carries the player group along the road (or straight ahead without one) and
// turns horizontal drags into the couple's spread, or into turns of the floor.
// Jump areas throw the group along an arc to a landing point.
class PlayerMovement : public engine::Component {
  public:
    // Every level starts the group this far into its road.
    static constexpr float kStartDistance = 8.0f;
    static constexpr float kRoadLift = 0.5f;
    static constexpr float kLookAhead = 10.0f;
    // Within this much of the road's end the group keeps its heading.
    static constexpr float kKeepHeadingDistance = 2.0f;

    engine::RigidBody* Rb = nullptr;
    float Speed = 6.0f;
    bool IsMoving = true;
    bool IsMovingForward = true;
    bool IsRotating = true;
    bool IsJumping = false;
    bool IsUpdatingCharacterPosses = true;
    float xMinClamp = -2.4f;
    float xMaxClamp = 2.4f;
    float left_right_speed = 3.0f;
    bool coupleInput = true;
    float cachedSpeed = 6.0f;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    float distanceTravelled = kStartDistance;
    bool isJumpable = false;

    void Initialize(game::PlayerController& controller) { playerController = &controller; }

    // One frame of movement and steering; the controller calls it while the level runs.
    void UpdateMovement();
    void ResetBehaviour();
    // Lands at `to`'s x and z, at the take-off height.
    void Jump(glm::vec3 to);
    void AlignLineRenderer();
    // Couple steering: the characters move apart or together; otherwise the floor turns.
    void RotateYByXinput(float difference);
    void OnPathFinished();

    // The drag reader: this frame's pointer x delta (to the left positive), clamped to
    // 10 pixels and scaled by `speed`; 0 on the press, the release and without a touch.
    static float CheckSwipeByInputPosition(const engine::PointerState& pointer, float mousePosition,
                                           float& swipeStartPosition, float& currentSwipePosition,
                                           float& mDiff, float speed);
    // Keeps an Euler angle within [from, to] across the 0/360 seam.
    static float ClampAngle(float angle, float from, float to);
    // How far a steering difference moves each character on a screen this wide.
    static float CoupleShift(float difference, int screenWidthPixels);

  private:
    void FollowRoad(float deltaTime);
    void Steer();
    void Land();
    engine::Sequence CheckIsFinishedJumping();

    float SwipeStartPosition = 0.0f;
    float CurrentSwipePosition = 0.0f;
    float m_swipeDiff = 0.0f;
    game::PlayerController* playerController = nullptr;
    engine::SequenceHandle finishedJumping;
    engine::Handle<engine::Tween> m_jump;
};

}  // namespace game
