#pragma once

#include "engine/core/Component.h"
#include "engine/time/Sequence.h"

#include <memory>

namespace engine {
class SceneObject;
struct ReviewOperation;
}  // namespace engine

namespace game {

// Asks for a rating once, on winning the fifth level: the store's own review dialog or the game's
// rate-us panel, by a remote switch. The review flow is requested at start so the dialog needs no wait.
class InAppReviewController : public engine::Component {
  public:
    static InAppReviewController* Instance;
    engine::SceneObject* RateUsPanel = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowRateUs();
    bool GetShowRateUsAndroid() const;
    bool HasReviewInfo() const { return _playReviewInfo != nullptr; }

  private:
    engine::Sequence RequestReview();
    engine::Sequence LaunchReview();

    std::shared_ptr<const engine::ReviewOperation> _playReviewInfo;
    bool _isShowRateUsAndroid = false;
};

}  // namespace game
