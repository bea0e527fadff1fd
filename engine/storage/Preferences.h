#pragma once

#include "engine/storage/PreferenceValue.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore;

// The game's persistent key-value store. Reads come from memory; writes change memory at once and reach the
// file at the next Flush, all in one transaction (the engine flushes at the end of every frame and at
// shutdown). A store that cannot be used never stops the game: a damaged file is set aside and the game
// starts from defaults; an unreachable one leaves the game running in memory. Either way one error line is
// logged. Used from the main thread only.
class Preferences {
  public:
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    // Memory only, as tests of other systems want.
    Preferences();
    // Opens the store in dataDir; see Open.
    explicit Preferences(const std::filesystem::path& dataDir);
    // Flushes.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Flushes any current store, then loads kFileName in dataDir (the folder is created if missing) in place
    // of every value held. Returns whether changes will be saved; when not, the session runs in memory.
    bool Open(const std::filesystem::path& dataDir);
    bool IsPersistent() const { return m_store != nullptr; }

    // A key of another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Replaces whatever the key held, of any type. A float NaN cannot be stored and reads back as missing.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every key with its value, in key order (the state dump lists them).
    const PreferenceMap& Values() const { return m_values; }

    bool HasPendingChanges() const { return m_deleteAllPending || !m_pendingKeys.empty(); }
    // Commits the pending changes in one transaction. When that fails they stay pending for the next Flush,
    // and only the first failure of a run of them is logged.
    void Flush();

  private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key);
    void OpenStore(const std::filesystem::path& file);
    void ReplaceUnusableStore(const std::filesystem::path& file, const std::string& reason);

    PreferenceMap m_values;
    std::unique_ptr<PreferenceStore> m_store;
    std::filesystem::path m_file;
    std::set<std::string, std::less<>> m_pendingKeys;
    bool m_deleteAllPending = false;
    bool m_flushFailing = false;
    std::vector<PreferenceChange> m_changes;  // reused by every Flush
};

}  // namespace engine
