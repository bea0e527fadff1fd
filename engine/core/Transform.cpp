/*
 * Keeps each object's local placement and works out its world matrix, inverse and world rotation
 * on demand. Setters store local values and call MarkDirty, which flags the subtree, raises
 * versions and tells watchers; getters rebuild from the parent's cached result. A stale transform
 * ignores further marks, so reads that rebuild must clear the flag up the chain through Seen.
 * World-space setters convert through the parent and end in a local setter. Reparenting and
 * reordering move the owning pointer with DetachChild and AttachChild.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cassert>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Most turns are about one axis: a zero angle is the identity without its sine and cosine.
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat qx = r.x == 0.0f ? identity : glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = r.y == 0.0f ? identity : glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = r.z == 0.0f ? identity : glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first; QuatToEuler has to extract in this same order for angles to
    // survive a round trip.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    glm::vec3 degrees = glm::degrees(glm::vec3(pitch, yaw, roll));
    for (int i = 0; i < 3; ++i) {
        // -90 becomes 270; -0.00001 becomes about 360, which the last test turns into 0 to keep
        // the result below 360.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360.0f;
        if (degrees[i] >= 359.9999f) degrees[i] = 0.0f;
    }
    return degrees;
}

Transform::Transform(SceneObject& object) : m_object(&object) {}

Transform::~Transform() = default;

Transform* Transform::Parent() const {
    // The hidden root is kept from callers; code in this class that needs the full chain reads
    // m_parent instead.
    if (m_parent == nullptr || &m_parent->Object() == &m_object->GetScene().HiddenRoot()) return nullptr;
    return m_parent;
}

// Also true for the transform itself, which lets SetParent refuse both itself and its descendants
// with one test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Transform& target = parent ? *parent : m_object->GetScene().HiddenRoot().GetTransform();
    if (&target == m_parent) return;
    assert(!target.IsChildOf(*this) && "a transform cannot become its own descendant");
    // Still refuses where asserts are compiled out: a cycle would make every walk up the chain
    // endless.
    if (target.IsChildOf(*this)) return;

    // Read before detaching, since these values depend on the old parent chain.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> self = m_parent->DetachChild(*this);
    target.AttachChild(std::move(self), target.ChildCount());

    if (worldPositionStays) {
        const glm::quat parentRot = target.Rotation();
        const glm::vec3 parentScale = target.LossyScale();
        m_localRotation = glm::inverse(parentRot) * worldRot;
        m_localPosition = target.InverseTransformPoint(worldPos);
        // World scale 4 under a parent scale of 2 gives a local 2. An axis the parent flattens to
        // 0 gets 0 instead of a division by zero.
        m_localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // Needed even when the local values are kept, since the parent they apply to has changed. Done
    // before activation, so handlers read the new placement.
    MarkDirty();
    m_object->RefreshActivation();
}

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < ChildCount());
    return m_children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    return m_parent ? static_cast<int>(m_parent->m_children.IndexOf(*m_object)) : 0;
}

void Transform::SetSiblingIndex(int index) {
    Transform* parent = m_parent;
    if (!parent) return;
    std::unique_ptr<SceneObject> self = parent->DetachChild(*this);
    // The index counts positions without this object: for A, B, C, moving A to 5 clamps to 2 and
    // gives B, C, A.
    parent->AttachChild(std::move(self), std::clamp(index, 0, parent->ChildCount()));
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : m_children) {
        if (child->Name() != head) continue;
        Transform& t = child->GetTransform();
        if (slash == std::string_view::npos) return &t;
        // If the rest of the path fails here, the loop goes on to other children of the same name.
        if (Transform* deeper = t.Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::AttachChild(std::unique_ptr<SceneObject> child, int index) {
    Transform& transform = child->GetTransform();
    transform.m_parent = this;
    ++m_object->GetScene().m_reparents;
    m_children.Insert(static_cast<std::size_t>(std::clamp(index, 0, ChildCount())), std::move(child));
    // Under a stale parent the newcomer must be stale too, or the parent's next mark, which stops
    // at the parent, would pass it by.
    if (m_stale) transform.MarkDirty();
}

// Ownership passes to the caller; dropping the result destroys the object.
std::unique_ptr<SceneObject> Transform::DetachChild(Transform& child) {
    std::unique_ptr<SceneObject> owned = m_children.Remove(*child.m_object);
    child.m_parent = nullptr;
    return owned;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(m_watchers, &watcher);
}

// A watcher must not add or remove watchers on this transform during the call, as the loop walks
// the list itself. Descendants may not be marked yet, so their cached placement can still be the
// old one.
void Transform::NotifyWatchers() {
    for (TransformWatcher* watcher : m_watchers) watcher->TransformMoved();
}

// Stopping at the first transform that is not stale is enough, as those above it are not stale
// either. Were ancestors left stale, their next move would stop at them and never reach this one.
void Transform::Seen() const {
    for (const Transform* t = this; t != nullptr && t->m_stale; t = t->m_parent) t->m_stale = false;
}

void Transform::MarkDirty() {
    // Moved again before anyone looked: the subtree's versions and watchers already tell of it.
    if (m_stale) return;
    m_stale = true;
    m_dirty = true;
    m_rotationDirty = true;
    // Two moves with no read between them raise this once, so compare versions for change and do
    // not count moves by them.
    ++m_version;
    if (!m_watchers.empty()) [[unlikely]]
        NotifyWatchers();
    for (const auto& child : m_children.Slots()) {
        if (child) child->GetTransform().MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    m_localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Kept at unit length because mat4_cast yields a pure rotation only for a unit quaternion.
    m_localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    m_localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPlacement(const glm::vec3& position, const glm::quat& rotation,
                                  const glm::vec3& scale) {
    // Normalized before comparing, as the stored rotation is: (2, 0, 0, 0) matches a stored (1, 0,
    // 0, 0).
    const glm::quat normalized = glm::normalize(rotation);
    // Posed parts often hold still: what did not move leaves its subtree as it was.
    if (position == m_localPosition && normalized == m_localRotation && scale == m_localScale) return;
    m_localPosition = position;
    m_localRotation = normalized;
    m_localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(m_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (m_dirty) {
        if (m_stale) Seen();
        glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(glm::mat4(1.0f), m_localScale);
        // With the parent at x = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
        m_world = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
        m_dirty = false;
        m_inverseDirty = true;
    }
    return m_world;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Must come before the test below: rebuilding the matrix is what flags the inverse as out of
    // date.
    const glm::mat4& world = LocalToWorldMatrix();
    if (m_inverseDirty) {
        m_worldInverse = glm::inverse(world);
        m_inverseDirty = false;
    }
    return m_worldInverse;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    // Separate from the matrix's flag, so either can be rebuilt while the other waits.
    if (m_rotationDirty) {
        if (m_stale) Seen();
        m_worldRotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
        m_rotationDirty = false;
    }
    return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

// Not cached: each call walks the whole chain.
glm::vec3 Transform::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

void Transform::SetForward(const glm::vec3& forward) {
    // Shorter than about 1e-6, the vector has no usable direction and the rotation stays as it
    // was.
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 direction = target - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    glm::vec3 n = glm::normalize(direction);
    glm::vec3 u = up;
    // Within about 0.8 degrees of `up` the two no longer fix a sideways axis. With the default up,
    // a target straight overhead gives 1, so +z is used.
    if (std::abs(glm::dot(n, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(n, u));
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // Self turns the offset but does not scale it: at a yaw of 90, (0, 0, 1) moves the object by
    // (1, 0, 0).
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // On the right, the turn is about the object's own axes; on the left, as below, about the
        // world's.
        SetLocalRotation(m_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Uses rotation alone, so length is kept and neither position nor scale matters, unlike the point
// version.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

}  // namespace engine
