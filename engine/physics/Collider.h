#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace engine {

class RigidBody;
struct ColliderSlot;
struct PhysicsWorldImpl;

// A collision volume placed by its object's transform; the world scale applies to the shape.
// Without a rigid body on the object or a parent the collider is static (moving its transform
// still moves it); otherwise it is part of the nearest such body. A trigger reports
// OnTriggerEnter/OnTriggerExit to the enabled components of both objects (and of the rigid
// bodies' objects) instead of colliding; a pair needs a trigger and a rigid body on at least
// one side, and two colliders of one body never pair. Disabling the collider or deactivating
// its object ends its pairs without an exit; enabled again, it enters afresh.
class Collider : public Component {
  public:
    ~Collider() override;

    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    // In the object's local space.
    glm::vec3 Center() const { return m_center; }
    void SetCenter(const glm::vec3& center);
    // Bullet multiplies the two sides' frictions; a rigid body uses its first solid collider's.
    float Friction() const { return m_friction; }
    void SetFriction(float friction);

    // The body this collider belongs to, as of the latest physics step or raycast.
    RigidBody* AttachedRigidBody() const;

    // Bullet's shape for this collider at the given world scale (absolute values); null when
    // there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // Mesh colliders cannot be part of a dynamic body.
    virtual bool IsConcave() const { return false; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    // The shape's dimensions changed: rebuilt before the next step or raycast.
    void ShapeChanged();

  private:
    friend struct PhysicsWorldImpl;

    PhysicsWorldImpl* m_world = nullptr;
    ColliderSlot* m_slot = nullptr;
    glm::vec3 m_center{0.0f};
    float m_friction = 0.5f;
    bool m_trigger = false;
};

class BoxCollider : public Collider {
  public:
    glm::vec3 Size() const { return m_size; }
    void SetSize(const glm::vec3& size);
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 m_size{1.0f};
};

class SphereCollider : public Collider {
  public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    // The largest scale axis scales the radius.
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    float m_radius = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    enum class Axis { X, Y, Z };

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    // End to end, caps included; never shorter than the two caps.
    float Height() const { return m_height; }
    void SetHeight(float height);
    Axis Direction() const { return m_direction; }
    void SetDirection(Axis direction);
    // The axis scale stretches the height, the larger of the other two the radius.
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Axis m_direction = Axis::Y;
};

}  // namespace engine
