#include "RoadObjectScene.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/GuardCollectable.h"
#include "game/player/CharacterPoser.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace {

using content::TemplateIds::kGuard;

struct Placement {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

const engine::Transform* FindPart(const engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const engine::Transform& child = parent.GetChild(i);
        if (child.Object().Name() == name) return &child;
        if (const engine::Transform* found = FindPart(child, name)) return found;
    }
    return nullptr;
}

// The local placements of the parts a person's poser moves, in their order.
std::vector<Placement> Parts(const engine::Transform& root) {
    std::vector<Placement> parts;
    for (const char* name : game::CharacterPoser::kPartNames) {
        const engine::Transform* part = FindPart(root, name);
        EXPECT_NE(part, nullptr) << name;
        if (part) parts.push_back({part->LocalPosition(), part->LocalRotation(), part->LocalScale()});
    }
    return parts;
}

void ExpectSame(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(game::CharacterPoser::kPartNames[i]);
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].rotation, b[i].rotation);
        EXPECT_EQ(a[i].scale, b[i].scale);
    }
}

bool AnyDiffers(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].position != b[i].position || a[i].rotation != b[i].rotation || a[i].scale != b[i].scale)
            return true;
    }
    return false;
}

// Two of the same road character placed together, one ahead of the main camera and one behind it, play
// for a while; then the one behind comes into view, by its own move or the camera's. The frame it is seen
// again it must hold exactly the pose of its twin that was seen all along, whose animator ran the same.
TEST(PosingInView, ACharacterOutOfViewPlaysOnAndShowsThePoseOfTheMomentItIsSeenAgain) {
    struct Case {
        const char* name;
        int templateId;
        bool cameraTurns;  // else the character walks into view
    };
    const Case cases[] = {
        {"guard, camera turns", kGuard, true},
        {"guard walks into view", kGuard, false},
        {"civilian, camera turns", content::TemplateIds::Civilian(3), true},
        {"civilian walks into view", content::TemplateIds::Civilian(3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::RoadObjectScene t;
        t.scene.SetScreenSize({1080, 1920});
        engine::Camera& camera = t.Spawn<engine::Camera>("Main Camera");
        camera.Object().SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});  // looking along +z

        engine::Transform& seen =
            t.Place<game::CharacterPoser>(c.templateId, {0.0f, 0.0f, 12.0f}).GetTransform();
        engine::Transform& unseen =
            t.Place<game::CharacterPoser>(c.templateId, {0.0f, 0.0f, -12.0f}).GetTransform();
        auto* seenAnimator = seen.Object().GetComponent<engine::Animator>();
        auto* unseenAnimator = unseen.Object().GetComponent<engine::Animator>();
        ASSERT_TRUE(seenAnimator && unseenAnimator);

        t.Frames(2);
        const std::vector<Placement> held = Parts(unseen);
        const float heldTime = unseenAnimator->GetNormalizedTime();
        t.Run(0.7f);
        EXPECT_GT(unseenAnimator->GetNormalizedTime(), heldTime);  // its clip plays on
        EXPECT_EQ(unseenAnimator->GetNormalizedTime(), seenAnimator->GetNormalizedTime());
        EXPECT_TRUE(AnyDiffers(Parts(seen), held));  // the seen one moves
        ExpectSame(Parts(unseen), held);             // nobody sees the other: it is not posed

        if (c.cameraTurns) {
            camera.GetTransform().SetPosition({0.0f, 2.0f, -30.0f});  // both ahead now
        } else {
            unseen.SetLocalPosition({1.5f, 0.0f, 12.0f});
        }
        t.Frames(1);
        EXPECT_TRUE(AnyDiffers(Parts(unseen), held));
        ExpectSame(Parts(unseen), Parts(seen));
    }
}

}  // namespace
