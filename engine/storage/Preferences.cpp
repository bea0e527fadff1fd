/*
 * Serves preferences from an in-memory map and mirrors changes to a store on disk. Reads consult
 * m_values alone; a write edits the map and queues its key in m_pendingKeys, and Flush later pairs
 * each queued key with its present value and hands the batch to the store's Commit. A null m_store
 * is the memory-only mode: values still change, but nothing is queued. Opening ends with the
 * loaded values, with a fresh store in place of an unusable one, or in that mode.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SetAsideFiles.h"

namespace engine {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& dataDir) {
    Open(dataDir);
}

Preferences::~Preferences() {
    // The last attempt to save: changes that fail to commit here go with the object.
    Flush();
}

bool Preferences::Open(const std::filesystem::path& dataDir) {
    // Flush reads the old store, values and queue, so it must run before they are dropped below.
    // Changes it cannot commit are discarded with them.
    Flush();
    m_store.reset();
    m_values.clear();
    m_pendingKeys.clear();
    m_deleteAllPending = false;
    m_flushFailing = false;
    m_file = dataDir / kFileName;

    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error(
            "Preferences: cannot create the data folder '{}' ({}); preferences are kept in memory for this "
            "session",
            dataDir.string(), error.message());
        return false;
    }
    OpenStore(m_file);
    return IsPersistent();
}

// m_store is still null on entry, and only the Opened case or a successful replacement sets it.
// Open's return value rests on that.
void Preferences::OpenStore(const std::filesystem::path& file) {
    PreferenceStore::OpenResult opened = PreferenceStore::Open(file);
    switch (opened.status) {
        case PreferenceStore::OpenStatus::Opened:
            m_store = std::move(opened.store);
            m_values = std::move(opened.values);
            break;
        case PreferenceStore::OpenStatus::Unusable:
            ReplaceUnusableStore(file, opened.error);
            break;
        case PreferenceStore::OpenStatus::Unavailable:
            // Whatever values came back can still be read, though without a store later writes are
            // not saved.
            m_values = std::move(opened.values);
            Log::Error(
                "Preferences: cannot open '{}' for saving ({}); preferences are kept in memory for this "
                "session",
                file.string(), opened.error);
            break;
    }
}

// Runs with m_values already emptied by Open, so each early return leaves an empty session in
// memory.
void Preferences::ReplaceUnusableStore(const std::filesystem::path& file, const std::string& reason) {
    std::error_code error;
    const std::filesystem::path aside = SetAsideDatabaseFiles(file, error);
    if (error) {
        Log::Error(
            "Preferences: '{}' is damaged ({}) and cannot be moved aside ({}); preferences are kept in "
            "memory for "
            "this session",
            file.string(), reason, error.message());
        return;
    }
    // This opens the same path again, so the damaged file must have been moved away by now.
    PreferenceStore::OpenResult fresh = PreferenceStore::Open(file);
    // A second failure of any kind ends here; calling OpenStore instead could go round in a loop
    // of replacements.
    if (fresh.store == nullptr) {
        Log::Error(
            "Preferences: '{}' was damaged ({}) and was moved to '{}', but a new store cannot be created "
            "({}); "
            "preferences are kept in memory for this session",
            file.string(), reason, aside.string(), fresh.error);
        return;
    }
    m_store = std::move(fresh.store);
    Log::Error("Preferences: '{}' was damaged ({}); moved it to '{}' and started from defaults",
               file.string(), reason, aside.string());
}

template <typename T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return defaultValue;
    // get_if gives null when the variant holds another type, and nothing is converted: after
    // SetInt("a", 3), GetFloat("a", 1.0f) returns 1.0f.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // The default becomes a std::string so that T is deduced as the type the variant stores;
    // get_if would not compile for a string_view.
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // The string alternative is named because a string_view does not convert to std::string
    // implicitly.
    Put(key, PreferenceValue(std::in_place_type<std::string>, value));
}

void Preferences::Put(std::string_view key, PreferenceValue value) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else if (found->second == value) {
        return;  // games write the same value every frame; the file needs no news
    } else {
        found->second = std::move(value);
    }
    MarkChanged(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_values.erase(found);
    MarkChanged(key);
}

// Keys queued earlier no longer matter once everything goes. Keys written afterwards are queued
// anew: DeleteAll, then SetInt("a", 1), gives Commit the flag together with the single change for
// "a".
void Preferences::DeleteAll() {
    m_values.clear();
    m_pendingKeys.clear();
    if (m_store != nullptr) m_deleteAllPending = true;
}

void Preferences::MarkChanged(std::string_view key) {
    // A session in memory has nowhere to send changes.
    if (m_store == nullptr) return;
    // Looking up first spares building a std::string for a key that is already queued.
    if (m_pendingKeys.find(key) == m_pendingKeys.end()) m_pendingKeys.emplace(key);
}

void Preferences::Flush() {
    if (m_store == nullptr || !HasPendingChanges()) return;
    // A pending key carries no value of its own: it is written as it stands now, or deleted if gone.
    m_changes.clear();
    // Each change borrows its key from m_pendingKeys and its value from m_values, so neither may
    // be altered before Commit returns. A key set to 1 and then to 2 since the last Flush yields
    // one change, with 2.
    for (const std::string& key : m_pendingKeys) {
        const auto found = m_values.find(key);
        m_changes.push_back({key, found != m_values.end() ? &found->second : nullptr});
    }
    if (!m_store->Commit(m_deleteAllPending, m_changes)) {
        if (!m_flushFailing) {
            Log::Error(
                "Preferences: cannot save to '{}' ({}); changes are kept and saving is retried each frame",
                m_file.string(), m_store->LastError());
        }
        m_flushFailing = true;
        // Leaving before the clears below keeps the queue, and the next Flush rebuilds the batch
        // from the values held by then.
        return;
    }
    if (m_flushFailing) Log::Info("Preferences: saving to '{}' works again", m_file.string());
    m_flushFailing = false;
    m_pendingKeys.clear();
    m_deleteAllPending = false;
}

}  // namespace engine
