/*
 * Opens and closes the minigames' input overlays and drives the texts animated on them. A remote
 * value picks one of two styles: the new one runs an endless sequence over a list of texts, the
 * other shows a hint and, for tap-tap, may pulse a single text. Closing stops the animation first
 * and then puts the texts back to a rest state, so the next opening starts from a known pose. The
 * remote values are read again at every call, so an open and its close match only while those
 * values stay the same.
 */
#include "game/screens/GameplayState.h"

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/RemoteValues.h"
#include "game/flow/LevelManager.h"

namespace game {
namespace {

// Hides a text and gives it back its rest scale and rotation. A null position leaves the text
// where it is. Alpha is not touched here, because PopText sets it to 1 when the text is next
// shown.
void ResetText(engine::Text& text, const glm::vec2* anchoredPosition) {
    text.Object().SetActive(false);
    if (anchoredPosition) {
        if (auto* rect = text.Object().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(*anchoredPosition);
    }
    text.GetTransform().SetLocalScale(glm::vec3(0.89f));
    // glm takes w first, so this is the identity rotation and removes the tilt PopText gave.
    text.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Shows a text with a random tilt of up to maxAngle either way and scales it to its target over
// 0.25 s. Alpha must go back to 1 here, since the fade of the previous round left it at 0.
void PopText(engine::Text& text, float maxAngle, glm::vec2 position, float scale, engine::Random& random) {
    text.Object().SetActive(true);
    text.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, random.FloatInclusive(-maxAngle, maxAngle)});
    text.SetAlpha(1.0f);
    if (auto* rect = text.Object().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
    engine::Scale(text.GetTransform(), scale, 0.25f);
}

}  // namespace

GameplayState* GameplayState::Instance = nullptr;

void GameplayState::OnCreate() {
    Instance = this;
    // Taken before any pulse can run, so it holds the text's true size; OpenTapTap derives the
    // pulse from it and restores it on closing.
    if (minigameTapTapText) cachedMinigameTapTextScale = minigameTapTapText->GetTransform().LocalScale();
}

void GameplayState::OnDestroy() {
    // Leaves the pointer alone when another instance has registered itself since.
    if (Instance == this) Instance = nullptr;
}

void GameplayState::OnEnable() {
    if (AnalyticsManager::instance && LevelManager::Instance) {
        AnalyticsManager::instance->SendLevelStarted(LevelManager::Instance->GetCurrentLevelID());
    }
}

bool GameplayState::NewTextMode() const {
    return RemoteValues(*this).new_minigameinput_texts_active();
}

// Only the first entry of the given type is used. The current text mode decides which of its two
// hint objects is switched, and a missing hint is skipped.
void GameplayState::OpenCloseMinigameInputUI(MinigameType minigameType, bool open) {
    const bool newMode = NewTextMode();
    for (const MinigameInputUI& entry : minigameInputUis) {
        if (entry.mType != minigameType) continue;
        engine::SceneObject* hint = newMode ? entry.obj.newTapAnim : entry.obj.normalTapAnim;
        if (hint) hint->SetActive(open);
        return;
    }
}

void GameplayState::OpenTapTap(bool open) {
    if (taptapCanvas) taptapCanvas->SetActive(open);
    const bool pulse = RemoteValues(*this).minigame_normaltaptaptext_anim_active();
    if (NewTextMode()) {
        if (open) {
            OpenCloseMinigameInputUI(MinigameType::taptap, true);
            // Hidden first, so that the sequence brings the texts in one by one.
            for (engine::Text* text : minigamenewTapTapTexts) text->Object().SetActive(false);
            tapTextAnims = StartSequence(TapTapTextsAnim());
        } else {
            // Stopped before the reset; a sequence still running could show a text again after it
            // was hidden.
            tapTextAnims.Stop();
            // The centre of the area TapTapTextsAnim picks from: x from -50 to 50, y from 100 to
            // 300.
            const glm::vec2 home(0.0f, 200.0f);
            for (engine::Text* text : minigamenewTapTapTexts) ResetText(*text, &home);
            OpenCloseMinigameInputUI(MinigameType::taptap, false);
        }
        return;
    }
    if (open) {
        OpenCloseMinigameInputUI(MinigameType::taptap, true);
        if (pulse && minigameTapTapText) {
            // Swings between full size and a third of it, 0.15 s each way: a cached scale of 0.9
            // shrinks to 0.3 and grows back. It loops without end, so closing has to kill it by
            // its id.
            engine::Scale(minigameTapTapText->GetTransform(), cachedMinigameTapTextScale / 3.0f, 0.15f)
                .SetId("minTapScale")
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear);
        }
    } else {
        if (pulse && minigameTapTapText) {
            // Killed before the scale is restored, or the tween would overwrite the restored
            // value.
            GetScene().Tweens().Kill("minTapScale");
            minigameTapTapText->GetTransform().SetLocalScale(cachedMinigameTapTextScale);
        }
        OpenCloseMinigameInputUI(MinigameType::taptap, false);
    }
}

void GameplayState::OpenCloseTapAndHold(bool open) {
    if (tapHoldCanvas) tapHoldCanvas->SetActive(open);
    if (!NewTextMode()) {
        OpenCloseMinigameInputUI(MinigameType::taphold, open);
        return;
    }
    if (open) {
        OpenCloseMinigameInputUI(MinigameType::taphold, true);
        for (engine::Text* text : minigamenewTapHoldTexts) text->Object().SetActive(false);
        tapHoldTextAnims = StartSequence(TapHoldTextsAnim());
    } else {
        tapHoldTextAnims.Stop();
        // No position is passed: the sequence places the prompt anew on every pass and never moves
        // the follow-up.
        for (engine::Text* text : minigamenewTapHoldTexts) ResetText(*text, nullptr);
        OpenCloseMinigameInputUI(MinigameType::taphold, false);
    }
}

void GameplayState::OpenScanCanvas(bool open) {
    if (scanCanvas) scanCanvas->SetActive(open);
}

// Pops one text every 0.3 s in list order, until the handle is stopped or the list is empty. A
// text popped at 0 s starts to fade at 0.3 s and is gone at 1.1 s, so neighbours overlap on
// screen.
engine::Sequence GameplayState::TapTapTextsAnim() {
    engine::Random& random = GetScene().GetRandom();
    std::size_t i = 0;
    while (!minigamenewTapTapTexts.empty()) {
        // Checked at the top of each pass, so the index is also valid if the list became shorter
        // during the wait.
        if (i >= minigamenewTapTapTexts.size()) i = 0;
        engine::Text& text = *minigamenewTapTapTexts[i];
        const glm::vec2 position(random.FloatInclusive(-50.0f, 50.0f), random.FloatInclusive(100.0f, 300.0f));
        PopText(text, 20.0f, position, 1.1f, random);
        co_await engine::WaitSeconds(0.3f);
        engine::TweenAlpha(text, 0.0f, 0.8f);
        engine::Scale(text.GetTransform(), 0.8f, 0.8f);
        ++i;
    }
}

// Alternates two texts in a cycle of 1.95 s: the prompt pops, 0.3 s later the follow-up grows in
// while the prompt fades, and after another 1.65 s the follow-up fades as the next prompt appears.
// With fewer than two texts it ends at once.
engine::Sequence GameplayState::TapHoldTextsAnim() {
    if (minigamenewTapHoldTexts.size() < 2) co_return;
    engine::Random& random = GetScene().GetRandom();
    engine::Text& prompt = *minigamenewTapHoldTexts[0];
    engine::Text& followUp = *minigamenewTapHoldTexts[1];
    for (;;) {
        PopText(prompt, 10.0f, {0.0f, random.FloatInclusive(150.0f, 160.0f)}, 1.0f, random);
        co_await engine::WaitSeconds(0.3f);
        // The follow-up's shrink from the previous pass lasts 0.5 s and is only 0.3 s old here;
        // left running, it would work against the growth started below.
        GetScene().Tweens().Kill("thanim");
        followUp.SetAlpha(1.0f);
        followUp.Object().SetActive(true);
        engine::Scale(followUp.GetTransform(), 1.0f, 0.25f).SetId("thanim");
        engine::TweenAlpha(prompt, 0.0f, 0.5f);
        engine::Scale(prompt.GetTransform(), 0.5f, 0.5f);
        co_await engine::WaitSeconds(1.65f);
        engine::TweenAlpha(followUp, 0.0f, 0.25f).SetId("thanim");
        engine::Scale(followUp.GetTransform(), 0.5f, 0.5f).SetId("thanim");
    }
}

}  // namespace game
