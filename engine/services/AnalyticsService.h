#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter of the analytics service: a name with a string or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

// The analytics service and its crash-reporting companion. A phone build puts the analytics SDK
// behind this. Callable from any thread.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    // Calls `done` with the result from another thread, as the real service's start-up check does.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool CollectionEnabled() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    // Crash reporting.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashLog(const std::string& line) = 0;
    virtual std::string UserId() const = 0;
    virtual std::string CustomKey(const std::string& key) const = 0;
};

}  // namespace engine
