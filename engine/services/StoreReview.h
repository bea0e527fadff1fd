#pragma once

#include <memory>
#include <string>

namespace engine {

// One asynchronous call of the store's review service: done at some later frame, with the name of
// the service's error code, or an empty error on success.
struct ReviewOperation {
    bool done = false;
    std::string error;
};

// The store's in-app review: ask for the review flow early, launch it when the moment comes.
class StoreReview {
  public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow() = 0;
    int Launches() const { return m_launches; }

  protected:
    int m_launches = 0;
};

// The desktop has no store dialog: requests succeed at once and a launch is logged.
class DesktopStoreReview final : public StoreReview {
  public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow() override;
};

// For tests: the next request's and launch's outcomes are set beforehand.
class RecordingStoreReview final : public StoreReview {
  public:
    std::string requestError;  // empty: the request succeeds
    std::string launchError;
    int Requests() const { return m_requests; }

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow() override;

  private:
    int m_requests = 0;
};

}  // namespace engine
