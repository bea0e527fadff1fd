#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

struct BodySlot;
struct PhysicsWorldImpl;

// Makes its object and the colliders beneath it (down to the next rigid body) one body.
// Kinematic: follows its transform and pushes dynamic bodies. Dynamic: gravity, forces and
// contacts move it, and each physics step writes its placement back into the transform;
// moving the transform from code teleports it. Forces, impulses and velocities set between
// steps take effect at the next step; all vectors are in world space, angles in radians.
class RigidBody : public Component {
  public:
    ~RigidBody() override;

    bool IsKinematic() const { return m_kinematic; }
    // Switching clears both velocities.
    void SetKinematic(bool kinematic);
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Slows the body by about drag × its velocity per second.
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);

    // Applied at the centre of mass during the next step; a kinematic body ignores them.
    void AddForce(const glm::vec3& force);
    void AddImpulse(const glm::vec3& impulse);
    void AddTorque(const glm::vec3& torque);
    void AddTorqueImpulse(const glm::vec3& impulse);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  private:
    friend struct PhysicsWorldImpl;
    friend struct BodySlot;

    // What code asked for since the last step.
    struct Pending {
        std::optional<glm::vec3> velocity;
        std::optional<glm::vec3> angularVelocity;
        glm::vec3 force{0.0f};
        glm::vec3 impulse{0.0f};
        glm::vec3 torque{0.0f};
        glm::vec3 torqueImpulse{0.0f};
        bool any = false;  // also a wake-up call
    };

    void SettingsChanged();
    Pending& Ask();

    PhysicsWorldImpl* m_world = nullptr;
    BodySlot* m_slot = nullptr;
    Pending m_pending;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_kinematic = false;
    bool m_useGravity = true;
    bool m_freezeRotation = false;
};

}  // namespace engine
