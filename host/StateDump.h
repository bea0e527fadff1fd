#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Preferences;
class Scene;
}  // namespace engine

namespace host {

// The JSON snapshot of the game that scripts test and runs leave behind: one provider per top-level key,
// asked only when the key is wanted.
class StateDump {
  public:
    using Provider = std::function<nlohmann::json()>;

    // Replaces any provider the key had.
    void Add(std::string key, Provider provider);
    bool Has(const std::string& key) const { return m_providers.contains(key); }

    nlohmann::json Build() const;
    // Only the keys asked for that have a provider.
    nlohmann::json Build(const std::vector<std::string>& keys) const;
    // Logs an error and returns false when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

  private:
    std::map<std::string, Provider, std::less<>> m_providers;
};

// time, realTime (unscaled), frame, timeScale, the last 200 log lines, and process: the resident memory, the
// scene's objects, running tweens and sequences, and the error lines logged so far (what a long run watches).
void AddFrameKeys(StateDump& dump, engine::Scene& scene);

// prefs: every stored key with its value.
void AddPreferenceKeys(StateDump& dump, const engine::Preferences& prefs);

}  // namespace host
