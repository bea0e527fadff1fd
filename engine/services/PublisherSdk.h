#pragma once

#include "engine/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// A parameter set of the publisher's analytics: named ints and named strings.
struct EventParams {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;

    EventParams& Int(std::string name, int value) {
        ints[std::move(name)] = value;
        return *this;
    }
    EventParams& String(std::string name, std::string value) {
        strings[std::move(name)] = std::move(value);
        return *this;
    }
    nlohmann::json ToJson() const;
};

// The publisher's SDK: level progress, custom events, transactions, and its remote configuration.
// A phone build puts the publisher's own SDK behind this.
class PublisherSdk {
  public:
    virtual ~PublisherSdk() = default;

    virtual void LevelStarted(int level, const EventParams& params = {}) = 0;
    virtual void LevelCompleted(int level, const EventParams& params = {}) = 0;
    virtual void LevelFailed(int level, const EventParams& params = {}) = 0;
    virtual void CustomEvent(const std::string& name, int level, const EventParams& params = {}) = 0;
    virtual void Transaction(const std::string& type, int level, std::int64_t amount,
                             std::int64_t finalAmount, const std::string& source) = 0;

    // The values in force; the script's `remote` line and the debug overlay change them too.
    virtual RemoteConfig& Remote() = 0;
    virtual const RemoteConfig& Remote() const = 0;
    virtual const std::string& UserId() const = 0;
    // Once a frame, with the real time: a backend applies remote values that arrived since.
    virtual void Update(float /*realTime*/) {}
};

}  // namespace engine
