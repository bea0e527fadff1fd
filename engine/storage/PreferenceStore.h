#pragma once

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/SqliteDatabase.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// The preference table in one SQLite file: checked and read whole when opened, written in transactions.
class PreferenceStore {
  public:
    enum class OpenStatus {
        Opened,
        Unusable,     // damaged, or not a preference store: set it aside
        Unavailable,  // cannot be reached (permissions, a folder in the way, locked, I/O): leave it alone
    };

    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;  // null unless Opened
        OpenStatus status = OpenStatus::Unavailable;
        std::string error;
        PreferenceMap values;  // also when Unavailable, if the file could at least be read
    };

    // A store that cannot be opened for saving still hands over what it holds.
    static OpenResult Open(const std::filesystem::path& file);

    // All of it in one transaction, or nothing.
    bool Commit(bool deleteAll, std::span<const PreferenceChange> changes);
    // Why the last Commit failed.
    const std::string& LastError() const { return m_lastError; }

  private:
    PreferenceStore() = default;

    static OpenResult OpenInPlace(const std::filesystem::path& file);
    OpenResult Failure();
    bool PrepareStatements();
    bool Load(PreferenceMap& values);
    bool Write(const PreferenceChange& change);

    SqliteDatabase m_db;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
    std::string m_lastError;
};

}  // namespace engine
