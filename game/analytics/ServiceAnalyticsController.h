#pragma once

#include "engine/core/Component.h"
#include "engine/services/AnalyticsService.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct AdImpression;
}

namespace game {

// Brings up the analytics and crash-reporting services, queues what is logged
// before they are ready, and turns every ad impression into two revenue events.
// The start-up result and the impressions arrive on other threads; the ready
// flag and both queues sit behind one lock, in a state the callbacks share so
// that a late callback never reaches a destroyed component.
class ServiceAnalyticsController : public engine::Component {
  public:
    static ServiceAnalyticsController* Instance;
    // The mediation platform's name, sent as "ad_platform" (a setting).
    std::string adPlatform = "house";

    static void AnalyticsLog(const std::string& name,
                             const std::vector<engine::AnalyticsParameter>& parameters);
    static void CrashReportLog(const std::string& log);

    void SendAnalyticsLog(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters);
    void SendLog(const std::string& log);
    void SendServiceCompletedEvent(int level);
    void OnImpressionTrackedEvent(const std::string& adUnitId, const engine::AdImpression& impression);

    bool Initialized() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

  private:
    using Event = std::pair<std::string, std::vector<engine::AnalyticsParameter>>;
    struct Shared {
        explicit Shared(engine::AnalyticsService& s) : service(s) {}
        engine::AnalyticsService& service;
        std::string adPlatform;
        mutable std::mutex mutex;
        bool _initialized = false;
        std::optional<engine::DependencyStatus> checkResult;
        bool checkHandled = false;
        std::vector<std::string> _logsBeforeInitialize;
        std::vector<Event> _analyticsLogsBeforeInitialize;

        // Logs now when ready, else queues; the caller holds the lock.
        void LogLocked(const Event& event);
        void ImpressionPair(const engine::AdImpression& impression);
    };

    void CompleteStart(engine::DependencyStatus status);

    std::shared_ptr<Shared> m_shared;
};

}  // namespace game
