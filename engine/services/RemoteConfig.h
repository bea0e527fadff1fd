#pragma once

#include "engine/core/Result.h"
#include "engine/services/RemoteKeyDeclaration.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The publisher's remote configuration: values by key, each read with the
// caller's default when the key is absent or of another type.
class RemoteConfig {
  public:
    std::string GetString(const std::string& key, const std::string& fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool Has(const std::string& key) const { return m_values.contains(key); }
    const std::map<std::string, nlohmann::json>& Values() const { return m_values; }

    // Replaces one value (the script's `remote` line, the debug overlay).
    void Set(const std::string& key, nlohmann::json value);

    // The keys the game knows. From now on, and for the values already held, a value of the
    // wrong type or outside its range is dropped with one line naming key, value and default.
    void Declare(const std::vector<RemoteKeyDeclaration>& keys);

    // Every value becomes a member of `values`; anything but a JSON object keeps the values in force.
    Result<void> Replace(const nlohmann::json& values);
    // Replace by the JSON object the file holds.
    Result<void> LoadFile(const std::filesystem::path& file);

    const std::string& UserTag() const { return m_userTag; }

  private:
    // Stores the value unless a declared key refuses it.
    void Admit(const std::string& key, nlohmann::json value);

    std::map<std::string, nlohmann::json> m_values;
    std::map<std::string, RemoteKeyDeclaration, std::less<>> m_declared;
    std::string m_userTag = "desktop";
};

}  // namespace engine
