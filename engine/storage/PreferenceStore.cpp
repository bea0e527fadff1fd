#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreCopy.h"

#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

// The value column has no declared type, so each value keeps the storage class it was written with:
// INTEGER for int, REAL for float, TEXT for string.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::string Describe(const SqliteError& error) {
    return fmt::format("{} (code {})", error.text, error.code);
}

// Damage and foreign files are set aside; anything else may pass (a lock, a full disk, permissions), and a
// store that is only out of reach must never be replaced.
PreferenceStore::OpenStatus Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed SQL only fails this way on a table of another shape
            return PreferenceStore::OpenStatus::Unusable;
        default:
            return PreferenceStore::OpenStatus::Unavailable;
    }
}

}  // namespace

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& file) {
    OpenResult result = OpenInPlace(file);
    std::error_code absent;
    if (result.status != OpenStatus::Unavailable || !result.values.empty() ||
        !std::filesystem::is_regular_file(file, absent))
        return result;
    // Out of reach for saving; what it holds is still read, from a copy where SQLite may write.
    const StoreCopy copy(file);
    if (!copy.Ok()) {
        result.error += "; nor can it be read: " + copy.Error();
        return result;
    }
    OpenResult read = OpenInPlace(copy.File());
    if (read.status == OpenStatus::Opened) result.values = std::move(read.values);
    return result;
}

PreferenceStore::OpenResult PreferenceStore::OpenInPlace(const std::filesystem::path& file) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    SqliteDatabase& db = store->m_db;
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    const bool brandNew = unknown ? !std::filesystem::exists(file, unknown) : size == 0;
    if (!db.Open(file)) return store->Failure();

    // Nothing is written before the file has proved to be a sound preference store, so a damaged one is set
    // aside exactly as it was found.
    std::vector<std::string> check;
    if (!db.QueryTexts("PRAGMA quick_check", check)) return store->Failure();
    if (check != std::vector<std::string>{"ok"}) {
        return {nullptr,
                OpenStatus::Unusable,
                fmt::format("integrity check failed: {}", check.empty() ? "no answer" : check.front()),
                {}};
    }
    if (db.IsReadOnly()) {
        // Nothing can be saved, but what was saved still serves the session.
        OpenResult result{nullptr, OpenStatus::Unavailable, "the file is read-only", {}};
        if (!store->Load(result.values)) result.values.clear();
        return result;
    }
    OpenResult result{nullptr, OpenStatus::Opened, {}, {}};
    std::vector<std::string> journal;
    // Making a new store need not wait for the disk: should it be cut short, the next start finds
    // it damaged and starts from defaults, as it would have anyway. Saving later waits as usual.
    if (brandNew && !db.Execute("PRAGMA synchronous=OFF")) return store->Failure();
    if (!db.Execute(kCreateTable) || !store->PrepareStatements() || !store->Load(result.values) ||
        !db.QueryTexts("PRAGMA journal_mode=WAL", journal) || !db.Execute("PRAGMA synchronous=NORMAL")) {
        return store->Failure();
    }
    if (journal != std::vector<std::string>{"wal"}) {
        Log::Warning("Preferences: '{}' cannot use a write-ahead log; saving each frame will be slower",
                     file.string());
    }
    result.store = std::move(store);
    return result;
}

PreferenceStore::OpenResult PreferenceStore::Failure() {
    const SqliteError error = m_db.LastError();
    return {nullptr, Classify(error.code), Describe(error), {}};
}

bool PreferenceStore::PrepareStatements() {
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
    };
    // Stop at the first failure so that LastError still describes it.
    for (const auto& [statement, sql] : statements) {
        *statement = m_db.Prepare(sql);
        if (!statement->IsValid()) return false;
    }
    return true;
}

bool PreferenceStore::Load(PreferenceMap& values) {
    SqliteStatement select = m_db.Prepare("SELECT key, value FROM prefs");
    if (!select.IsValid()) return false;
    int result = select.Step();
    for (; result == SQLITE_ROW; result = select.Step()) {
        std::string key(select.ColumnText(0));
        switch (select.ColumnType(1)) {
            case SQLITE_INTEGER: {
                const std::int64_t number = select.ColumnInt(1);
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                    Log::Warning("Preferences: ignoring stored key '{}': {} does not fit an int", key,
                                 number);
                } else {
                    values.insert_or_assign(std::move(key), static_cast<int>(number));
                }
                break;
            }
            case SQLITE_FLOAT:
                values.insert_or_assign(std::move(key), static_cast<float>(select.ColumnDouble(1)));
                break;
            case SQLITE_TEXT:
                values.insert_or_assign(std::move(key), std::string(select.ColumnText(1)));
                break;
            default:
                Log::Warning("Preferences: ignoring stored key '{}': its value is neither a number nor text",
                             key);
        }
    }
    return result == SQLITE_DONE;
}

bool PreferenceStore::Write(const PreferenceChange& change) {
    if (change.value == nullptr) {
        m_delete.BindText(1, change.key);
        return m_delete.Run();
    }
    m_upsert.BindText(1, change.key);
    std::visit(
        [this](const auto& value) {
            using Type = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Type, int>) {
                m_upsert.BindInt(2, value);
            } else if constexpr (std::is_same_v<Type, float>) {
                m_upsert.BindDouble(2, value);
            } else {
                m_upsert.BindText(2, value);
            }
        },
        *change.value);
    return m_upsert.Run();
}

bool PreferenceStore::Commit(bool deleteAll, std::span<const PreferenceChange> changes) {
    bool ok = m_begin.Run() && (!deleteAll || m_deleteAll.Run());
    for (auto change = changes.begin(); ok && change != changes.end(); ++change) ok = Write(*change);
    ok = ok && m_commit.Run();
    if (!ok) {
        m_lastError = Describe(m_db.LastError());
        if (m_db.InTransaction()) m_rollback.Run();
    }
    return ok;
}

}  // namespace engine
