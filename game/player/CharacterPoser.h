#pragma once

#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <iterator>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// Moves a visual's named parts ("Body", "Head", "LeftArm", ...) by the pose of the
// animator on the same object, after the animator has advanced: each part sits at
// its rest placement offset by the pose, or at rest when the pose leaves it out.
class CharacterPoser : public engine::Component {
  public:
    static constexpr const char* kPartNames[] = {"Body",     "Head",    "LeftArm",
                                                 "RightArm", "LeftLeg", "RightLeg"};
    // The parts it moves; a rig other than a person names its own.
    std::vector<std::string> partNames{std::begin(kPartNames), std::end(kPartNames)};
    // Left unposed while the main camera cannot see it (its animator still plays on, so it shows
    // the pose of the moment it comes back into view). Only for characters whose parts nothing but
    // the picture reads: not the couple, whose parts carry what they collect.
    bool onlyInView = false;

    void OnCreate() override;
    void LateUpdate() override;

    std::size_t PartCount() const { return m_parts.size(); }

  private:
    // Measured when first posed, at rest: the renderers may be made after the poser.
    void MeasureBounds();
    // Whether the main camera, if any, may see the visual in any pose.
    bool InView() const;

    struct Part {
        engine::PartId name;
        engine::Transform* transform = nullptr;
        engine::BoneTransform rest;
        std::size_t slot = 0;  // where the last pose held this part
    };
    engine::Animator* m_animator = nullptr;
    std::vector<Part> m_parts;
    engine::Pose m_pose;  // this frame's, its room kept from frame to frame
    // A sphere around the visual's renderers in the object's own space, wide enough for any pose.
    glm::vec3 m_boundsCentre{0.0f};
    float m_boundsRadius = 0.0f;
    bool m_measured = false;
};

}  // namespace game
