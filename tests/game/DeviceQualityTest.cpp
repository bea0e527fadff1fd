/*
 * Tests how the game chooses low quality, first through the plain functions that judge a device
 * and a frame rate, then through the manager in a built game scene. There the device figures
 * decide shortly after the start, and the frame rate measured over the next seconds can still
 * lower the quality. The fixture feeds in the device before the scene is built and reads the
 * result from the render settings, the camera, the buildings and the reported events.
 */
#include "GameFixture.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/device/DeviceQualityManager.h"

namespace {

using engine::RuntimePlatform;
using game::DeviceQualityManager;

struct DeviceCase {
    const char* name;
    engine::DeviceInfo device;
    bool weak;
};

class WeakDevice : public testing::TestWithParam<DeviceCase> {};

// Both limits are inclusive: 2048 MB and 2200 MHz still pass, one less of either makes a phone
// weak. Figures of zero count as weak, and a desktop is not weak even with figures far below the
// limits.
TEST_P(WeakDevice, IsAPhoneWithLittleMemoryOrASlowProcessor) {
    EXPECT_EQ(game::IsWeakDevice(GetParam().device), GetParam().weak);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, WeakDevice,
    testing::Values(DeviceCase{"PhoneAtBothLimits", {2048, 2200, RuntimePlatform::Android}, false},
                    DeviceCase{"PhoneOneMegahertzSlower", {2048, 2199, RuntimePlatform::Android}, true},
                    DeviceCase{"PhoneOneMegabyteShort", {2047, 3000, RuntimePlatform::Android}, true},
                    DeviceCase{"PhoneWithUnreadableFigures", {0, 0, RuntimePlatform::Android}, true},
                    DeviceCase{"WeakDesktop", {1024, 1000, RuntimePlatform::Desktop}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
    float fps;
    RuntimePlatform platform;
    bool slow;
};

class SlowFrameRate : public testing::TestWithParam<RateCase> {};

// Exactly 25 is not slow yet, and a desktop is not slow even at 10.
TEST_P(SlowFrameRate, IsBelowTwentyFiveOnAPhone) {
    EXPECT_EQ(game::IsSlowFrameRate(GetParam().fps, GetParam().platform), GetParam().slow);
}

INSTANTIATE_TEST_SUITE_P(Rates, SlowFrameRate,
                         testing::Values(RateCase{25.0f, RuntimePlatform::Android, false},
                                         RateCase{24.9f, RuntimePlatform::Android, true},
                                         RateCase{10.0f, RuntimePlatform::Desktop, false}));

TEST(SampledAverageFps, LeavesOutFrameTimesOfZeroOrBelow) {
    const std::vector<float> times{0.05f, 0.0f, 1.0f / 30.0f, -0.01f, 0.1f};
    // 20, 30 (or 29 from the float), 10 over three counted frames.
    const auto average = game::SampledAverageFps(times);
    ASSERT_TRUE(average);
    // The rates of the frames are averaged, not their times: (20 + 30 + 10) / 3 is 20, whereas
    // three frames in 0.183 s would give about 16.4. The tolerance just admits 29 in place of 30,
    // which gives 19.67.
    EXPECT_NEAR(*average, 20.0f, 0.34f);
    const std::vector<float> none{0.0f, -1.0f};
    // With no usable frame time there is no average at all, rather than a rate of zero.
    EXPECT_FALSE(game::SampledAverageFps(none));
}

// The quality manager in the game scene; the recording services report the device the test names.
struct DeviceQuality : GameFixture {
    // The device and the level have to be in place before the base class builds the scene. A
    // failed assertion here leaves only this method, and the calling test goes on.
    void Build(engine::DeviceInfo device) {
        services->Device() = device;
        WriteLevel(1);
        GameFixture::Build();
        quality = scene.FindObjectOfType<DeviceQualityManager>();
        settings = scene.FindObjectOfType<engine::RenderSettings>();
        ASSERT_TRUE(quality && settings && quality->buildings && quality->MainCamera);
    }
    // True only when all four signs of low quality are present, so a false result does not prove
    // that each of them is at its high setting.
    bool LooksLow() const {
        return settings->qualityLevel == DeviceQualityManager::LOW_QUALITY && settings->vSyncCount == 0 &&
               !quality->buildings->ActiveSelf() &&
               quality->MainCamera->farClipPlane == DeviceQualityManager::kLowFarClipPlane;
    }
    // Any number of events other than one gives a text such as "reported 2", which matches neither
    // "low" nor "high", so one comparison checks both the count and the value.
    std::string Reported() const {
        const auto events = Events("device_quality_set");
        return events.size() == 1 ? events[0].params.at("quality").get<std::string>()
                                  : "reported " + std::to_string(events.size());
    }
    DeviceQualityManager* quality = nullptr;
    engine::RenderSettings* settings = nullptr;
};

struct RunCase {
    const char* name;
    engine::DeviceInfo device;
    float frameTime;
    bool lowAtStart;  // by the figures, 0.4 s in
    bool lowAtEnd;    // after the frame rate was sampled
};

class DeviceQualityRun : public DeviceQuality, public testing::WithParamInterface<RunCase> {};

TEST_P(DeviceQualityRun, DecidesByTheFiguresThenByTheMeasuredRateAndReportsOnlyTheFirst) {
    const RunCase& c = GetParam();
    Build(c.device);
    // The added frame makes up for the cut-off fraction, so about 0.45 s or slightly more pass: at
    // 0.05 s a frame, ten frames or 0.5 s.
    Frames(static_cast<int>(0.45f / c.frameTime) + 1, c.frameTime);
    EXPECT_EQ(DeviceQualityManager::IsLowQuality, c.lowAtStart);
    EXPECT_EQ(LooksLow(), c.lowAtStart);

    Frames(static_cast<int>(3.0f / c.frameTime), c.frameTime);
    // The report keeps the first decision. The strong phone at 20 frames a second ends in low
    // quality but has reported "high".
    EXPECT_EQ(Reported(), c.lowAtStart ? "low" : "high");
    EXPECT_EQ(DeviceQualityManager::IsLowQuality, c.lowAtEnd);
    EXPECT_EQ(LooksLow(), c.lowAtEnd);
    // The small addend keeps the floor from dropping to 19 when 1 / 0.05 falls just short of 20 in
    // floats, and the tolerance allows the stored rate to be one off.
    EXPECT_NEAR(services->Prefs().GetFloat(DeviceQualityManager::FPS_KEY),
                std::floor(1.0f / c.frameTime + 1e-3f), 1.0f);
    EXPECT_EQ(quality->ReadFpsPref(), services->Prefs().GetFloat(DeviceQualityManager::FPS_KEY));
}

// A good rate does not lift the weak phone out of low quality, and the desktop is exempt from both
// the figures and the rate.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceQualityRun,
    testing::Values(
        RunCase{"StrongPhoneAtSixty", {4096, 2800, RuntimePlatform::Android}, 1.0f / 60, false, false},
        RunCase{"StrongPhoneAtTwenty", {4096, 2800, RuntimePlatform::Android}, 0.05f, false, true},
        RunCase{"WeakPhoneAtSixty", {1536, 2800, RuntimePlatform::Android}, 1.0f / 60, true, true},
        RunCase{"WeakDesktopAtTwenty", {1024, 1000, RuntimePlatform::Desktop}, 0.05f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceQuality, OtherCodeCanForceLowQualityWhichStaysForTheRun) {
    // A strong desktop, which neither the figures nor the rate would lower, so the change below
    // can come only from the raised event.
    Build({8192, 3000, RuntimePlatform::Desktop});
    Seconds(0.5f);
    EXPECT_FALSE(DeviceQualityManager::IsLowQuality);
    DeviceQualityManager::SetQualityToLow().Raise();
    EXPECT_TRUE(DeviceQualityManager::IsLowQuality);
    EXPECT_FALSE(quality->buildings->ActiveSelf());
    EXPECT_EQ(quality->MainCamera->farClipPlane, DeviceQualityManager::kLowFarClipPlane);
    // Runs past the frame rate sampling, which must not put the quality back up.
    Seconds(3.0f);
    EXPECT_TRUE(DeviceQualityManager::IsLowQuality);
}

TEST_F(DeviceQuality, TheFrameRateOverlayShowsOnlyWhenTheRemoteValueAsks) {
    services->Remote().Set("is_fps_profiler_on", true);
    Build({8192, 3000, RuntimePlatform::Desktop});
    Seconds(0.2f);
    ASSERT_TRUE(quality->FPSProfiler->ActiveSelf());
    const auto* text = quality->FPSProfiler->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    // 1 / (1/60 as a float) is a hair under 60.
    EXPECT_TRUE(text->text == "FPS 60" || text->text == "FPS 59") << text->text;
}

}  // namespace
