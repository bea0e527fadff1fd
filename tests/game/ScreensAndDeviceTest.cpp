/*
 * Checks gameplay overlays, haptics, camera fit, recursive child search, tutorial hands and the
 * rating panel. The Screens fixture builds the game with level 1 and clicks past the start screen,
 * so its tests begin in gameplay. They switch remote flags or stored settings, call the game
 * objects directly and then look up scene objects by path to see what is shown. The plain tests
 * need no built game: they call a static function or put a small scene together by hand. Animated
 * results are checked after letting a chosen time pass with Seconds or Frames.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"
#include "game/device/TutorialManager.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MainStateMachine.h"

namespace {

using game::GameplayState;
using game::MinigameType;

struct Screens : GameFixture {
    // The level is written before Build, and a frame runs on both sides of the click, so the start
    // screen is up when it is clicked and gone when a test begins.
    void SetUp() override {
        WriteLevel(1);
        Build();
        Frames(1);
        host->ClickWidget("TapToStartButton");
        Frames(1);
    }
    GameplayState& Gameplay() { return *GameplayState::Instance; }
    // Uses a path lookup as the test for visibility: it relies on scene.Find giving null for a
    // hidden object, so a wrong path looks the same as a hidden one.
    bool Active(const char* path) {
        return scene.Find(std::string("Canvas/Screens/GameplayScreen/") + path) != nullptr;
    }
};

TEST_F(Screens, TapTapOverlayUsesTheHintOfTheModeInForce) {
    Gameplay().OpenTapTap(true);
    EXPECT_TRUE(Active("TapTapOverlay/TapTapOverlayNormalHint"));
    EXPECT_FALSE(Active("TapTapOverlay/TapTapOverlayNewHint"));
    Gameplay().OpenTapTap(false);
    EXPECT_FALSE(Active("TapTapOverlay"));

    // The flag changes while the overlay is closed, and the next opening has to pick it up without
    // a rebuild.
    services->Remote().Set("new_minigameinput_texts_active", true);
    Gameplay().OpenTapTap(true);
    EXPECT_TRUE(Active("TapTapOverlay/TapTapOverlayNewHint"));
    // The first word is up from the start and the second follows at 0.3 s; 0.35 s is past that but
    // short of the third at 0.6 s, hence two.
    Seconds(0.35f);
    int shown = 0;
    for (engine::Text* t : Gameplay().minigamenewTapTapTexts) shown += t->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "a new word pops every 0.3 s";
    Gameplay().OpenTapTap(false);
    // Closing must put the words back in their rest pose as well as hide them, or the next opening
    // would start from a half-played pose.
    for (engine::Text* t : Gameplay().minigamenewTapTapTexts) {
        EXPECT_FALSE(t->Object().ActiveSelf());
        EXPECT_EQ(t->Object().GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(0, 200));
        EXPECT_FLOAT_EQ(t->GetTransform().LocalScale().x, 0.89f);
    }
    // One second covers three more 0.3 s steps, so a sequence that survived the closing would have
    // shown a word again by now.
    Seconds(1.0f);
    for (engine::Text* t : Gameplay().minigamenewTapTapTexts) {
        EXPECT_FALSE(t->Object().ActiveSelf()) << "the stopped sequence pops nothing more";
    }
}

TEST_F(Screens, NormalTapTapTextPulsesOnlyWhenAsked) {
    engine::Transform& text = Gameplay().minigameTapTapText->GetTransform();
    // Taken before the first opening, so the comparisons below notice a pulse that leaves the text
    // at a wrong size.
    const glm::vec3 rest = text.LocalScale();
    Gameplay().OpenTapTap(true);
    Seconds(0.1f);
    EXPECT_EQ(text.LocalScale(), rest);
    Gameplay().OpenTapTap(false);
    services->Remote().Set("minigame_normaltaptaptext_anim_active", true);
    Gameplay().OpenTapTap(true);
    // By 0.15 s the pulse has shrunk the text to about a third of its rest scale; closing at this
    // point catches it far from rest.
    Seconds(0.15f);
    EXPECT_NEAR(text.LocalScale().x, rest.x / 3.0f, 0.05f);
    Gameplay().OpenTapTap(false);
    EXPECT_EQ(text.LocalScale(), rest);
    // The tween has to be gone as well as the scale restored, since a running one would go on
    // changing the scale of a closed overlay.
    EXPECT_FALSE(scene.Tweens().IsTweening("minTapScale"));
}

TEST_F(Screens, TapHoldNewModeRunsItsTwoTexts) {
    services->Remote().Set("new_minigameinput_texts_active", true);
    Gameplay().OpenCloseTapAndHold(true);
    auto& texts = Gameplay().minigamenewTapHoldTexts;
    EXPECT_TRUE(texts[0]->Object().ActiveSelf());
    // As with the tap-tap words, the second text follows the first within 0.35 s.
    Seconds(0.35f);
    EXPECT_TRUE(texts[1]->Object().ActiveSelf());
    Gameplay().OpenCloseTapAndHold(false);
    EXPECT_FALSE(texts[0]->Object().ActiveSelf());
    EXPECT_FALSE(texts[1]->Object().ActiveSelf());
    EXPECT_FALSE(Active("TapHoldOverlay"));
}

TEST_F(Screens, HapticsFollowTheStoredSettingAndItsToggles) {
    auto& vibrations = *game::VibrationsManager::Instance;
    vibrations.PlayHeavy();
    EXPECT_EQ(services->GetHaptics().Count(engine::HapticKind::Heavy), 1) << "a missing setting counts as on";
    vibrations.CloseHaptic();
    // The default of 1 passed here means a 0 can come only from a stored value, not from a missing
    // key.
    EXPECT_EQ(services->Prefs().GetInt("Vibrations", 1), 0);
    EXPECT_EQ(Events("haptick_disabled").size(), 1u);
    vibrations.PlayHeavy();
    vibrations.PlayPowerOff();
    vibrations.DelayedRoutine(25);
    Frames(30);  // the whole burst runs its course, silent
    // The one haptic counted is the heavy one played before the setting went off; the three calls
    // after it add nothing.
    EXPECT_EQ(services->GetHaptics().Total(), 1);
    // SetUp has already left the start screen, so this test calls CloseHaptic and OpenHaptic
    // directly instead of clicking the toggles.
    EXPECT_FALSE(scene.Find("Canvas/Screens/MenuScreens/StartScreen"))
        << "the toggles live on the start screen";

    vibrations.OpenHaptic();
    vibrations.DelayedRoutine(25);
    Frames(10);
    vibrations.CloseHaptic();  // turning off mid-burst stops the rest
    Frames(30);
    // The burst plays one medium haptic a frame: 10 frames give 10, and the 15 left of the 25 must
    // not follow in the 30 frames after the setting went off.
    EXPECT_EQ(services->GetHaptics().Count(engine::HapticKind::Medium), 10);
}

TEST(Camera, HorizontalFieldOfViewFitsEveryScreenShape) {
    struct Row {
        float width, height, expected;
    };
    // The horizontal angle stays at 45 degrees and the vertical one follows from 2 *
    // atan(tan(22.5°) * height / width). For 1080 x 1920 that is 2 * atan(0.414 * 1.778) = 72.73;
    // 540 x 960 has the same ratio and so the same result, and a square screen gives back 45.
    for (const Row& row :
         {Row{1080, 1920, 72.73f}, Row{540, 960, 72.73f}, Row{1080, 1080, 45.0f}, Row{1125, 2436, 83.8f}}) {
        EXPECT_NEAR(game::CameraManager::FitVerticalFov(45.0f, row.width, row.height), row.expected, 0.05f)
            << row.width << "x" << row.height;
    }
}

TEST(Extensions, FindChildByRecursionSkipsInactiveMatches) {
    engine::Scene scene;
    auto& root = scene.CreateObject("root").GetTransform();
    auto& a = scene.CreateObject("a", &root).GetTransform();
    scene.CreateObject("bone", &root, false);  // the direct match is inactive
    // The active match sits at root/a/b/bone, so the search has to pass over the hidden direct
    // child and still go down the other branch.
    auto& deep = scene.CreateObject("bone", &scene.CreateObject("b", &a).GetTransform()).GetTransform();
    EXPECT_EQ(game::Extensions::FindChildByRecursion(&root, "bone"), &deep);
    EXPECT_EQ(game::Extensions::FindChildByRecursion(nullptr, "bone"), nullptr);
    deep.Object().SetActive(false);
    EXPECT_EQ(game::Extensions::FindChildByRecursion(&root, "bone"), nullptr);
}

TEST(Tutorial, ClaimsEachLevelOnceAndShowsOneHand) {
    auto services = engine::Services::Recording();
    engine::Scene scene;
    services->Attach(scene);
    auto& tutorial = scene.CreateObject("tutorial").AddComponent<game::TutorialManager>();
    for (int i = 0; i < 5; ++i) tutorial.anims.push_back(&scene.CreateObject("hand" + std::to_string(i)));
    // GetTutorial tells whether the level was claimed before and claims it in the same call: the
    // first call returns false and stores the key, the second returns true.
    EXPECT_FALSE(tutorial.GetTutorial(3));
    EXPECT_TRUE(tutorial.GetTutorial(3));
    EXPECT_EQ(services->Prefs().GetInt("tutorial3"), 1);
    tutorial.SwipeHand();
    // SwipeHand shows the hand at index 1 and hides the other four, so the order in which anims is
    // filled matters.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tutorial.anims[i]->ActiveSelf(), i == 1);
    tutorial.Close();
    for (auto* hand : tutorial.anims) EXPECT_FALSE(hand->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(Screens, RatingOpensTheStoreOnlyForFourStarsOrMore) {
    engine::SceneObject* panel = nullptr;
    for (engine::SceneObject* root : scene.RootObjects()) {
        // Goes through the root transforms because scene.Find does not return hidden objects, and
        // the panel is not switched on until the loop below.
        if (engine::Transform* t = root->GetTransform().Find("RateUsPanel")) panel = &t->Object();
    }
    ASSERT_NE(panel, nullptr);
    for (const int stars : {3, 4}) {
        panel->SetActive(true);
        // This also runs in the second round, so a reopened panel must have forgotten the stars
        // chosen in the first.
        EXPECT_FALSE(host->ClickWidget("RateUsSubmit")) << "no rating chosen yet";
        ASSERT_TRUE(host->ClickWidget(("RateUsStar" + std::to_string(stars)).c_str()));
        const auto fill = [&](int i) {
            return "Canvas/RateUsPanel/RateUsStar" + std::to_string(i) + "/RateUsStarFill" +
                   std::to_string(i);
        };
        EXPECT_TRUE(scene.Find(fill(stars))) << "the chosen star is filled";
        EXPECT_FALSE(scene.Find(fill(stars + 1))) << "the next one is not";
        ASSERT_TRUE(host->ClickWidget("RateUsSubmit"));
        EXPECT_FALSE(panel->ActiveSelf());
    }
    // The recorded pages add up over both rounds, which is why they are counted once at the end.
    const auto& store = dynamic_cast<const engine::RecordingStore&>(services->Store());
    ASSERT_EQ(store.OpenedPages().size(), 1u) << "three stars open nothing, four open the store";
}

}  // namespace
