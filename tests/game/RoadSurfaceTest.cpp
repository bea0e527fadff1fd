#include "GameFixture.h"

#include "content/templates/RoadTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/path/PathCreator.h"
#include "engine/path/RoadMeshCreator.h"
#include "engine/path/RoadMeshData.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/LevelManager.h"

#include <glm/geometric.hpp>

namespace {

// A shipped level's road, built by the game: wherever the couple or a knocked-away object can
// stand on the drawn road, the physics world finds the road's surface there, within the
// collision mesh's tolerance, though the collision mesh has far fewer triangles than the drawing.
struct RoadSurface : GameFixture, testing::WithParamInterface<int> {};

TEST_P(RoadSurface, RaysDownOntoTheDrawnRoadMeetItsCollisionWithinTheTolerance) {
    const std::string file = "level_" + std::to_string(GetParam()) + ".json";
    nlohmann::json level = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(COUPLE_RUNNER_CONTENT_DIR) / "data/levels" / file));
    level["LevelID"] = 1;  // the first in the game's order
    std::ofstream(levelsDir / "level_1.json") << level.dump();
    Build();
    Frames(3);  // the road's collider is away for a step while the level is built

    engine::PathCreator* road = game::LevelManager::Instance->RoadPath();
    ASSERT_NE(road, nullptr);
    auto* creator = road->Object().GetComponentInChildren<engine::RoadMeshCreator>();
    auto* collider = road->Object().GetComponentInChildren<engine::MeshCollider>();
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(collider, nullptr);
    ASSERT_TRUE(creator->surface && creator->surface->mesh);
    const std::vector<glm::vec3>& drawn = creator->surface->mesh->positions;
    const std::size_t samples = drawn.size() / engine::RoadMeshData::kVerticesPerSample;
    ASSERT_GT(samples, 100u);
    EXPECT_LT(collider->TriangleCount() * 2, samples * 8) << "no fewer triangles than half the drawing's";

    // Across the top of the drawn road at every sample, inside its edges; straight down along
    // the road's up from a metre above.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
    const float tolerance = creator->collision.tolerance;
    float worst = 0.0f;
    int misses = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const glm::vec3 left = drawn[i * 8 + 0], right = drawn[i * 8 + 1], below = drawn[i * 8 + 2];
        const glm::vec3 up = glm::normalize(left - below);
        for (const float across : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) {
            const glm::vec3 onTop = left + (right - left) * across;
            engine::RaycastHit hit;
            if (!physics.Raycast(onTop + up, -up, 2.0f, 1 << content::kRoadLayer, hit, false) ||
                hit.collider != collider) {
                ++misses;
                continue;
            }
            worst = std::max(worst, std::abs(hit.distance - 1.0f));
        }
    }
    EXPECT_EQ(misses, 0);
    EXPECT_LE(worst, tolerance + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RoadSurface, testing::Values(1, 17, 31));

}  // namespace
