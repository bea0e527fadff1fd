/*
 * Plays a straight level at a fixed 20 frames a second under each platform setting. It then checks
 * the quality in the dump, the stored average rate and the event log, where the quality must be
 * reported once.
 */
#include "RunnerProcess.h"

#include <fstream>

namespace {

struct PlatformCase {
    const char* name;
    const char* arguments;
    bool low;
};

class DeviceQualityRun : public e2e::RunnerTest, public testing::WithParamInterface<PlatformCase> {};

// At 20 frames a second the measured rate is too low for a phone; on the desktop nothing is lowered.
TEST_P(DeviceQualityRun, TheMeasuredRateLowersQualityOnlyOnThePhonePlatform) {
    // The report is due after about one second, so four seconds leave room for a wrong second
    // report to show up in the count.
    const auto run = RunScript(
        "wait 4\n", std::string("--fps 20 ") + WriteStraightLevels({1}) + " " + GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["quality"]["low"], GetParam().low);
    EXPECT_EQ(dump["quality"]["level"], GetParam().low ? 0 : 2);
    EXPECT_EQ(dump["prefs"]["AVG_FPS"], 20.0);
    EXPECT_TRUE(run.StderrContains("Sampled Average FPS 20")) << run.Stderr();

    std::ifstream events(Dir() / "data" / "events.jsonl");
    int reports = 0;
    for (std::string line; std::getline(events, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["name"] != "device_quality_set") continue;
        ++reports;
        // The tolerance is a little more than one frame, which lasts 0.05 s here.
        EXPECT_NEAR(event["time"].get<double>(), 1.0, 0.06);
    }
    EXPECT_EQ(reports, 1);
}

// The last case passes no platform flag and so pins the default to the desktop's behaviour. The
// names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Platforms, DeviceQualityRun,
                         testing::Values(PlatformCase{"Android", "--platform android", true},
                                         PlatformCase{"DesktopByName", "--platform desktop", false},
                                         PlatformCase{"DesktopByDefault", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
