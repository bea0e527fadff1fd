/*
 * Holds back analytics events and crash log lines until the service's dependency check has
 * succeeded. The check's callback merely stores its result; Update picks it up and calls
 * CompleteStart once, which marks the service ready and empties both queues. Ad impressions pass
 * through the same gate as events. The mutex in Shared guards the flag, the result and the queues.
 */
#include "game/analytics/ServiceAnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"

namespace game {

ServiceAnalyticsController* ServiceAnalyticsController::Instance = nullptr;

void ServiceAnalyticsController::Shared::LogLocked(const Event& event) {
    if (_initialized) {
        service.LogEvent(event.first, event.second);
    } else {
        _analyticsLogsBeforeInitialize.push_back(event);
    }
}

void ServiceAnalyticsController::Shared::ImpressionPair(const engine::AdImpression& impression) {
    // Built before the lock is taken, to keep the locked part short. An impression without revenue
    // is sent with the value 0.0.
    const std::vector<engine::AnalyticsParameter> parameters = {
        {"ad_platform", adPlatform},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitName},
        {"ad_format", impression.adFormat},
        {"value", impression.revenue.value_or(0.0)},
        {"currency", impression.currency},
        {"precision", impression.precision},
    };
    // Both halves under one lock, so pairs from different threads never interleave.
    std::lock_guard lock(mutex);
    LogLocked({"ad_impression", parameters});
    LogLocked({"custom_ad_impression", parameters});
}

void ServiceAnalyticsController::OnCreate() {
    // A second controller removes its own object and returns with m_shared still null, which is
    // one reason the other methods check that pointer.
    if (Instance && Instance != this) {
        GetScene().Destroy(Object());
        return;
    }
    Instance = this;
    engine::Services& services = GetScene().GetServices();
    m_shared = std::make_shared<Shared>(services.Analytics());
    // Must be set before the handlers below are registered, because ImpressionPair reads it
    // without the lock.
    m_shared->adPlatform = adPlatform;
    // The callbacks hold a weak pointer, so they do not keep Shared alive and do nothing once the
    // component has released it.
    std::weak_ptr<Shared> weak = m_shared;
    services.Analytics().CheckAndFixDependenciesAsync([weak](engine::DependencyStatus status) {
        if (auto shared = weak.lock()) {
            std::lock_guard lock(shared->mutex);
            shared->checkResult = status;
        }
    });
    services.Ads().AddImpressionHandler([weak](const std::string&, const engine::AdImpression& impression) {
        if (auto shared = weak.lock()) shared->ImpressionPair(impression);
    });
}

void ServiceAnalyticsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ServiceAnalyticsController::Update() {
    if (!m_shared) return;
    std::optional<engine::DependencyStatus> status;
    {
        // The result is copied out and the lock released before CompleteStart, which takes the
        // same mutex; std::mutex is not recursive, so still holding it there would deadlock.
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->checkHandled || !m_shared->checkResult) return;
        // Marks the result as used, so later frames return early and the start is completed once.
        m_shared->checkHandled = true;
        status = m_shared->checkResult;
    }
    CompleteStart(*status);
}

void ServiceAnalyticsController::CompleteStart(engine::DependencyStatus status) {
    engine::Services& services = GetScene().GetServices();
    services.Analytics().SetCollectionEnabled(true);
    // With any other status the ready flag stays false and what is logged stays in the queues;
    // checkHandled is already set, so Update does not come back here.
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error("Analytics dependencies unavailable: {}", engine::ToString(status));
        return;
    }
    // One lock covers both the flag and the flush, so an event logged from another thread
    // meanwhile waits and follows the queued ones instead of overtaking them.
    std::lock_guard lock(m_shared->mutex);
    m_shared->_initialized = true;
    // The user id and tag are set before the queues are emptied, so they are in place when the
    // held-back events go out.
    services.Analytics().SetUserId(services.Publisher().UserId());
    services.Analytics().SetCustomKey("user_tag", services.Remote().UserTag());
    for (const Event& event : m_shared->_analyticsLogsBeforeInitialize) {
        services.Analytics().LogEvent(event.first, event.second);
    }
    m_shared->_analyticsLogsBeforeInitialize.clear();
    for (const std::string& line : m_shared->_logsBeforeInitialize) services.Analytics().CrashLog(line);
    m_shared->_logsBeforeInitialize.clear();
}

bool ServiceAnalyticsController::Initialized() const {
    if (!m_shared) return false;
    std::lock_guard lock(m_shared->mutex);
    return m_shared->_initialized;
}

void ServiceAnalyticsController::AnalyticsLog(const std::string& name,
                                              const std::vector<engine::AnalyticsParameter>& parameters) {
    // With no live controller the call is dropped, not queued.
    if (Instance) Instance->SendAnalyticsLog(name, parameters);
}

void ServiceAnalyticsController::CrashReportLog(const std::string& log) {
    if (Instance) Instance->SendLog(log);
}

void ServiceAnalyticsController::SendAnalyticsLog(const std::string& name,
                                                  const std::vector<engine::AnalyticsParameter>& parameters) {
    if (!m_shared) return;
    std::lock_guard lock(m_shared->mutex);
    m_shared->LogLocked({name, parameters});
}

void ServiceAnalyticsController::SendLog(const std::string& log) {
    if (!m_shared) return;
    std::lock_guard lock(m_shared->mutex);
    // Same gate as LogLocked, with a queue of its own for crash lines.
    if (m_shared->_initialized) {
        m_shared->service.CrashLog(log);
    } else {
        m_shared->_logsBeforeInitialize.push_back(log);
    }
}

void ServiceAnalyticsController::SendServiceCompletedEvent(int level) {
    static constexpr int kMilestones[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int milestone : kMilestones) {
        // Only exact matches are sent: 15 logs "level_complete_15", while 25 logs nothing.
        if (level == milestone) SendAnalyticsLog("level_complete_" + std::to_string(level), {});
    }
}

void ServiceAnalyticsController::OnImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                          const engine::AdImpression& impression) {
    // Takes the same route as the handler registered in OnCreate, so passing an impression that
    // handler has also received would log its pair again.
    if (m_shared) m_shared->ImpressionPair(impression);
}

}  // namespace game
