#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchShake.h"
#include "engine/tween/ValueTween.h"

#include <vector>

namespace engine {

// Tweens of a transform. Each goes into the registry of the transform's scene and has
// the transform as its target: KillTarget(&transform) stops them, and they die with the
// transform's object.

enum class RotateMode {
    // Slerp from the current rotation the short way round.
    Shortest,
    // Interpolates the Euler angles as numbers: from 0 to (0, 0, 720) spins twice.
    Beyond360,
};

ValueTween<glm::vec3>& Move(Transform& transform, glm::vec3 end, float duration);
ValueTween<float>& MoveX(Transform& transform, float end, float duration);
ValueTween<float>& MoveY(Transform& transform, float end, float duration);
ValueTween<float>& MoveZ(Transform& transform, float end, float duration);
ValueTween<glm::vec3>& LocalMove(Transform& transform, glm::vec3 end, float duration);
ValueTween<float>& LocalMoveX(Transform& transform, float end, float duration);
ValueTween<float>& LocalMoveY(Transform& transform, float end, float duration);
ValueTween<float>& LocalMoveZ(Transform& transform, float end, float duration);

// Targets in Euler degrees.
Tween& Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
              RotateMode mode = RotateMode::Shortest);
Tween& LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Shortest);
ValueTween<glm::quat>& RotateQuaternion(Transform& transform, glm::quat end, float duration);
ValueTween<glm::quat>& LocalRotateQuaternion(Transform& transform, glm::quat end, float duration);

// The local scale (a transform has no settable world scale).
ValueTween<glm::vec3>& Scale(Transform& transform, glm::vec3 end, float duration);
ValueTween<glm::vec3>& Scale(Transform& transform, float uniform, float duration);
ValueTween<float>& ScaleX(Transform& transform, float end, float duration);
ValueTween<float>& ScaleY(Transform& transform, float end, float duration);
ValueTween<float>& ScaleZ(Transform& transform, float end, float duration);

// Punches and shakes work on the local values and end where they started; rotation
// offsets are Euler degrees. Shakes draw their directions from the scene's Random.
OffsetTween& PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);
OffsetTween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
OffsetTween& PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);
OffsetTween& ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
OffsetTween& ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
OffsetTween& ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
OffsetTween& ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);

// Hops to the world (or local) position `end`.
JumpTween& Jump(Transform& transform, glm::vec3 end, float power, int jumps, float duration);
JumpTween& LocalJump(Transform& transform, glm::vec3 end, float power, int jumps, float duration);

// Through world (or local) waypoints on a Catmull-Rom curve; with lookAhead > 0 the
// transform turns its forward axis along the path.
PathTween& Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution = 10,
                float lookAhead = 0.0f);
PathTween& LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                     int resolution = 10, float lookAhead = 0.0f);

}  // namespace engine
