/*
 * Checks that a PartId stands for its name alone: equal text gives equal ids, and ids sort as
 * their names do. The second test requests the same new names from several threads at once, then
 * compares the results with ids made afterwards on one thread.
 */
#include "engine/anim/PartId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::PartId;

TEST(PartId, ANameIsOneIdHoweverItIsSpelledOutAndIdsOrderAsTheirNames) {
    const std::string built = std::string("Left") + "Arm";
    // The view covers 7 characters with no terminator after them, so reading on to the null would
    // give LeftArmpit instead.
    const char buffer[] = "LeftArmpit";
    const std::vector<PartId> sameName = {PartId("LeftArm"), PartId(built),
                                          PartId(std::string_view(buffer, 7))};
    for (const PartId& id : sameName) {
        EXPECT_TRUE(id == sameName.front());
        EXPECT_EQ(id.Name(), "LeftArm");
    }
    EXPECT_FALSE(PartId("LeftArmpit") == PartId("LeftArm"));
    EXPECT_FALSE(PartId("leftarm") == PartId("LeftArm")) << "names are told apart by case";

    // Made in an order of their own, the ids still sort as the names do.
    std::vector<std::string> names = {"Tail", "Body", "RightLeg", "", "Head", "Arm", "LeftLeg", "ArmA"};
    std::vector<PartId> ids(names.begin(), names.end());
    std::sort(names.begin(), names.end());
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids.size(), names.size());
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i].Name(), names[i]);
    EXPECT_FALSE(PartId("Body") < PartId("Body"));
}

TEST(PartId, ThreadsLookingUpTheSameNewNamesAtOnceAgreeOnTheirIds) {
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    std::vector<std::vector<PartId>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            // As 7 and 200 share no factor, each thread meets all 200 names once, in its own
            // order: thread 0 starts 0, 7, 14 and thread 1 starts 1, 8, 15. Each writes only its
            // own seen[t], so no lock is needed.
            for (int i = 0; i < kNames; ++i)
                seen[t].emplace_back("ThreadPart" + std::to_string((i * 7 + t) % kNames));
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kNames; ++i) {
            const PartId& id = seen[t][i];
            EXPECT_TRUE(id == PartId("ThreadPart" + std::to_string((i * 7 + t) % kNames)));
        }
    }
}

}  // namespace
