#pragma once

#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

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

    void OnCreate() override;
    void LateUpdate() override;

    std::size_t PartCount() const { return m_parts.size(); }

  private:
    struct Part {
        engine::PartId name;
        engine::Transform* transform = nullptr;
        engine::BoneTransform rest;
        std::size_t slot = 0;  // where the last pose held this part
    };
    engine::Animator* m_animator = nullptr;
    std::vector<Part> m_parts;
    engine::Pose m_pose;  // this frame's, its room kept from frame to frame
};

}  // namespace game
