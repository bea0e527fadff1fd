/*
 * Builds the canvas with the start, gameplay and end screens, the HUD and the rating prompt, and
 * connects them to the managers passed in through the wiring. Pointers flow two ways: screen
 * components receive their widgets, and the managers receive the buttons, timers and hands they
 * control. Objects made later under the same parent are drawn over earlier ones, so the order of
 * creation is also the layering. The screens object is left inactive, so its state machines do not
 * wake before they are wired.
 */
#include "content/scene/Screens.h"

#include "content/scene/EndScreen.h"
#include "content/scene/UpgradeButtons.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/device/FeedbackTexts.h"
#include "game/device/TutorialManager.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/screens/EndUI.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MainStateMachine.h"
#include "game/screens/MenuStateMachine.h"
#include "game/screens/RateUsPanel.h"
#include "game/screens/StartUI.h"

namespace content {
namespace {

constexpr glm::vec4 kWhite = UiColors::kWhite;
constexpr glm::vec4 kGold = UiColors::kGold;
constexpr glm::vec4 kPink = UiColors::kPink;
constexpr glm::vec4 kTeal = UiColors::kTeal;
constexpr glm::vec4 kShade = UiColors::kShade;

// The minigames' hints sit low on the screen, below the couple stopped at its station, over the banner.
constexpr glm::vec2 kMinigameHint{0.5f, 0.14f};

// One input overlay of a minigame, with the hint animations of both text modes.
game::MinigameInputUI Overlay(engine::Transform& gameplay, const char* name, game::MinigameType type,
                              const char* normalHint, const char* newHint, engine::SceneObject*& canvas) {
    // Sets the caller's pointer through the reference. BuildScreens uses it right after the call
    // as parent for more texts, so the overlay has to be built first.
    canvas = &UiPanel(gameplay, name, false);
    auto& normal = UiImage(canvas->GetTransform(), std::string(name) + "NormalHint",
                           {kMinigameHint, {220, 220}, {0, 0}}, kWhite, "hand");
    auto& fresh = UiImage(canvas->GetTransform(), std::string(name) + "NewHint",
                          {kMinigameHint, {220, 220}, {0, 0}}, kGold, "hand");
    UiLabel(normal.GetTransform(), std::string(name) + "NormalHintText", {{0.5f, 1.0f}, {700, 120}, {0, 90}},
            normalHint, 72, kWhite);
    UiLabel(fresh.GetTransform(), std::string(name) + "NewHintText", {{0.5f, 1.0f}, {700, 120}, {0, 90}},
            newHint, 72, kGold);
    // Both hints start hidden, so opening the overlay shows neither until one is chosen. The
    // returned list holds the normal hint at 0 and the new one at 1.
    normal.Object().SetActive(false);
    fresh.Object().SetActive(false);
    return {type, {&normal.Object(), &fresh.Object()}};
}

// Makes one hidden label per word, in the order given. They all share the same spot, so two shown
// at once would overlap.
std::vector<engine::Text*> PopTexts(engine::Transform& parent, const char* name,
                                    std::vector<std::string> words) {
    std::vector<engine::Text*> texts;
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto& text = UiLabel(parent, std::string(name) + std::to_string(i),
                             {{0.5f, 0.5f}, {800, 160}, {0, 200}}, words[i], 96, kGold);
        text.Object().SetActive(false);
        texts.push_back(&text);
    }
    return texts;
}

// Returns the frame together with its fill: the frame is what gets shown or hidden, the fill is
// what gets cut by the chosen method.
game::MinigameTimerUI MakeTimer(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size,
                                engine::Image::FillMethod method) {
    auto& frame = UiImage(parent, name, {anchor, size, {0, 0}}, kShade, "rounded");
    // 16 smaller than the frame in both directions, which leaves a rim of 8 on each side: a 700 by
    // 70 bar gets a 684 by 54 fill.
    auto& fill = UiImage(frame.GetTransform(), std::string(name) + "Fill",
                         {{0.5f, 0.5f}, size - 16.0f, {0, 0}}, kTeal, "rounded");
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = method;
    frame.Object().SetActive(false);
    return {&frame.Object(), &fill};
}

// The vibration switch: a phone shaking, or crossed out, over the word for its state.
engine::Button& HapticButton(engine::Transform& parent, const char* name, const char* icon, const char* state,
                             glm::vec4 color) {
    // The position is fixed here, so the ON and OFF buttons lie exactly on top of each other and
    // only one of them should be active at a time.
    engine::Button& button = UiButton(parent, name, {{1.0f, 1.0f}, {150, 170}, {-110, -340}}, "", color);
    // The icon does not catch taps, so they reach the button under it.
    UiImage(button.GetTransform(), std::string(name) + "Icon", {{0.5f, 0.62f}, {96, 96}, {0, 0}}, kWhite,
            icon)
        .raycastTarget = false;
    UiLabel(button.GetTransform(), std::string(name) + "State", {{0.5f, 0.18f}, {150, 50}, {0, 0}}, state, 36,
            kWhite);
    return button;
}

}  // namespace

// The wiring's managers are written to and also captured by reference in click handlers, so they
// must outlive the UI built here. Under the canvas the order is screens, leaderboard, HUD, rating
// prompt, from back to front.
ScreenRefs BuildScreens(engine::Scene& scene, ScreenWiring& wiring) {
    ScreenRefs refs;
    engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    refs.canvas = &canvasObject;
    engine::Transform& canvas = canvasObject.GetTransform();

    // The screens machine; its objects are created inactive and wired before they first wake.
    engine::SceneObject& screensObject = UiPanel(canvas, "Screens", false);
    auto& main = screensObject.AddComponent<game::MainStateMachine>();
    engine::SceneObject& gameplayObject = UiPanel(screensObject.GetTransform(), "GameplayScreen", false);
    auto& gameplay = gameplayObject.AddComponent<game::GameplayState>();
    // Created active, unlike its neighbours, but its parent is inactive, so it still does not wake
    // until the screens object does.
    engine::SceneObject& menuObject = UiPanel(screensObject.GetTransform(), "MenuScreens");
    auto& menu = menuObject.AddComponent<game::MenuStateMachine>();
    main.GameplayState = &gameplay;
    main.MenuStateMachine = &menu;

    // Start screen: the whole screen is the tap-to-start button.
    engine::SceneObject& startObject = UiPanel(menuObject.GetTransform(), "StartScreen", false);
    auto& start = startObject.AddComponent<game::StartUI>();
    // Made before the other start-screen buttons on purpose: it covers the whole screen, and as a
    // later sibling it would take their taps.
    engine::Button& tap = UiButton(startObject.GetTransform(), "TapToStartButton",
                                   {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, "", glm::vec4(0.0f));
    tap.Object().GetComponent<engine::RectTransform>()->Stretch();
    start.TapToStartButton = &tap;
    // In the sky: the couple stands in the lower third and the road ahead stays clear.
    UiLabel(startObject.GetTransform(), "TapToStartText", {{0.5f, 0.76f}, {900, 140}, {0, 0}}, "TAP TO START",
            96, kWhite);
    UiLabel(startObject.GetTransform(), "SwipeHint", {{0.5f, 0.715f}, {900, 90}, {0, 0}},
            "swipe to steer the couple", 52, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    BuildUpgradeButtons(startObject.GetTransform(), wiring.upgrades);
    engine::Button& moneyShop = UiButton(startObject.GetTransform(), "MoneyShopButton",
                                         {{0.0f, 0.5f}, {250, 140}, {150, 60}}, "PEOPLE", kTeal);
    engine::Button& shop = UiButton(startObject.GetTransform(), "ShopButton",
                                    {{1.0f, 0.5f}, {250, 140}, {-150, 60}}, "SHOP", kPink);
    engine::Button& hapticOn =
        HapticButton(startObject.GetTransform(), "HapticOnButton", "vibrate", "ON", kTeal);
    engine::Button& hapticOff =
        HapticButton(startObject.GetTransform(), "HapticOffButton", "vibrate_off", "OFF", kShade);
    // Each button shows the current state and switches to the opposite one, so the ON button turns
    // vibration off. Release leaves the handler attached for good, with no subscription object to
    // keep.
    hapticOn.onClick.Add([&v = wiring.vibrations] { v.CloseHaptic(); }).Release();
    hapticOff.onClick.Add([&v = wiring.vibrations] { v.OpenHaptic(); }).Release();
    wiring.vibrations.EnabledButton = &hapticOn.Object();
    wiring.vibrations.DisabledButton = &hapticOff.Object();

    menu.StartUI = &startObject;
    // Also puts the leaderboard on the canvas, which is why the canvas is passed along. It has to
    // run before the box button is handed to menu.EndUI further down.
    menu.EndUI = &BuildEndScreen(menuObject.GetTransform(), canvas, wiring.leaderboardNames);

    // Gameplay screen: the three minigame overlays, their texts and the countdown widgets.
    engine::Transform& play = gameplayObject.GetTransform();
    gameplay.minigameInputUis.push_back(Overlay(play, "TapTapOverlay", game::MinigameType::taptap,
                                                "TAP FAST!", "TAP TAP!", gameplay.taptapCanvas));
    gameplay.minigameInputUis.push_back(Overlay(play, "TapHoldOverlay", game::MinigameType::taphold, "HOLD!",
                                                "HOLD AND RELEASE!", gameplay.tapHoldCanvas));
    // The scan overlay has a single fixed hint and no entry in minigameInputUis, unlike the other
    // two.
    gameplay.scanCanvas = &UiPanel(play, "ScanOverlay", false);
    UiLabel(gameplay.scanCanvas->GetTransform(), "ScanHintText", {kMinigameHint, {900, 140}, {0, 0}},
            "SWIPE TO SCAN!", 80, kWhite);
    // Sits on the overlay created above, so it appears and disappears with it.
    gameplay.minigameTapTapText = &UiLabel(gameplay.taptapCanvas->GetTransform(), "TapTapText",
                                           {{0.5f, 0.6f}, {900, 160}, {0, 0}}, "TAP TAP!", 110, kGold);
    gameplay.minigamenewTapTapTexts = PopTexts(gameplay.taptapCanvas->GetTransform(), "TapTapPopText",
                                               {"TAP!", "FASTER!", "TAP TAP!", "GO GO!"});
    gameplay.minigamenewTapHoldTexts =
        PopTexts(gameplay.tapHoldCanvas->GetTransform(), "TapHoldPopText", {"HOLD!", "AND RELEASE!"});
    // The index matters: the horizontal bar is timer 0 and the radial ring is timer 1. Both start
    // hidden.
    wiring.game.timers[0] =
        MakeTimer(play, "MinigameTimerBar", {0.5f, 0.82f}, {700, 70}, engine::Image::FillMethod::Horizontal);
    wiring.game.timers[1] =
        MakeTimer(play, "MinigameTimerRing", {0.5f, 0.8f}, {220, 220}, engine::Image::FillMethod::Radial360);
    wiring.game.minigameTimerBaseColor = kTeal;
    // Key positions run from 0 to 1. The first key equals the base colour set above, so the
    // gradient begins without a jump in colour.
    wiring.game.miniGameTimeGradientColor.keys = {{0.0f, kTeal}, {0.6f, kGold}, {1.0f, kPink}};

    auto& feedback = gameplayObject.AddComponent<game::FeedbackTexts>();
    feedback.feedbackTexts = wiring.feedbackWords;
    feedback.fbText = &UiLabel(play, "FeedbackText", {{0.5f, 0.5f}, {900, 180}, {0, 0}}, "", 120, kGold);
    // Hidden by alpha and not by deactivation, so the label's object stays active while nothing is
    // visible.
    feedback.fbText->SetAlpha(0.0f);

    // HUD over every screen: the level number, the restart button, the tutorial hands.
    engine::SceneObject& hud = UiPanel(canvas, "Hud");
    refs.hud = &hud;
    UiLabel(hud.GetTransform(), "LevelCaption", {{0.5f, 1.0f}, {500, 60}, {0, -85}}, "LEVEL", 44,
            glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    refs.levelText =
        &UiLabel(hud.GetTransform(), "LevelText", {{0.5f, 1.0f}, {500, 110}, {0, -150}}, "1", 96, kWhite);
    engine::Button& restart = UiButton(hud.GetTransform(), "RestartButton",
                                       {{0.0f, 1.0f}, {150, 150}, {110, -140}}, "", kShade, 64);
    engine::Image& restartIcon =
        UiImage(restart.GetTransform(), "RestartIcon", {{0.5f, 0.5f}, {100, 100}, {0, 0}}, kWhite, "restart");
    restartIcon.raycastTarget = false;
    // Hidden until the game manager, which gets this object at the end of the function, or other
    // code turns it on.
    restart.Object().SetActive(false);
    restart.onClick.Add([&levels = wiring.levels] { levels.Restart(); }).Release();
    // The prize box's button: over the game, before the end screen opens.
    engine::Button& openBox = UiButton(hud.GetTransform(), "OpenBoxButton",
                                       {{0.5f, 0.22f}, {560, 180}, {0, 0}}, "OPEN BOX", kPink, 72);
    openBox.Object().SetActive(false);
    // Belongs to the end UI but lives on the HUD: as a child of the end screen it could not be
    // visible while that screen is inactive.
    menu.EndUI->openBoxButton = &openBox;
    for (const char* name : {"HandHold", "HandSwipe", "HandRotate", "HandSwipeDown", "HandInfinity"}) {
        auto& hand = UiImage(hud.GetTransform(), name, {{0.5f, 0.3f}, {200, 200}, {0, 0}}, kWhite, "hand");
        // The hands lie over the play area; without this they would catch the very touches they
        // ask for.
        hand.raycastTarget = false;
        hand.Object().SetActive(false);
        // Added in the order of the names above, so index 0 is HandHold and index 4 is
        // HandInfinity. Reordering the names changes what an index into anims shows.
        wiring.tutorial.anims.push_back(&hand.Object());
    }

    // Created after the HUD so it covers it, and inactive; the caller gets the panel through refs
    // to open it.
    auto& rateUs = UiPanel(canvas, "RateUsPanel", false).AddComponent<game::RateUsPanel>();
    refs.rateUsPanel = &rateUs.Object();
    rateUs.storePage = wiring.storePage;
    rateUs.button =
        &UiButton(rateUs.GetTransform(), "RateUsSubmit", {{0.5f, 0.4f}, {400, 150}, {0, 0}}, "RATE", kPink);
    rateUs.button->onClick.Add([&rateUs] { rateUs.ButtonClick(); }).Release();
    // A prompt the player can always put off.
    UiButton(rateUs.GetTransform(), "RateUsLaterButton", {{0.5f, 0.3f}, {400, 120}, {0, 0}}, "NOT NOW",
             kShade, 52)
        .onClick.Add([&rateUs] { rateUs.Object().SetActive(false); })
        .Release();
    for (int i = 0; i < 5; ++i) {
        // Spreads five stars evenly around the middle: i = 0 gives -340, i = 2 gives 0 and i = 4
        // gives 340. With stars 150 wide, that leaves 20 between them.
        const float x = static_cast<float>(i - 2) * 170.0f;
        auto& star = UiButton(rateUs.GetTransform(), "RateUsStar" + std::to_string(i + 1),
                              {{0.5f, 0.55f}, {150, 150}, {x, 0}}, "", kShade);
        // The index is captured by value, since the loop variable is gone by the time of the
        // click. FillStar counts from 1, so the leftmost star passes 1 and the rightmost 5.
        star.onClick.Add([&rateUs, i] { rateUs.FillStar(i + 1); }).Release();
        rateUs.buttons.push_back(&star.Object());
        auto& filled = UiImage(star.GetTransform(), "RateUsStarFill" + std::to_string(i + 1),
                               {{0.5f, 0.5f}, {120, 120}, {0, 0}}, kGold, "star");
        // The gold picture covers most of its button, so it must let taps through or a filled star
        // could not be tapped again.
        filled.raycastTarget = false;
        // Pushed in the same pass as the button, so buttons[i] and stars[i] always belong to the
        // same star.
        rateUs.stars.push_back(&filled.Object());
    }

    // The game manager receives the main machine, and through it the way to the screens object,
    // which is not part of refs. Both shop buttons have no click handler here; only their objects
    // are handed over.
    wiring.game.MainStateMachine = &main;
    wiring.game.restartButton = &restart.Object();
    wiring.game.moneyShopbutton = &moneyShop.Object();
    wiring.game.shopButton = &shop.Object();
    return refs;
}

}  // namespace content
