#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class AnimationClip;
class AnimatorController;
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// How a person standing on the road is dressed.
struct PersonLook {
    glm::vec4 top{1.0f};
    glm::vec4 bottom{1.0f};
    glm::vec4 hair{0.2f, 0.14f, 0.1f, 1.0f};
    bool longHair = false;
    bool skirt = false;
};

// The parts the road objects reach into.
struct PersonParts {
    engine::SceneObject* body = nullptr;  // the pivot of the whole figure
    engine::MeshRenderer* torso = nullptr;
    engine::Transform* rightArm = nullptr;  // shoulder pivots; the hand hangs 0.54 below
    engine::Transform* leftArm = nullptr;
    engine::Transform* head = nullptr;
};

// A figure about 2 units tall facing -z (towards the couple coming up the road),
// its parts named as the people's clips pose them: "Body", "Head", "LeftArm",
// "RightArm", "LeftLeg", "RightLeg".
PersonParts AddPerson(engine::Transform& parent, const PersonLook& look);

// The guard's controller: triggers "idle1", "idle2", "hit"; states "idle1",
// "idle2", "charm" and "hit" (gun raised).
std::shared_ptr<const engine::AnimatorController> GuardAnimations();
// The civilian's controller: triggers "idle1", "idle2"; states "idle1", "robbed"
// and the charmed idle, which plays the clip named "idle2" (exchanged for the love idle).
std::shared_ptr<const engine::AnimatorController> CivilianAnimations();
// The charmed civilian's idle: a happy sway.
std::shared_ptr<const engine::AnimationClip> CivilianLoveIdle();

}  // namespace content
