/*
 * Checks the money counter: the stored total, the text that shows it, the analytics event and the
 * icons that fly to it. The fixture builds a counter on a canvas and a level manager whose pool
 * supplies the icons, so an active pooled icon means one in flight. Tests change money or send
 * icons through the counter, advance frames, then read the preferences, the journal, icon
 * positions or the counter's scale. Landing is what makes the counter pulse, and it also returns
 * the icon to the pool.
 */
#include "content/templates/MoneyCounterTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/economy/MoneyUI.h"
#include "game/flow/LevelManager.h"

#include "GameTestScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using game::MoneyUI;

// Members are initialised in the order they are declared, and the code relies on it: the pool
// object must exist before the level manager's setup takes its transform. The counter is built
// last, in the constructor body, once the canvas has its components.
struct MoneyUITest : ::testing::Test {
    gametest::GameTestScene t;
    engine::SceneObject& pool = t.scene.CreateObject("Pool");
    game::LevelManager& levels = t.Spawn<game::LevelManager>("Levels", [this](game::LevelManager& l) {
        l.PoolParent = &pool.GetTransform();
        game::PrefabData icons;
        icons.PrefabID = MoneyUI::kIconTemplateId;
        icons.Prefab = content::MakeMoneyIconTemplate();
        icons.PoolSize = 12;
        l.GamePrefabDatas.PrefabDatas.push_back(std::move(icons));
    });
    game::AnalyticsManager& analytics = t.Spawn<game::AnalyticsManager>("Analytics");
    engine::SceneObject& canvas = t.scene.CreateObject("Canvas");
    MoneyUI* counter = nullptr;

    MoneyUITest() {
        t.scene.SetScreenSize({1080, 1920});
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        counter = &content::BuildMoneyCounter(canvas.GetTransform());
        // The counter's coin, where the icons land, straight above the canvas centre.
        counter->Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {-counter->iconLanding.x, 800.0f});
    }
    const std::string& Text() const { return counter->moneyText->text; }
    // Returns a copy of the active icons, so a caller can go on looping while landing icons change
    // state in the pool.
    std::vector<engine::Transform*> FlyingIcons() {
        std::vector<engine::Transform*> icons;
        for (engine::Transform* icon :
             levels.GamePrefabDatas.Find(MoneyUI::kIconTemplateId)->Pool()->Objects()) {
            if (icon->Object().ActiveSelf()) icons.push_back(icon);
        }
        return icons;
    }
    // Completes every icon in flight within this frame.
    void LandAll() {
        for (engine::Transform* icon : FlyingIcons()) t.scene.Tweens().KillTarget(icon, true);
    }
};

TEST_F(MoneyUITest, TheTotalClampsAtZeroAndAtTheMaximumAndTheTextFollows) {
    t.Prefs().SetInt("Money", 300);
    counter->DecreaseMoney(500, false);
    EXPECT_EQ(t.Prefs().GetInt("Money"), 0);
    EXPECT_EQ(Text(), "0");
    // One more than the largest int would overflow, so the total has to be limited before the sum
    // wraps to a negative number.
    t.Prefs().SetInt("Money", std::numeric_limits<int>::max());
    counter->IncreaseMoney(1, false);
    EXPECT_EQ(t.Prefs().GetInt("Money"), std::numeric_limits<int>::max());
    EXPECT_EQ(Text(), "2147483647");
    // Both calls passed false, so neither change of the total may be reported.
    EXPECT_TRUE(t.services->Journal().EventsNamed("money_updated").empty());
}

TEST_F(MoneyUITest, AnAskedForEventReportsTheSpendAndTheNewTotal) {
    t.Prefs().SetInt("Money", 800);
    counter->DecreaseMoney(500, true);
    const auto events = t.services->Journal().EventsNamed("money_updated");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "transaction");
    EXPECT_EQ(events[0].params["currency"], "money");
    // The amount is signed: 800 - 500 leaves 300, and the spend is reported as -500.
    EXPECT_EQ(events[0].params["amount"], -500);
    EXPECT_EQ(events[0].params["finalAmount"], 300);
}

TEST_F(MoneyUITest, TheBurstSendsTenIconsAFrameOrSoApart) {
    counter->Anim2D({0.0f, -500.0f});
    EXPECT_EQ(FlyingIcons().size(), 1u);
    // Icons that land go back to the pool and may fly again: count take-offs.
    std::set<engine::Transform*> before;
    int takeOffs = 0;
    for (int frame = 0; frame < 80; ++frame) {
        const auto flying = FlyingIcons();
        // An icon flying now but not in the previous frame has just taken off. The set starts
        // empty, so the icon that Anim2D sent at once is counted in the first pass.
        for (engine::Transform* icon : flying) takeOffs += before.contains(icon) ? 0 : 1;
        before = {flying.begin(), flying.end()};
        t.Frames(1);
    }
    EXPECT_EQ(takeOffs, 10);
    EXPECT_TRUE(FlyingIcons().empty());
}

TEST_F(MoneyUITest, IconsLandingTogetherPulseTheCounterOnce) {
    for (int i = 0; i < 10; ++i) counter->Anim({1.0f, 0.0f, 5.0f});
    ASSERT_EQ(FlyingIcons().size(), 10u);
    LandAll();
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_TRUE(counter->IsPulsing());
    float peak = 0.0f;
    // Eight frames cover the whole pulse, up and back to scale 1. The upper limit of 1.35 shows
    // that ten landings in one frame do not add their pulses together.
    for (int i = 0; i < 8; ++i) {
        t.Frames(1);
        peak = std::max(peak, counter->GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.3f);
    EXPECT_LE(peak, 1.35f + 1e-4f);
    EXPECT_FALSE(counter->IsPulsing());
    EXPECT_FLOAT_EQ(counter->GetTransform().LocalScale().x, 1.0f);

    counter->Anim({1.0f, 0.0f, 5.0f});  // a later icon pulses again
    LandAll();
    EXPECT_TRUE(counter->IsPulsing());
}

TEST_F(MoneyUITest, IconsBowRightFromTheRightOfTheRoadAndLeftFromTheLeft) {
    for (const float side : {2.0f, -2.0f}) {
        counter->Anim({side, 0.0f, 5.0f});  // no camera: the flight starts at the canvas centre
        ASSERT_EQ(FlyingIcons().size(), 1u);
        engine::Transform& icon = *FlyingIcons().front();
        // Start and end both lie at x = 0, so the extremes measure only the bow. The limits of 40
        // and -150 below sit just inside the smallest bows that MiddlePointRanges allows, 50 to
        // the right and 200 to the left.
        float least = 0.0f, most = 0.0f;
        glm::vec3 last = icon.LocalPosition();
        while (!FlyingIcons().empty()) {
            t.Frames(1);
            least = std::min(least, icon.LocalPosition().x);
            most = std::max(most, icon.LocalPosition().x);
            last = icon.LocalPosition();
        }
        EXPECT_NEAR(last.x, 0.0f, 1.0f) << "on the coin, left of the counter's digits";
        EXPECT_NEAR(last.y, 800.0f, 1.0f);
        if (side > 0.0f) {
            EXPECT_GT(most, 40.0f);
            EXPECT_GT(least, -1.0f);
        } else {
            EXPECT_LT(least, -150.0f);
            EXPECT_LT(most, 1.0f);
        }
        // Outlasts the landing pulse, so the second side starts with the counter at rest.
        t.Run(0.2f);
    }
}

// From (0, 0) to (100, 400) the midpoint is (50, 200), which the checks subtract to get the bow
// alone. A right bow moves it 50 to 190 sideways and 100 to 200 up, a left bow 200 to 300 sideways
// and 50 to 250 up. The fixed seed makes the 200 draws repeatable.
TEST(MoneyIconBow, MiddlePointRanges) {
    engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 right = MoneyUI::IconBow(random, {0, 0}, {100, 400}, true);
        EXPECT_GE(right.x - 50.0f, 50.0f);
        EXPECT_LE(right.x - 50.0f, 190.0f);
        EXPECT_GE(right.y - 200.0f, 100.0f);
        EXPECT_LE(right.y - 200.0f, 200.0f);
        const glm::vec2 left = MoneyUI::IconBow(random, {0, 0}, {100, 400}, false);
        EXPECT_GE(50.0f - left.x, 200.0f);
        EXPECT_LE(50.0f - left.x, 300.0f);
        EXPECT_GE(left.y - 200.0f, 50.0f);
        EXPECT_LE(left.y - 200.0f, 250.0f);
    }
}

TEST_F(MoneyUITest, WithTheFlySwitchOffOnlyTheBurstFlies) {
    t.Remote().Set("money_fly_animation_active", false);
    counter->AddScoreUI(40, false);
    // Even with no delay this sends nothing while the switch is off, yet the amount added above
    // still reaches the text.
    counter->AnimateMoneyUI({1.0f, 0.0f, 3.0f}, 0.0f);
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_EQ(Text(), "40");
    counter->Anim2D({0.0f, 0.0f});
    EXPECT_EQ(FlyingIcons().size(), 1u);
}

TEST_F(MoneyUITest, ADelayedIconLeavesAQuarterSecondLater) {
    counter->AnimateMoneyUI({1.0f, 0.0f, 3.0f}, 0.0f);
    EXPECT_EQ(FlyingIcons().size(), 1u);
    // Clears the first icon, so that the later counts see only the delayed one. They look at 0.2 s
    // and 0.26 s, either side of the 0.25 s delay.
    LandAll();
    counter->AnimateMoneyUI({1.0f, 0.0f, 3.0f}, 0.25f);
    t.Run(0.2f);
    EXPECT_TRUE(FlyingIcons().empty());
    t.Run(0.06f);
    EXPECT_EQ(FlyingIcons().size(), 1u);
}

TEST_F(MoneyUITest, ALevelBuildShowsTheStoredTotal) {
    // Writing the preference directly leaves the text alone; ResetBehaviour is what has to read
    // it.
    t.Prefs().SetInt("Money", 1234);
    counter->ResetBehaviour();
    EXPECT_EQ(Text(), "1234");
}

}  // namespace
