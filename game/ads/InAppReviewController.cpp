/*
 * Requests the review flow early and later shows either the store's dialog or the game's panel.
 * OnCreate reads the switch once and starts RequestReview, which keeps a successful request in
 * _playReviewInfo. On the native path ShowRateUs launches only if that pointer is set.
 */
#include "game/ads/InAppReviewController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/core/RemoteValues.h"

namespace game {

InAppReviewController* InAppReviewController::Instance = nullptr;

void InAppReviewController::OnCreate() {
    Instance = this;
    _isShowRateUsAndroid = GetShowRateUsAndroid();
    StartSequence(RequestReview());
}

void InAppReviewController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool InAppReviewController::GetShowRateUsAndroid() const {
    return RemoteValues(*this).show_native_android_rate_us();
}

engine::Sequence InAppReviewController::RequestReview() {
    auto request = GetScene().GetServices().Review().RequestReviewFlow();
    auto done = engine::WaitUntil([request] { return request->done; });  // a local: g++ 12 needs it
    co_await done;
    // On an error _playReviewInfo stays null, so a native ShowRateUs later does nothing.
    if (!request->error.empty()) {
        engine::Log::Info("InAppReviewTask: {}", request->error);
        co_return;
    }
    _playReviewInfo = request;
    co_await engine::NextFrame();
}

void InAppReviewController::ShowRateUs() {
    if (!_isShowRateUsAndroid) {
        if (RateUsPanel) RateUsPanel->SetActive(true);
        return;
    }
    if (_playReviewInfo) StartSequence(LaunchReview());
}

engine::Sequence InAppReviewController::LaunchReview() {
    auto launch = GetScene().GetServices().Review().LaunchReviewFlow();
    auto done = engine::WaitUntil([launch] { return launch->done; });
    co_await done;
    // Cleared even when the launch failed; no new request is made, so later native calls do
    // nothing.
    _playReviewInfo = nullptr;
    if (!launch->error.empty()) engine::Log::Info("InAppReview: {}", launch->error);
}

}  // namespace game
