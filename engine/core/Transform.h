#pragma once

#include "engine/core/ChildList.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class Space { World, Self };

// Told each time a transform's world placement may have changed: by its own move or an ancestor's.
class TransformWatcher {
  public:
    virtual void TransformMoved() = 0;

  protected:
    ~TransformWatcher() = default;
};

// Placement of a scene object in its parent, and the owner of its children.
// Left-handed, y up, +z forward; Euler angles in degrees applied z, then x, then y.
class Transform {
  public:
    explicit Transform(SceneObject& object);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& Object() const { return *m_object; }

    // Null for an object at the scene's top level.
    Transform* Parent() const;
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    // A null parent moves the object to the scene's top level.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    glm::vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);
    // All three at once: the subtree is marked moved once rather than three times.
    void SetLocalPlacement(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale as the product of the scales up the chain (ignores skew).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& forward);

    // Turns +z towards the target, with +y as close to `up` as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    // Bumped when this transform's world placement may have changed since the version, or the
    // placement, was last read.
    std::uint64_t Version() const {
        if (m_stale) [[unlikely]]
            Seen();
        return m_version;
    }
    // The watcher hears of every later bump of the version until it is removed, which it must be
    // before either of them goes.
    void AddWatcher(TransformWatcher& watcher) { m_watchers.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher);

  private:
    friend class SceneObject;
    friend class Scene;
    friend class ChildList;

    void MarkDirty();
    void NotifyWatchers();
    void Seen() const;
    void AttachChild(std::unique_ptr<SceneObject> child, int index);
    std::unique_ptr<SceneObject> DetachChild(Transform& child);

    SceneObject* m_object;
    Transform* m_parent = nullptr;  // the scene's hidden root for top-level objects
    ChildList m_children;
    std::size_t m_slot = 0;  // where the parent's list holds this one
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_world{1.0f};
    // Its inverse, worked out when first asked for after a move: world points set into a moving
    // parent's space (a stack's cubes, every SetPosition) would invert it once each.
    mutable glm::mat4 m_worldInverse{1.0f};
    mutable bool m_inverseDirty = true;
    // The product of the rotations up the chain, kept like the matrix: asked for all the way up
    // by every collider placement and every move in world space.
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_dirty = true;
    mutable bool m_rotationDirty = true;
    // Marked since anything last read its version or placement, and so is every descendant (each
    // was marked, or was already stale, in the same walk): another mark would tell no one anything.
    // Readers clear it up the chain, so no stale transform has a child that was read since.
    mutable bool m_stale = false;
    std::uint64_t m_version = 0;
    std::vector<TransformWatcher*> m_watchers;
};

// Euler helpers of the z-then-x-then-y convention, in degrees.
glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace engine
