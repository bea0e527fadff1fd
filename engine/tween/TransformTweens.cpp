/*
 * Builds tweens that animate a Transform's position, rotation or scale. The public functions
 * choose a getter and setter pair, and the templates above them wrap the pair in callables, create
 * the tween in the registry of the object's scene and attach the transform as its target. What
 * comes back is a reference to a tween held by that registry, so callers can go on configuring it.
 * World and local variants differ in the accessors they pass, and paths also in how they turn the
 * heading.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Goes through the object's scene, so the transform must belong to an object that is in one.
TweenRegistry& RegistryOf(Transform& transform) {
    return transform.Object().GetScene().Tweens();
}

template <typename T>
T& Bound(T& tween, Transform& transform) {
    // The callables hold a bare Transform pointer, so every tween made here passes through Bound
    // to be tied to the transform and its object's token.
    tween.SetTarget(&transform, transform.Object().Token());
    return tween;
}

// Accessors as template arguments keep each callable one pointer wide, so
// std::function stores it without allocating.
template <auto Get>
auto Reader(Transform& transform) {
    // Captures the address, not the transform, so each call reads the value of that moment.
    return [t = &transform] { return (t->*Get)(); };
}
template <auto Set>
auto Writer(Transform& transform) {
    // The generic parameter lets one writer serve vectors and quaternions alike.
    return [t = &transform](const auto& value) { (t->*Set)(value); };
}

// T follows from the end value and must match what the accessors exchange: glm::vec3 for
// positions, scales and Euler angles, glm::quat for rotations.
template <auto Get, auto Set, typename T>
ValueTween<T>& TweenProperty(Transform& transform, T end, float duration) {
    return Bound(
        TweenValue<T>(RegistryOf(transform), Reader<Get>(transform), Writer<Set>(transform), end, duration),
        transform);
}

// One axis; the others are read back at every step, so tweens of different axes combine.
template <auto Get, auto Set, int Axis>
ValueTween<float>& TweenAxis(Transform& transform, float end, float duration) {
    auto read = [t = &transform] { return (t->*Get)()[Axis]; };
    auto write = [t = &transform](float value) {
        // Taking a fresh copy each step matters: a vector stored at the start would undo what a
        // tween on another axis has written since. With MoveX and MoveY running together, each
        // replaces its own component and keeps the other's.
        glm::vec3 v = (t->*Get)();
        v[Axis] = value;
        (t->*Set)(v);
    };
    return Bound(TweenValue<float>(RegistryOf(transform), read, write, end, duration), transform);
}

// The punch is an offset added to the value found when the tween begins, not a target: a scale of
// 1 punched by 0.2 swings out to 1.2 and returns to 1.
template <auto Get, auto Set>
OffsetTween& Punch(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Bound(TweenPunch(RegistryOf(transform), Reader<Get>(transform), Writer<Set>(transform), punch,
                            duration, vibrato, elasticity),
                 transform);
}

template <auto Get, auto Set>
OffsetTween& Shake(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    // Both the registry and the random generator come from the scene, so creating a shake advances
    // the scene's random sequence.
    Scene& scene = transform.Object().GetScene();
    return Bound(TweenShake(scene.Tweens(), scene.GetRandom(), Reader<Get>(transform), Writer<Set>(transform),
                            duration, strength, vibrato, randomness, fadeOut),
                 transform);
}

template <auto Get, auto Set>
PathTween& TweenPathOf(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution,
                       float lookAhead, bool local) {
    auto& tween = Bound(TweenPath(RegistryOf(transform), Reader<Get>(transform), Writer<Set>(transform),
                                  std::move(waypoints), duration, resolution),
                        transform);
    // Without a look-ahead no orient callback is installed, and the path leaves the rotation
    // alone.
    if (lookAhead > 0.0f) {
        tween.SetLookAhead(lookAhead, [t = &transform, local](const glm::vec3& direction) {
            // A local path yields directions in the parent's space, so they are converted before
            // being set as the forward direction. Without a parent the two spaces coincide and the
            // direction is used as it is.
            const Transform* parent = local ? t->Parent() : nullptr;
            t->SetForward(parent ? parent->TransformDirection(direction) : direction);
        });
    }
    return tween;
}

}  // namespace

// Works on the world position; the LocalMove family below does the same relative to the parent.
ValueTween<glm::vec3>& Move(Transform& transform, glm::vec3 end, float duration) {
    return TweenProperty<&Transform::Position, &Transform::SetPosition>(transform, end, duration);
}
// The last template argument is the component index: 0 for x, 1 for y, 2 for z.
ValueTween<float>& MoveX(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition, 0>(transform, end, duration);
}
ValueTween<float>& MoveY(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition, 1>(transform, end, duration);
}
ValueTween<float>& MoveZ(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition, 2>(transform, end, duration);
}
// The end is in the parent's space, so the object still follows its parent while the tween runs.
ValueTween<glm::vec3>& LocalMove(Transform& transform, glm::vec3 end, float duration) {
    return TweenProperty<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}
ValueTween<float>& LocalMoveX(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 0>(transform, end, duration);
}
ValueTween<float>& LocalMoveY(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>(transform, end, duration);
}
ValueTween<float>& LocalMoveZ(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 2>(transform, end, duration);
}

// The mode decides what is interpolated. Beyond360 blends the three angles as plain numbers, so
// going from 0 to 720 degrees makes two full turns. Otherwise the angles become a quaternion, in
// which 720 degrees is the same as no rotation, and whole turns are lost. The two branches create
// different tween types, hence the plain Tween reference.
Tween& Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return TweenProperty<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, eulerDegrees,
                                                                                  duration);
    }
    return RotateQuaternion(transform, EulerToQuat(eulerDegrees), duration);
}
// Chooses between angles and quaternion as Rotate does, but on the rotation relative to the
// parent.
Tween& LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return TweenProperty<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(
            transform, eulerDegrees, duration);
    }
    return LocalRotateQuaternion(transform, EulerToQuat(eulerDegrees), duration);
}
// Takes the end orientation directly, without a detour through Euler angles; Rotate also ends up
// here unless Beyond360 is asked for.
ValueTween<glm::quat>& RotateQuaternion(Transform& transform, glm::quat end, float duration) {
    return TweenProperty<&Transform::Rotation, &Transform::SetRotation>(transform, end, duration);
}
ValueTween<glm::quat>& LocalRotateQuaternion(Transform& transform, glm::quat end, float duration) {
    return TweenProperty<&Transform::LocalRotation, &Transform::SetLocalRotation>(transform, end, duration);
}

// Scale is tweened relative to the parent, as are the per-axis and punch versions.
ValueTween<glm::vec3>& Scale(Transform& transform, glm::vec3 end, float duration) {
    return TweenProperty<&Transform::LocalScale, &Transform::SetLocalScale>(transform, end, duration);
}
ValueTween<glm::vec3>& Scale(Transform& transform, float uniform, float duration) {
    // The same end value goes to all three axes, so an object that starts out non-uniform ends up
    // uniform.
    return Scale(transform, glm::vec3(uniform), duration);
}
// Leaves y and z as they are at each step, so it can run beside ScaleY and ScaleZ.
ValueTween<float>& ScaleX(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalScale, &Transform::SetLocalScale, 0>(transform, end, duration);
}
ValueTween<float>& ScaleY(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalScale, &Transform::SetLocalScale, 1>(transform, end, duration);
}
ValueTween<float>& ScaleZ(Transform& transform, float end, float duration) {
    return TweenAxis<&Transform::LocalScale, &Transform::SetLocalScale, 2>(transform, end, duration);
}

// Swings the local position, so a parent that moves meanwhile carries the whole punch along.
OffsetTween& PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                           float elasticity) {
    return Punch<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, punch, duration, vibrato,
                                                                          elasticity);
}
OffsetTween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                        float elasticity) {
    return Punch<&Transform::LocalScale, &Transform::SetLocalScale>(transform, punch, duration, vibrato,
                                                                    elasticity);
}
// The punch is in Euler angles and is added to each angle separately.
OffsetTween& PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                           float elasticity) {
    return Punch<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, punch, duration,
                                                                                vibrato, elasticity);
}
// A strength of 0 on an axis keeps that axis still, so (1, 1, 0) shakes in the xy plane alone.
OffsetTween& ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Shake<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, duration, strength,
                                                                          vibrato, randomness, fadeOut);
}
OffsetTween& ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    // One strength for all axes turns the ellipsoid of possible offsets into a sphere.
    return ShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
// Strength is an amount of Euler angle per axis, while randomness is the spread of the swing
// directions in degrees.
OffsetTween& ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Shake<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, duration, strength,
                                                                                vibrato, randomness, fadeOut);
}
OffsetTween& ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// The hops rise along world y, because the arc is added to the y of the world position.
JumpTween& Jump(Transform& transform, glm::vec3 end, float power, int jumps, float duration) {
    return Bound(TweenJump(RegistryOf(transform), Reader<&Transform::Position>(transform),
                           Writer<&Transform::SetPosition>(transform), end, power, jumps, duration),
                 transform);
}
// Here the arc is added to the local y, so under a rotated parent the hops tilt with it.
JumpTween& LocalJump(Transform& transform, glm::vec3 end, float power, int jumps, float duration) {
    return Bound(TweenJump(RegistryOf(transform), Reader<&Transform::LocalPosition>(transform),
                           Writer<&Transform::SetLocalPosition>(transform), end, power, jumps, duration),
                 transform);
}

// Waypoints are world positions, and the final false passes the heading on unconverted.
PathTween& Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution,
                float lookAhead) {
    return TweenPathOf<&Transform::Position, &Transform::SetPosition>(transform, std::move(waypoints),
                                                                      duration, resolution, lookAhead, false);
}
// Waypoints are relative to the parent; the final true has the heading converted to match.
PathTween& LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution,
                     float lookAhead) {
    return TweenPathOf<&Transform::LocalPosition, &Transform::SetLocalPosition>(
        transform, std::move(waypoints), duration, resolution, lookAhead, true);
}

}  // namespace engine
