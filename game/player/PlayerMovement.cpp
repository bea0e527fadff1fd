/*
 * Moves the player group each frame and turns sideways drags into steering. UpdateMovement is the
 * per-frame entry: it follows the road while LevelManager::isPath holds and a path exists,
 * otherwise runs straight ahead, then steers and refreshes the line or the character positions.
 * Jump stops the run by zeroing Speed and leaves the ending to Land and to the longer
 * CheckIsFinishedJumping. Reaching the road's end clears isPath, which switches the next frames to
 * the straight run. ResetBehaviour reads isPath, so the flag has to be set first.
 */
#include "game/player/PlayerMovement.h"

#include "engine/core/Scene.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Constants.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CoupleLine.h"
#include "game/player/PlayerController.h"

#include <algorithm>

namespace game {

// The start position follows the pointer, so each call measures only the movement since the last
// one. With speed 3, 4 pixels to the left give 12, while 25 to the right are cut to 10 and give
// -30. mDiff keeps the first result of a run in one direction until the sign flips.
float PlayerMovement::CheckSwipeByInputPosition(const engine::PointerState& pointer, float mousePosition,
                                                float& swipeStartPosition, float& currentSwipePosition,
                                                float& mDiff, float speed) {
    if (pointer.pressedThisFrame) {
        currentSwipePosition = swipeStartPosition = mousePosition;
        mDiff = 0.0f;
        return 0.0f;
    }
    if (pointer.held) {
        currentSwipePosition = mousePosition;
        const float result = std::clamp(swipeStartPosition - mousePosition, -10.0f, 10.0f) * speed;
        const auto sign = [](float v) { return v >= 0.0f ? 1.0f : -1.0f; };
        if (mDiff == 0.0f || sign(mDiff) != sign(result)) mDiff = result;
        swipeStartPosition = currentSwipePosition;
        return result;
    }
    if (pointer.releasedThisFrame) mDiff = 0.0f;
    return 0.0f;
}

// Expects `from` at or below zero and `to` between 0 and 180. With limits -45 and 45, 350 stays,
// 300 rises to 315, 60 drops to 45 and -10 becomes 350.
float PlayerMovement::ClampAngle(float angle, float from, float to) {
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 180.0f) return std::max(angle, from + 360.0f);
    return std::min(angle, to);
}

// On a screen 1000 pixels wide a difference of 60 gives 60 * 50 / 2000 = 1.5 units. Twice the
// width halves that, so wider screens need a longer drag in pixels. The width must not be zero.
float PlayerMovement::CoupleShift(float difference, int screenWidthPixels) {
    return difference * 50.0f / static_cast<float>(2 * screenWidthPixels);
}

void PlayerMovement::UpdateMovement() {
    if (IsMoving) {
        const float dt = GetScene().GetClock().DeltaTime();
        if (LevelManager::isPath && playerController && playerController->roadPath &&
            playerController->roadPath->HasPath()) {
            FollowRoad(dt);
        } else if (IsMovingForward) {
            GetTransform().Translate(glm::vec3(0.0f, 0.0f, 1.0f) * Speed * dt, engine::Space::World);
        }
        if (IsRotating) Steer();
    }
    if (!playerController) return;
    if (coupleInput) {
        AlignLineRenderer();
    } else if (IsUpdatingCharacterPosses) {
        for (Character* character : playerController->characters) {
            if (character->positionHandler)
                character->GetTransform().SetPosition(character->positionHandler->Position());
        }
    }
}

void PlayerMovement::FollowRoad(float deltaTime) {
    const engine::VertexPath& path = playerController->roadPath->Path();
    distanceTravelled += Speed * deltaTime;
    GetTransform().SetPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction) +
                               glm::vec3(0.0f, kRoadLift, 0.0f));
    // The look-at point lies on the road, 0.5 below the group. On a flat road that tilts the group
    // about 3 degrees from 10 units away but about 14 from 2 units, so the last heading is kept
    // near the end.
    if (distanceTravelled < path.Length() - kKeepHeadingDistance) {
        GetTransform().LookAt(path.GetPointAtDistance(distanceTravelled + kLookAhead, endOfPathInstruction),
                              {0.0f, 1.0f, 0.0f});
    }
    if (distanceTravelled >= path.Length()) OnPathFinished();
}

void PlayerMovement::Steer() {
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    const float x = pointer.position.x;
    if (pointer.pressedThisFrame) {
        SwipeStartPosition = CurrentSwipePosition = x;
        return;
    }
    if (!pointer.held) return;
    CurrentSwipePosition = x;
    // Has to be taken before CheckSwipeByInputPosition, which moves SwipeStartPosition up to x.
    // The couple uses this value, limited to 20 pixels a frame; the floor uses the one limited to
    // 10.
    const float difference = std::clamp(SwipeStartPosition - x, -20.0f, 20.0f) * left_right_speed;
    const float swipe = CheckSwipeByInputPosition(pointer, x, SwipeStartPosition, CurrentSwipePosition,
                                                  m_swipeDiff, left_right_speed);
    if (coupleInput) {
        if (std::abs(difference) > 0.5f) RotateYByXinput(difference);
    } else if (std::abs(swipe) > 0.5f) {
        RotateYByXinput(swipe);
    }
    SwipeStartPosition = CurrentSwipePosition;
}

// A drag to the left is positive: it lowers the floor's yaw by 2 degrees per unit, or moves the
// first character towards lower x and the other towards higher x. At x = -1 a shift of 1.5 would
// give -2.5, which the default clamp holds at -2.4.
void PlayerMovement::RotateYByXinput(float difference) {
    if (!playerController) return;
    if (!coupleInput) {
        if (engine::Transform* floor = playerController->floor) {
            const glm::vec3 angles = floor->LocalEulerAngles();
            floor->SetLocalEulerAngles({angles.x, angles.y - 2.0f * difference, angles.z});
        }
        return;
    }
    const float shift = CoupleShift(difference, GetScene().ScreenSize().x);
    for (std::size_t i = 0; i < playerController->characters.size(); ++i) {
        engine::Transform& t = playerController->characters[i]->GetTransform();
        glm::vec3 local = t.LocalPosition();
        local.x = std::clamp(i == 0 ? local.x - shift : local.x + shift, xMinClamp, xMaxClamp);
        t.SetLocalPosition(local);
    }
}

void PlayerMovement::AlignLineRenderer() {
    if (!playerController || !playerController->lr || playerController->characters.size() < 2) return;
    CoupleLine& line = *playerController->lr;
    const float x0 = playerController->characters[0]->GetTransform().LocalPosition().x;
    const float x1 = playerController->characters[1]->GetTransform().LocalPosition().x;
    glm::vec3 p0 = line.GetPosition(0);
    glm::vec3 p1 = line.GetPosition(1);
    p0.x = x0 > 0.0f ? x0 / 5.0f - 0.08f : x0 / 5.0f + 0.08f;
    p1.x = x1 < 0.0f ? x1 / 5.0f + 0.08f : x1 / 5.0f - 0.08f;
    line.SetPosition(0, p0);
    line.SetPosition(1, p1);
}

void PlayerMovement::Jump(glm::vec3 to) {
    Speed = 0.0f;
    // IsJumping covers the flight alone; isJumpable stays set until CheckIsFinishedJumping ends,
    // about 0.7 seconds after the landing.
    isJumpable = true;
    IsJumping = true;
    const float takeOffHeight = GetTransform().Position().y;
    if (playerController) playerController->OpenCloseRings(false);
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlaySuccess();
    const float animationSpeed = RemoteValues(*this).jump_animation_speed();
    if (playerController) {
        for (Character* character : playerController->characters) {
            if (character->animationController) {
                character->animationController->Jump();
                character->animationController->SetSpeed(animationSpeed);
            }
            if (character->carrier && character->carrier->CubesParent) {
                engine::LocalMoveY(*character->carrier->CubesParent, 10.0f, 0.6f)
                    .SetEase(engine::Ease::Linear);
            }
        }
    }
    // A new jump replaces the arc of one still in the air, so only the last one lands.
    if (engine::Tween* previous = m_jump.Get()) previous->Kill();
    m_jump = &engine::Jump(GetTransform(), {to.x, takeOffHeight, to.z}, 3.0f, 1, 1.5f)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] { Land(); });
    // Restarts the wait, or the timer of an earlier jump would clear isJumpable during this one.
    finishedJumping.Stop();
    finishedJumping = StartSequence(CheckIsFinishedJumping());
}

// Restores cachedSpeed, not the speed at take-off, so a lasting speed change has to reach both
// fields.
void PlayerMovement::Land() {
    Speed = cachedSpeed;
    if (VibrationsManager::Instance) VibrationsManager::Instance->DelayedRoutine(25);
    if (playerController) {
        for (Character* character : playerController->characters) {
            if (character->animationController)
                character->animationController->SetSpeed(Constants::defaultAnimationSpeed);
        }
        playerController->OpenCloseRings(true);
    }
    IsJumping = false;
}

engine::Sequence PlayerMovement::CheckIsFinishedJumping() {
    // Longer than the 1.5 second arc, so Land has normally cleared IsJumping by now; if not, the
    // raised cubes stay up.
    co_await engine::WaitSeconds(1.7f);
    if (playerController) {
        for (Character* character : playerController->characters) {
            Carrier* carrier = character->carrier;
            if (!IsJumping && carrier && carrier->CubesParent) {
                engine::LocalMoveY(*carrier->CubesParent, carrier->CubesParentInitialPos.y, 0.6f);
            }
        }
    }
    co_await engine::WaitSeconds(0.5f);
    isJumpable = false;
}

// The body is kinematic while the road sets its position; from here physics acts on it again, and
// the rotation eases to zero for the run along world z.
void PlayerMovement::OnPathFinished() {
    LevelManager::isPath = false;
    if (Rb) Rb->SetKinematic(false);
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
        CameraManager::Instance->SmoothFollow->SetPathLevelEnd();
    }
    if (playerController) {
        for (Character* character : playerController->characters) character->SetPhysicValues(false, false);
    }
    engine::Rotate(GetTransform(), {0.0f, 0.0f, 0.0f}, 0.5f);
}

void PlayerMovement::ResetBehaviour() {
    isJumpable = false;
    IsJumping = false;
    distanceTravelled = kStartDistance;
    if (playerController) playerController->levelEndCompletedXPosition = 0.0f;
    IsMoving = IsMovingForward = IsUpdatingCharacterPosses = IsRotating = true;
    if (Rb) Rb->SetKinematic(LevelManager::isPath);
}

}  // namespace game
