/*
 * Checks that money and unlocks gained in one run of the executable take effect in the next. Each
 * test starts the executable three times on the same data folder, so the order of the runs
 * matters: a later one depends on what an earlier one has stored. The results are read from the
 * state dump, which the next run replaces, and in the shop test also from the colours of
 * screenshots.
 */
#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"

namespace {

class EconomyE2e : public e2e::RunnerTest {
  protected:
    // The result refers into the dump passed in, so a temporary dump may be used only within the
    // same expression.
    static const nlohmann::json& Character(const nlohmann::json& dump, const char* name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return c;
        }
        // Static, so that the returned reference stays valid after the call.
        static const nlohmann::json none;
        return none;
    }
};

// Three runs on one data folder: the first earns money on level 1, the second spends it on the
// thief's upgrade, the third starts a level with the upgrade's money on the thief's carrier.
TEST_F(EconomyE2e, MoneyEarnedOnTheRoadBuysTheThiefsStartingMoney) {
    // The exact sum is not fixed here: the later checks work from whatever this run earned, as
    // long as it covers the price of 500.
    const auto earn = RunScript("frames 2\nuntil finishLineReached == true 90\n", "--autoplay --seed 3");
    ASSERT_EQ(earn.exitCode, 0) << earn.Stderr();
    const int earned = ReadJson(DumpFile())["wallet"];
    ASSERT_GE(earned, 500) << "level 1 pays more than the first upgrade costs";

    // Without --autoplay the couple stays on the start screen, so nothing but the purchase changes
    // the wallet.
    const auto buy = RunScript("frames 2\nclick ThiefUpgradeButton\nframes 1\n");
    ASSERT_EQ(buy.exitCode, 0) << buy.Stderr();
    const auto bought = ReadJson(DumpFile());
    EXPECT_EQ(bought["wallet"], earned - 500);
    // The thief goes to level 2 and his next price rises to 1500, while the beauty's level and
    // price must stay as they were.
    EXPECT_EQ(bought["upgrades"],
              (nlohmann::json{{"thief", 2}, {"beauty", 1}, {"thiefPrice", 1500}, {"beautyPrice", 500}}));

    const auto run = RunScript("frames 2\nclick TapToStartButton\nframes 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto first = ReadJson(DumpFile());
    EXPECT_EQ(first["gameState"], "Ingame");
    EXPECT_EQ(Character(first, "thief")["money"], 20) << "level 2 carries two stacks of 10";
    EXPECT_EQ(Character(first, "thief")["cubes"], 2);
    // The beauty has no upgrade, so she starts with nothing, which shows that the money went to
    // the right character.
    EXPECT_EQ(Character(first, "beauty")["money"], 0);
}

// Shop cards: one win reaches the first paid set, a finished ad unlocks it, and the couple on the
// road wears it once the shop closes. The thief of DOUBLE TROUBLE is dressed in green.
TEST_F(EconomyE2e, ASetUnlockedInTheShopDressesTheCoupleOnTheRoad) {
    // An interval of 1 makes a single win enough for the first paid set. The flag is passed to all
    // three runs so that they work with the same interval.
    const std::string remote =
        " --remote-config " +
        WriteFile("remote.json", R"({"shop_character_reach_level_interval": 1})").string();
    // Screenshots are refused in a headless run, so this builds the command line for an offscreen
    // one, including the script and dump paths.
    const auto offscreen = [&](const char* name, const std::string& script) {
        return Run("--offscreen --debug-keys" + remote + " --script " + WriteFile(name, script).string() +
                   " --screenshot-dir " + Dir().string() + " --dump-state " + DumpFile().string());
    };
    // The first picture is taken before the win and the unlock, so it shows the free set. Key W,
    // enabled by --debug-keys, then brings the level to its end without playing it.
    const auto win = offscreen("win.txt",
                               "frames 3\nscreenshot before.png\nclick TapToStartButton\nframes 5\nkey W\n"
                               "until gameState == Endgame 10\n");
    // This must come before the exit code is asserted, or a machine without GL would fail instead
    // of skipping.
    if (win.exitCode == 1 && win.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(win.exitCode, 0) << win.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["shop"]["progress"]["1"], 1) << "one win reaches the first paid set";

    // No picture is needed here, so this run does without GL. The ad's outcome is set before the
    // click on the unlock button that asks for the ad.
    const auto unlock = RunScript(
        "frames 2\nclick ShopButton\nads rewarded finished\nclick ShopItem1Unlock\nframes 3\n"
        "click ShopBackButton\nframes 2\n",
        remote);
    ASSERT_EQ(unlock.exitCode, 0) << unlock.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["shop"]["activeSet"], 1);
    EXPECT_EQ(ReadJson(DumpFile())["shop"]["owned"], (nlohmann::json{0, 1}));

    // The picture is taken before the shop is opened, so the green can only come from the set
    // stored by the run before.
    const auto look = offscreen("look.txt",
                                "frames 3\nscreenshot after.png\nclick ShopButton\nframes 3\n"
                                "screenshot shop.png\n");
    ASSERT_EQ(look.exitCode, 0) << look.Stderr();
    const auto green = [this](const char* file) {
        const auto shot = engine::Bitmap::LoadPng((Dir() / file).string());
        if (!shot) return -1;
        int count = 0;
        // The thief stands left of the middle, in the lower third of the start screen.
        for (int y = 640; y < 735; ++y) {
            for (int x = 185; x < 245; ++x) {
                const glm::u8vec4 p = shot->Pixel(x, y);
                // Green has to lead red by more than 50 and blue by more than 30: (40, 120, 60)
                // counts, a navy (20, 30, 80) does not.
                if (p.g > p.r + 50 && p.g > p.b + 30) ++count;
            }
        }
        return count;
    };
    EXPECT_LT(green("before.png"), 50) << "the free set's thief wears navy";
    EXPECT_GT(green("after.png"), 200) << "the new set's thief wears green";
}

// A civilian unlocked in the shop for a finished ad replaces the ordinary civilian that the
// thief robs in the next level, and pays its own, higher value.
TEST_F(EconomyE2e, ACivilianUnlockedInTheShopIsRobbedInTheNextLevel) {
    std::filesystem::create_directories(Dir() / "levels");
    // Prefab 1, the couple, stands half a unit up and carries no collectable data. Any other
    // prefab gets collectable type 2.
    const auto placed = [](int prefab, float x, float z) {
        nlohmann::json record{{"PrefabID", prefab},
                              {"TransformData",
                               {{"CachePosition", true},
                                {"CacheRotation", true},
                                {"CacheScale", false},
                                {"Position", {x, prefab == 1 ? 0.5f : 0.0f, z}},
                                {"Rotation", {0, 0, 0, 1}},
                                {"Scale", {0, 0, 0}}}}};
        if (prefab != 1) record["collectableData"] = {{"type", 2}};
        return record;
    };
    // The civilian stands at z = 25 on a straight road, so the script's condition of 35 units
    // travelled holds only once the couple is past him.
    const nlohmann::json level{
        {"LevelID", 1},
        {"CapturedDatas", {placed(1, 0, 8), placed(100, -1.0f, 25)}},
        {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}}}}}};
    WriteFile("levels/level_1.json", level.dump());
    const std::string levels = "--levels-dir " + (Dir() / "levels").string();
    const std::string rob = "frames 2\nclick TapToStartButton\nuntil player.distanceTravelled > 35 20\n";

    // This is the baseline: the same script on the same level as the last run, with only the
    // unlock between them.
    const auto before = RunScript(rob, levels);
    ASSERT_EQ(before.exitCode, 0) << before.Stderr();
    EXPECT_EQ(Character(ReadJson(DumpFile()), "thief")["money"], 100) << "Frank, free, pays 100";

    const auto unlock = RunScript(
        "frames 2\nclick MoneyShopButton\nads rewarded finished\nclick CivilItem4Unlock\nframes 3\n"
        "click CivilShopBackButton\nframes 1\n",
        levels);
    ASSERT_EQ(unlock.exitCode, 0) << unlock.Stderr();
    const auto civilians = ReadJson(DumpFile())["civilians"];
    // Ids 0 and 1 are owned without an unlock, which is why the preference below lists just the 4.
    EXPECT_EQ(civilians["owned"], (nlohmann::json{0, 1, 4}));
    EXPECT_EQ(civilians["opened"], (nlohmann::json{4}));
    EXPECT_EQ(civilians["badge"], 0);
    // The preference is a string that itself holds JSON, so it is compared as text.
    EXPECT_EQ(ReadJson(DumpFile())["prefs"]["OwnedIds"], R"({"ownedCivils":[4]})");

    const auto after = RunScript(rob, levels);
    ASSERT_EQ(after.exitCode, 0) << after.Stderr();
    // The level file has not changed, so the rise from 100 to 250 comes from the unlock alone.
    EXPECT_EQ(Character(ReadJson(DumpFile()), "thief")["money"], 250) << "Lorenzo stands in for Frank";
}

}  // namespace
