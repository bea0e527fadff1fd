/*
 * Spins an object through uneven frames and compares its rotation, after each one, with the angle
 * that the elapsed time calls for.
 */
#include "engine/core/Scene.h"
#include "game/collectables/RotateSelf.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace {

struct SpinCase {
    const char* name;
    bool rotX;
    bool rotZ;
    glm::vec3 axis;  // in the object's own space
};

TEST(RotateSelf, TurnsAtItsSpeedAboutItsAxisHoweverTheFramesVary) {
    // The two flags select the axis: rotX alone gives y, rotZ alone gives x, and neither gives
    // minus z.
    const std::vector<SpinCase> cases = {
        {"about y", true, false, {0, 1, 0}},
        {"about x", false, true, {1, 0, 0}},
        {"about -z", false, false, {0, 0, -1}},
    };
    // Uneven frames: a turn kept from one frame must not serve a longer or shorter one.
    const std::vector<float> frames = {0.02f, 0.02f, 0.05f, 0.01f, 0.02f, 0.04f};
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        engine::SceneObject& object = scene.CreateObject("spinner");
        // Starting tilted makes the object's own axes differ from its parent's, so a turn about
        // the wrong ones shows.
        const glm::quat start = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 1, 0)));
        object.GetTransform().SetLocalRotation(start);
        auto& spin = object.AddComponent<game::RotateSelf>();
        spin.rotX = c.rotX;
        spin.rotZ = c.rotZ;
        spin.speed = 90.0f;
        float elapsed = 0.0f;
        for (const float frame : frames) {
            scene.Frame(frame);
            elapsed += scene.GetClock().DeltaTime();
            const glm::quat expected = start * glm::angleAxis(glm::radians(90.0f * elapsed), c.axis);
            // A quaternion and its negative are the same rotation, hence the absolute value.
            EXPECT_NEAR(std::abs(glm::dot(object.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f)
                << "after " << elapsed << " s";
        }
        // Had the clock stood still, the checks above would pass without any turning.
        EXPECT_GT(elapsed, 0.1f);
    }
}

}  // namespace
