/*
 * Runs the end-of-level screen, from the result to the return to the start menu. Initialize hooks
 * up the buttons and the result, which must arrive before OnEnable reads it. A fail shows its
 * panel at once; a win either opens the award pop-up or goes through InitializeOnEnable, which
 * sets up the reward widget, ends the level and advances the civil and character offers. The
 * buttons lead to Continue, some by way of the leaderboard. m_continued, m_levelEndPaid and
 * m_skipPending, cleared at each opening, keep leaving, paying and skipping from happening twice.
 */
#include "game/screens/EndUI.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/ads/DynamicRewardedController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RemoteValues.h"
#include "game/economy/CharacterOfferPopUp.h"
#include "game/economy/CivilRewardedPopUp.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/MoneyUI.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/leaderboard/LocalLeaderboard.h"
#include "game/levelend/AwardPopUp.h"
#include "game/levelend/Awards.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/screens/MainStateMachine.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr float kInterAfterContinueDelay = 0.1f;
constexpr float kProgressFillSeconds = 1.0f;

int LevelId() {
    return LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
}

int LevelNumber() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : 1;
}

}  // namespace

EndUI* EndUI::Instance = nullptr;
// ThiefCharacter::OpenBusted sets it; it picks the busted panel and skips the leaderboard until
// Continue clears it.
bool EndUI::isBusted = false;
int EndUI::dynamicLevelIntervalCounter = 0;

// The button subscriptions are emptied first, so a second call does not stack click handlers.
void EndUI::Initialize() {
    Instance = this;
    m_buttons.clear();
    for (engine::Button* button : ContinueButtons) {
        if (button) m_buttons.push_back(button->onClick.Add([this] { Continue_OnClick(); }));
    }
    if (GameManager::Instance)
        m_levelEnded = GameManager::Instance->OnLevelEnded.Add([this](GameResult r) { SetResult(r); });
    if (leaderboardContiuneButton)
        m_buttons.push_back(
            leaderboardContiuneButton->onClick.Add([this] { LeaderboardContinue_onClick(); }));
    // Closing the board from here continues too, or the player would be left on an empty screen.
    if (leaderboardCloseButton) {
        m_buttons.push_back(leaderboardCloseButton->onClick.Add([this] {
            if (IsActiveAndEnabled()) Continue();
        }));
    }
    if (skipLevelButton) m_buttons.push_back(skipLevelButton->onClick.Add([this] { SkipLevel_OnClick(); }));
}

// Starting from the full interval delays the first showing: with an interval of 2, two wins pass
// without the reward widget and the third shows it.
void EndUI::OnCreate() {
    dynamicLevelIntervalCounter = RemoteValues(*this).dynamic_reward_show_interval();
}

void EndUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    m_levelEnded.Reset();
    m_buttons.clear();
}

void EndUI::OnEnable() {
    // Gives this opening its own number, by which SkipLevel_OnClick tells a late ad result from a
    // current one.
    ++m_opening;
    m_multiplierShown = false;
    m_levelEndPaid = false;
    m_continued = false;
    m_skipPending = false;
    GameManager::SetState(GameState::Endgame);
    if (mCurrentResult == GameResult::Fail) {
        SetContent(GameResult::Fail);
        if (skipLevelButton) skipLevelButton->Object().SetActive(RemoteValues(*this).skip_level_active());
        // An earlier win may have left the continue buttons hidden behind the reward widget, or a
        // pending ad may have left them locked, so both are restored.
        ShowContinueButtons(true);
        SetButtonsLocked(false);
        ProcessLevelEnd();
        return;
    }
    if (AnalyticsManager::instance) AnalyticsManager::instance->SendLevelCompleted();
    const bool allTaken = Awards::instance && Awards::instance->IsAllAwardsTaken();
    // With a new award to show, the panels are hidden and none of the win steps run here; they
    // wait for InitializeOnEnable.
    if (!GameManager::awardTaken || allTaken || !AwardPopUp::instance) {
        InitializeOnEnable();
        return;
    }
    for (engine::SceneObject* content : Contents) {
        if (content) content->SetActive(false);
    }
    AwardPopUp::instance->Open();
}

// The static callback holds a bare pointer to this screen, so it is dropped when the screen goes
// away.
void EndUI::OnDisable() {
    DynamicRewardedController::onNoThanksClicked = nullptr;
}

void EndUI::InitializeOnEnable() {
    SetContent(mCurrentResult);
    SetButtonsLocked(false);
    SetDynamicRewarded();
    ProcessLevelEnd();
    ProcessCivilProgress();
    ProcessCharacterProgress();
}

// The result's numeric value is the index, so Contents needs a slot per GameResult in the enum's
// order; a slot may be null.
void EndUI::SetContent(GameResult result) {
    for (engine::SceneObject* content : Contents) {
        if (content) content->SetActive(false);
    }
    if (engine::SceneObject* shown = Contents[static_cast<std::size_t>(result)]) shown->SetActive(true);
}

void EndUI::SetContentShown(bool shown) {
    if (engine::SceneObject* content = Contents[static_cast<std::size_t>(mCurrentResult)])
        content->SetActive(shown);
}

void EndUI::ShowContinueButtons(bool shown) {
    for (engine::Button* button : ContinueButtons) {
        if (button) button->Object().SetActive(shown);
    }
}

void EndUI::SetButtonsLocked(bool locked) {
    for (engine::Button* button : ContinueButtons) {
        if (button) button->SetInteractable(!locked);
    }
    if (skipLevelButton) skipLevelButton->SetInteractable(!locked);
}

void EndUI::ProcessLevelEnd() {
    if (mCurrentResult == GameResult::Win) {
        if (LevelManager::Instance) LevelManager::Instance->EndGame();
        return;
    }
    if (busted) busted->SetActive(isBusted);
    LevelFailed();
}

void EndUI::LevelFailed() {
    engine::EventParams params;
    params.Int("LevelID", LevelId());
    GetScene().GetServices().Publisher().LevelFailed(LevelNumber(), params);
}

// Hides the continue buttons first and brings them back only while the widget still waits its
// turn, so one or the other is on screen. The counter drops by one per waiting call and is
// refilled when the widget shows. With the remote switch off, the buttons are left as they were.
void EndUI::SetDynamicRewarded() {
    if (!dynamicRewardedController) return;
    engine::SceneObject& widget = dynamicRewardedController->Object();
    const RemoteValues remote(*this);
    if (!remote.dynamic_rewarded_active()) {
        widget.SetActive(false);
        return;
    }
    ShowContinueButtons(false);
    if (!DynamicRewardedController::onNoThanksClicked)
        DynamicRewardedController::onNoThanksClicked = [this] { OnNoThanksClicked(); };
    if (dynamicLevelIntervalCounter != 0) {
        dynamicLevelIntervalCounter = std::max(dynamicLevelIntervalCounter - 1, 0);
        widget.SetActive(false);
        ShowContinueButtons(true);
        return;
    }
    dynamicLevelIntervalCounter = std::max(remote.dynamic_reward_show_interval(), 0);
    m_multiplierShown = true;
    widget.SetActive(true);
}

// With start level 5, level 6 makes an offer due whatever the counter. Otherwise, with interval 3,
// stored counts of 0 and 1 are too low, and 2 gives 3 >= 3, so the third pass is due.
bool EndUI::CivilOfferDue(int levelNumber, int startLevel, int interval, int storedCounter) {
    // "At least": an interval lowered below the stored counter must not stop the offers for ever.
    return levelNumber == startLevel + 1 || storedCounter + 1 >= interval;
}

void EndUI::ProcessCivilProgress() {
    const RemoteValues remote(*this);
    if (!remote.money_shop_active() || !remote.civil_offer_popup_active()) return;
    engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const int counter = MoneyShopManager::CivilOfferLevelInterval(prefs);
    if (!CivilOfferDue(LevelNumber(), remote.civil_offer_show_startlevel(),
                       remote.civil_offer_show_level_interval(), counter)) {
        MoneyShopManager::SetCivilOfferLevelInterval(prefs, counter + 1);
        return;
    }
    MoneyShopManager* shop = MoneyShopManager::instance;
    const int id = shop ? shop->GetNotOpenedLastCivilId() : -1;
    const ShopCivilItemDataDetail* civil = id == -1 ? nullptr : shop->GetCivilItemData(id);
    // Leaving here keeps the counter as it is, so an offer due by the interval is tried again at
    // the next win.
    if (!civil || !civilPopUp) return;
    MoneyShopManager::SetCivilOfferLevelInterval(prefs, 0);
    MoneyShopManager::SetCivilOpened(prefs, id);
    if (civilPopUp->basePanel) civilPopUp->basePanel->SetActive(true);
    civilPopUp->Open(*civil);
}

// Puts the sign first and keeps up to 15 significant digits: 25 gives %25 and 100.0 / 3 gives
// %33.3333333333333.
std::string EndUI::ProgressText(double percent) {
    return fmt::format("%{:.15g}", percent);
}

// Fills the bar from the old progress to the new and then, if the character has reached its level,
// opens the offer for it. With nothing in progress the panel is hidden.
void EndUI::ProcessCharacterProgress() {
    ShopCharacterProggression* progression = ShopCharacterProggression::instance;
    const int id = progression ? progression->GetCurrentProggressingItemId() : -1;
    if (id == -1 || !characterProgressPanel || !characterImage) {
        if (characterProgressPanel) characterProgressPanel->SetActive(false);
        return;
    }
    characterProgressPanel->SetActive(true);
    ShopManager* shop = ShopManager::instance;
    if (const ShopCharacterItemDataDetail* set =
            shop && shop->charactersUI ? shop->charactersUI->GetCharacterItemData(id) : nullptr) {
        if (characterShioultteImage) {
            characterShioultteImage->sprite = set->bigPPDark;
            characterShioultteImage->SetNativeSize();
        }
        characterImage->sprite = set->bigPP;
        characterImage->SetNativeSize();
    }
    // At least 1, so the divisions below cannot be by zero. Progress 2 of 5 gives a fill of 0.4
    // and the text %40.
    const double interval = std::max(progression->Interval(), 1);
    const double before = progression->GetCharacterProgress(id) / interval;
    characterImage->SetFillAmount(static_cast<float>(before));
    if (characterProgressText) characterProgressText->text = ProgressText(100.0 * before);
    // The stored progress changes here, before the animation, so closing the screen early does not
    // lose it. The old value has to be read above this line.
    progression->SetCharacterProgress(id);
    const auto after = static_cast<float>(progression->GetCharacterProgress(id) / interval);
    engine::Image* image = characterImage;
    engine::Text* text = characterProgressText;
    engine::Handle<EndUI> self(this);
    engine::TweenValue<float>(
        GetScene().Tweens(), [image] { return image->FillAmount(); },
        [image, text](const float& fill) {
            image->SetFillAmount(fill);
            // Cut to whole percent while the bar runs: 0.756 shows as %75.
            if (text) text->text = fmt::format("%{}", static_cast<int>(100.0f * fill));
        },
        after, kProgressFillSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this, Token())
        .OnComplete([self, id] {
            ShopCharacterProggression* progression = ShopCharacterProggression::instance;
            ShopManager* shop = ShopManager::instance;
            if (!self || !progression || !progression->IsCharacterReachedToLevel(id) || !shop ||
                !shop->charactersUI || !CharacterOfferPopUp::instance)
                return;
            const ShopCharacterItemDataDetail* set = shop->charactersUI->GetCharacterItemData(id);
            if (!set) return;
            // The panel steps aside while the couple stands on the offer's stage.
            self->SetContentShown(false);
            // Subscribes before opening so the close cannot be missed, and drops the subscription
            // after one use.
            self->m_offerClosed = CharacterOfferPopUp::instance->onClosed.Add([self] {
                if (!self) return;
                self->SetContent(self->mCurrentResult);
                self->m_offerClosed.Reset();
            });
            CharacterOfferPopUp::instance->Open(*set);
        });
}

// Marks the total as settled, so the Continue that follows the board pays nothing more.
void EndUI::OnNoThanksClicked() {
    m_levelEndPaid = true;
    SetContentShown(false);
    OpenLeaderboard();
}

void EndUI::OpenLeaderboard() {
    if (LocalLeaderboard::instance) {
        LocalLeaderboard::instance->Open(MoneyUI::Money(GetScene()));
    } else {
        Continue();
    }
}

// Going to the leaderboard neither pays nor sets m_continued; both wait until one of the board's
// buttons calls Continue. A busted run goes straight on.
void EndUI::Continue_OnClick() {
    if (m_continued || m_skipPending) return;
    if (RemoteValues(*this).leaderboard_active() && !isBusted && LocalLeaderboard::instance) {
        SetContentShown(false);
        OpenLeaderboard();
        return;
    }
    Continue();
}

void EndUI::LeaderboardContinue_onClick() {
    if (LocalLeaderboard::instance) LocalLeaderboard::instance->Close();
    Continue();
}

// Pays a win's total at most once per opening: the flag is set before the wallet changes, and
// OnEnable clears it. A skipped fail pays nothing, as the result stays Fail.
void EndUI::PayLevelEndTotal() {
    if (mCurrentResult != GameResult::Win || m_levelEndPaid) return;
    m_levelEndPaid = true;
    const int amount = LevelEndLadder::totalMoneyOnLevelEnd;
    const int total = MoneyUI::AddToWallet(GetScene(), amount, false);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->SendTransactionEvent(LevelId(), MoneyUI::money, amount, total,
                                                         "level_end");
}

void EndUI::Continue() {
    if (m_continued) return;
    // Set before anything else, because several buttons and the ad result can lead here.
    m_continued = true;
    PayLevelEndTotal();
    isBusted = false;
    const bool landInShop = CharacterShopDue();
    if (GameManager* game = GameManager::Instance) {
        if (game->LevelEndConfetti) game->LevelEndConfetti->Stop(true);
        if (game->MainStateMachine) game->MainStateMachine->SetMenuState(MenuStates::StartUI);
    }
    // Over the start screen, so closing the shop goes back to it and its state.
    if (landInShop) {
        GetScene().GetServices().Publisher().CustomEvent("character_shop_landed_auto", LevelId());
        ShopManager::instance->Open();
    }
    if (LevelManager* levels = LevelManager::Instance) {
        // Runs on the level manager and captures nothing of this screen, which may be closed
        // before the delay is over.
        CoroutineHelper::Delayed(
            *levels,
            [levels] {
                const RemoteValues remote(*levels);
                if (remote.inter_active() && remote.inter_after_continue() && AdvertisementManager::Instance)
                    AdvertisementManager::Instance->ShowInter(ADType::AfterContinue);
            },
            kInterAfterContinueDelay);
    }
}

// True when every character has reached its level, at least one is not owned yet and the level
// number divides by five: level 10 qualifies, 11 does not.
bool EndUI::CharacterShopDue() const {
    const ShopCharacterProggression* progression = ShopCharacterProggression::instance;
    return progression && ShopManager::instance && progression->AllCharactersReachedToLevel() &&
           !progression->AllCharactersOwned() && LevelNumber() % 5 == 0;
}

// Locks the buttons while a rewarded ad is pending. Finished, skipped and failed ads all move on
// through Continue_OnClick; the last callback, when told there was no reward, only unlocks the
// buttons and stays.
void EndUI::SkipLevel_OnClick() {
    AdvertisementManager* ads = AdvertisementManager::Instance;
    if (m_continued || m_skipPending || !ads || ads->RewardedPending()) return;
    m_skipPending = true;
    SetButtonsLocked(true);
    engine::Handle<EndUI> self(this);
    const int opening = m_opening;
    // A result that comes after this opening of the screen closed belongs to no level.
    const auto live = [self, opening] {
        return self && self->IsActiveAndEnabled() && self->m_opening == opening;
    };
    const auto back = [self, live](bool finished) {
        if (!live()) return;
        // Cleared before the calls below, because Continue_OnClick returns at once while a skip is
        // pending.
        self->m_skipPending = false;
        self->SetButtonsLocked(false);
        if (finished) {
            self->OnSkipLevelRewardedFinished();
        } else {
            self->OnSkipLevelRewardedSkippedOrFailed();
        }
    };
    engine::RectTransform* rect =
        skipLevelButton ? skipLevelButton->Object().GetComponent<engine::RectTransform>() : nullptr;
    ads->ShowRewarded(
        "skiplevel_button_clicked", rect, [back] { back(true); }, [back] { back(false); },
        [back] { back(false); },
        [self, live](bool hasRewarded) {
            if (!hasRewarded && live()) {
                self->m_skipPending = false;
                self->SetButtonsLocked(false);
            }
        });
}

// EndGame is what a win calls too, so a finished ad ends the level the same way.
void EndUI::OnSkipLevelRewardedFinished() {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->SendButtonTapped(LevelId(), "rw_skip_level_button");
    if (LevelManager::Instance) LevelManager::Instance->EndGame();
    Continue_OnClick();
}

// Leaves the level without the EndGame call, then goes on as the continue button does.
void EndUI::OnSkipLevelRewardedSkippedOrFailed() {
    Continue_OnClick();
}

}  // namespace game
