/*
 * Checks the two analytics paths against recording services: AnalyticsManager calls, read back
 * from the journal, and ServiceAnalyticsController, which holds work back until its start-up check
 * has finished. The fixture tests run inside a built game, while the ServiceAnalytics tests attach
 * recording services to a bare scene before adding the controller. Start-up completes over several
 * frames, so those tests pump frames until a flag turns true and only then read the journal.
 * Clearing the journal just before a call is what makes the exact event counts meaningful.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "engine/services/AttributionService.h"
#include "engine/services/JournalAnalytics.h"
#include "engine/services/RecordingPublisher.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ServiceAnalyticsController.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/LevelEndLadder.h"

#include <fmt/format.h>

#include <set>
#include <thread>

namespace {

using game::AnalyticsManager;
using nlohmann::json;

// Both level files are written before Build, and one frame runs so that every test begins with a
// live AnalyticsManager instance.
struct Analytics : GameFixture {
    void SetUp() override {
        WriteLevel(1);
        WriteLevel(10);
        Build();
        Frames(1);
    }
    AnalyticsManager& Manager() { return *AnalyticsManager::instance; }
    // Needs at least one journaled event, because back() on an empty list is undefined. Returning
    // by value keeps the event usable after later sends.
    engine::ServiceEvent Last() const { return services->Journal().Events().back(); }
};

TEST_F(Analytics, EveryOperationSendsItsNameLevelAndParameters) {
    struct Row {
        std::function<void(AnalyticsManager&)> send;
        const char* type;
        const char* name;
        int level;
        json params;
    };
    // The expected names show how they are formed: "Shop_Button" arrives in lower case with
    // "_tapped" added, and upgrade item "13" ends up in the name while the rw button's "7" goes
    // into the parameters. A row sees only the last event its call journals.
    const std::vector<Row> rows = {
        {[](auto& m) { m.SendButtonTapped(4, "Shop_Button"); }, "custom", "shop_button_tapped", 4,
         json::object()},
        {[](auto& m) { m.SendRwButton(4, "rw_civil_shopitem", "7"); },
         "custom",
         "rw_civil_shopitem_tapped",
         4,
         {{"item", "7"}}},
        {[](auto& m) { m.SendCharacterHit(5, "guard"); }, "custom", "character_hit", 5, {{"item", "guard"}}},
        {[](auto& m) { m.SendUpgradeButtonTapped(5, "upgrade_button", "13"); }, "custom",
         "upgrade_button_tapped_13", 5, json::object()},
        {[](auto& m) { m.SendTransactionEvent(6, "money", -500, 1500, "money_updated"); },
         "transaction",
         "money_updated",
         6,
         {{"currency", "money"}, {"amount", -500}, {"finalAmount", 1500}, {"source", "money_updated"}}},
        {[](auto& m) { m.SendQualityDetection(6, "low"); },
         "custom",
         "device_quality_set",
         6,
         {{"quality", "low"}}},
        {[](auto& m) {
             // SendLevelCompleted takes no arguments, so the collected money has to be in this
             // static total before the call; 320 comes back as CollectedMoney.
             game::LevelEndLadder::totalMoneyOnLevelEnd = 320;
             m.SendLevelCompleted();
         },
         "level_completed",
         "level_completed",
         1,
         {{"LevelID", 1}, {"CollectedMoney", 320}}},
    };
    for (const Row& row : rows) {
        row.send(Manager());
        const engine::ServiceEvent e = Last();
        EXPECT_EQ(e.service, "publisher") << row.name;
        EXPECT_EQ(e.type, row.type) << row.name;
        EXPECT_EQ(e.name, row.name);
        EXPECT_EQ(e.level, row.level) << row.name;
        EXPECT_EQ(e.params, row.params) << row.name;
    }
}

TEST_F(Analytics, LevelStartSendsTheMilestoneOnlyForItsLevels) {
    // Building the game may already have journaled events, and the size checks below must count
    // this one call alone.
    services->Journal().Clear();
    Manager().SendLevelStarted(7);
    auto events = services->Journal().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "started_level_7_levelid_1");
    EXPECT_EQ(events[0].params, (json{{"started_level_7_levelid_1", "1"}}));

    services->Journal().Clear();
    // Level 10 yields two events where level 7 yielded one, with the milestone first. The levelid
    // part stays 1 in both names, so it does not follow the argument.
    Manager().SendLevelStarted(10);
    events = services->Journal().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "milestone_level_10");
    EXPECT_EQ(events[1].name, "started_level_10_levelid_1");
    // The service gets the build's token for the milestone; the journal never holds it.
    const auto& tracked =
        dynamic_cast<const engine::RecordingAttribution&>(services->Attribution()).Tracked();
    ASSERT_FALSE(tracked.empty());
    // Counting from the end skips whatever was tracked before this call. The milestone goes out
    // ahead of the level-start event, so its entry is the second to last.
    EXPECT_EQ(tracked[tracked.size() - 2].token, "q7h2kd");
    EXPECT_EQ(events[0].ToJson().dump().find("q7h2kd"), std::string::npos);
}

TEST_F(Analytics, ServiceCompletedEventsOnlyAtTheirLevels) {
    auto& controller = *game::ServiceAnalyticsController::Instance;
    // The wait is bounded: after 500 rounds of a frame and a 1 ms sleep the ASSERT fails, instead
    // of the test hanging on a controller that never gets ready.
    for (int i = 0; i < 500 && !controller.Initialized(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(controller.Initialized());
    // Cleared only after initialization, so that nothing sent during start-up is counted with the
    // two calls below.
    services->Journal().Clear();
    controller.SendServiceCompletedEvent(25);
    // Level 25 must leave no event and level 30 exactly one, hence the size of 1 after two calls.
    controller.SendServiceCompletedEvent(30);
    const auto events = services->Journal().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_complete_30");
    EXPECT_EQ(events[0].service, "analytics");
}

// Impressions from several threads while the start-up check completes: every
// impression is logged exactly once, as a pair that nothing interleaves.
TEST(ServiceAnalytics, ImpressionsQueuedBeforeTheServicesAreReadyArriveOnceInOrder) {
    auto services = engine::Services::Recording();
    // Set before the controller exists, so the id is there whenever start-up completes; the last
    // check expects it to have been handed on to analytics.
    dynamic_cast<engine::RecordingPublisher&>(services->Publisher()).SetUserId("player-7");
    engine::Scene scene;
    services->Attach(scene);
    scene.CreateObject("analytics").AddComponent<game::ServiceAnalyticsController>();

    constexpr int kThreads = 4;
    constexpr int kPerThread = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes t while the thread is
        // running. The services are captured by reference and outlive the threads, which are
        // joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                engine::AdImpression impression;
                impression.networkName = fmt::format("n{}", t);
                impression.adUnitName = std::to_string(i);
                // Odd units leave the revenue unset, which must be logged as a value of 0.0 and
                // not dropped.
                if (i % 2 == 0) impression.revenue = 0.5;
                services->Ads().RaiseImpression("unit", impression);
            }
        });
    }
    auto& controller = *game::ServiceAnalyticsController::Instance;
    for (int i = 0; i < 500 && !controller.Initialized(); ++i) {  // the main thread drains meanwhile
        scene.Frame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joined before the first ASSERT, since a failing ASSERT returns from the test and destroying
    // a joinable std::thread terminates the process.
    for (auto& t : threads) t.join();
    // Joining only proves that every impression was raised. Delivery may still be under way, so
    // the journal is read after this wait.
    services->Ads().WaitForImpressions();
    ASSERT_TRUE(controller.Initialized());

    const auto events = services->Journal().Events();
    // 4 threads with 25 impressions each and two events per impression make 200. Stopping here on
    // any other count also keeps the i + 1 access below within range.
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kThreads * kPerThread * 2));
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < events.size(); i += 2) {
        EXPECT_EQ(events[i].name, "ad_impression");
        EXPECT_EQ(events[i + 1].name, "custom_ad_impression");
        EXPECT_EQ(events[i].params, events[i + 1].params);
        const std::string source = events[i].params["ad_source"];
        const int unit = std::stoi(events[i].params["ad_unit_name"].get<std::string>());
        // insert reports false for a pair already present. As 100 impressions must give 100
        // different pairs of source and unit, a repeat would also mean that another one was lost.
        EXPECT_TRUE(seen.insert({source, unit}).second) << "logged twice: " << source << " " << unit;
        EXPECT_DOUBLE_EQ(events[i].params["value"].get<double>(), unit % 2 == 0 ? 0.5 : 0.0);
    }
    EXPECT_TRUE(services->Analytics().CollectionEnabled());
    EXPECT_EQ(services->Analytics().UserId(), "player-7") << "crash reports carry the publisher's user";
}

TEST(ServiceAnalytics, AMissingDependencyIsLoggedAndNothingQueuedGoesOut) {
    auto services = engine::Services::Recording();
    // The status has to be in place before the controller is added, because its start-up check
    // reads it.
    dynamic_cast<engine::RecordingAnalytics&>(services->Analytics())
        .SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    engine::Scene scene;
    services->Attach(scene);
    engine::LogCapture log;
    auto& controller = scene.CreateObject("analytics").AddComponent<game::ServiceAnalyticsController>();
    controller.SendLog("before");
    // Waits on CollectionEnabled because Initialized stays false on this path; collection is
    // switched on even when the dependency check fails, so it marks the end of the check.
    for (int i = 0; i < 500 && !services->Analytics().CollectionEnabled(); ++i) {
        scene.Frame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(services->Analytics().CollectionEnabled());
    EXPECT_TRUE(log.Contains("Analytics dependencies unavailable: UnavailableMissing"));
    EXPECT_FALSE(controller.Initialized());
    EXPECT_TRUE(services->Journal().EventsNamed("log").empty()) << "crash lines wait for a working service";
    // The user id is not passed on either when the dependencies are missing.
    EXPECT_EQ(services->Analytics().UserId(), "");
}

TEST(ServiceAnalytics, QueuedCrashLinesGoOutOnceAndASecondControllerLeaves) {
    auto services = engine::Services::Recording();
    engine::Scene scene;
    services->Attach(scene);
    auto& controller = scene.CreateObject("analytics").AddComponent<game::ServiceAnalyticsController>();
    controller.SendLog("before");
    // Added while the first controller is still starting, so the test also shows that the newcomer
    // neither takes over Instance nor sends the queued line a second time.
    scene.CreateObject("second").AddComponent<game::ServiceAnalyticsController>();
    for (int i = 0; i < 500 && !controller.Initialized(); ++i) {
        scene.Frame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(game::ServiceAnalyticsController::Instance, &controller);
    EXPECT_EQ(scene.Find("second"), nullptr);
    ASSERT_EQ(services->Journal().EventsNamed("log").size(), 1u) << "the queued crash line went out once";
}

}  // namespace
