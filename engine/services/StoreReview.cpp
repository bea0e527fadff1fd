/*
 * Answers each review call with an operation that is already done, so callers polling `done` never
 * wait; the error text alone tells success from failure.
 */
#include "engine/services/StoreReview.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<const ReviewOperation> Done(std::string error) {
    return std::make_shared<const ReviewOperation>(ReviewOperation{true, std::move(error)});
}

}  // namespace

std::shared_ptr<const ReviewOperation> DesktopStoreReview::RequestReviewFlow() {
    return Done({});
}

std::shared_ptr<const ReviewOperation> DesktopStoreReview::LaunchReviewFlow() {
    ++m_launches;
    Log::Info("Store review: the desktop has no review dialog");
    return Done({});
}

std::shared_ptr<const ReviewOperation> RecordingStoreReview::RequestReviewFlow() {
    ++m_requests;
    // The error is copied into the operation, so changing requestError later affects only later
    // requests; it stays set until changed.
    return Done(requestError);
}

std::shared_ptr<const ReviewOperation> RecordingStoreReview::LaunchReviewFlow() {
    ++m_launches;
    return Done(launchError);
}

}  // namespace engine
