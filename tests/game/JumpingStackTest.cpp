/*
 * Runs the game through one real jump and measures, frame by frame, how far each carried stack
 * lifts off the hands. JumpLevel writes a level that loads both stacks before take-off. The test
 * starts it, waits for the jump, samples the bottom cubes while the couple flies and lands, then
 * compares the settled stacks with their default heights.
 */
#include "GameFixture.h"
#include "common/RoadLevel.h"

#include "engine/core/Transform.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <fstream>

namespace {

// A road-less level: platforms with a gap, money and a pile in both lanes, a jump area before the gap.
nlohmann::json JumpLevel() {
    nlohmann::json records = nlohmann::json::array({testlevel::Placed(1, 0.0f, 8.0f)});
    for (float z = 5.0f; z < 90.0f; z += 10.0f) {
        // Leaves out z = 35 and z = 45, which makes the gap; the bound is strict, so 45 itself is
        // skipped and platforms resume at 55.
        if (z < 33.0f || z > 45.0f) records.push_back(testlevel::Placed(4, 0.0f, z));
    }
    // Rows run from z = 11 to 25.4, before the jump area at 30, so the money can be picked up
    // ahead of take-off.
    for (int k = 0; k < 25; ++k) {
        for (const float x : {-1.0f, 1.0f}) records.push_back(testlevel::Placed(16, x, 11.0f + 0.6f * k, 4));
    }
    for (const float x : {-1.0f, 1.0f}) records.push_back(testlevel::Placed(18, x, 26.0f, 6));
    nlohmann::json jump = testlevel::Placed(20, 0.0f, 30.0f);
    jump["JumpAreaData"] = {{"Destination", {0.0f, 0.0f, 46.0f}}};
    records.push_back(jump);
    records.push_back(testlevel::Placed(5, 0.0f, 85.0f));
    return {{"LevelID", 1}, {"CapturedDatas", records}};
}

struct JumpingStack : GameFixture {};

// Played by physics through a real jump: each stack stays in its carrier's hands, above it and close,
// from take-off until it has settled after the landing.
TEST_F(JumpingStack, TheStackStaysInTheHandsThroughAJump) {
    std::ofstream(levelsDir / "level_1.json") << JumpLevel().dump();
    Build();
    Frames(2);
    ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
    game::PlayerController& player = *game::LevelManager::Instance->currentPlayer();
    int frame = 0;
    // Bounded at 600 frames, so a couple that never jumps fails the assertion below instead of
    // hanging the test.
    for (; frame < 60 * 10 && !player.PlayerMovement->IsJumping; ++frame) Frames(1);
    ASSERT_TRUE(player.PlayerMovement->IsJumping) << "the couple never reached the jump";

    for (game::Character* c : player.characters) ASSERT_GT(c->carrier->CurrentCubes.size(), 15u);
    float highestLift = 0.0f;
    for (int k = 0; k < 60 * 4; ++k) {
        Frames(1);
        for (game::Character* c : player.characters) {
            const float hands = c->carrier->GetTransform().Position().y;
            const float bottom = c->carrier->CurrentCubes.front()->Position().y;
            highestLift = std::max(highestLift, bottom - hands);
            EXPECT_GE(bottom, hands - 1e-3f);
        }
    }
    EXPECT_LT(highestLift, 0.5f) << "the stack left the hands";
    EXPECT_FALSE(player.PlayerMovement->isJumpable);
    for (game::Character* c : player.characters) {
        const game::Carrier& carrier = *c->carrier;
        // Cube i must be back at default height i, so the two lists have to stay in the same
        // order.
        for (std::size_t i = 0; i < carrier.CurrentCubes.size(); ++i) {
            EXPECT_NEAR(carrier.CurrentCubes[i]->LocalPosition().y, carrier.CurrentCubesDefaultPositions[i],
                        1e-3f)
                << "cube " << i << " settled back";
        }
    }
}

}  // namespace
