/*
 * Copies a database file, and its write-ahead log if there is one, into a numbered folder under a
 * temporary location. The constructor tries the candidates in turn, clearing away a failed attempt
 * before the next. Folder and file are recorded only after a complete copy, so the destructor
 * removes nothing when none was made.
 */
#include "engine/storage/StoreCopy.h"

#include <spdlog/fmt/fmt.h>

#include <unistd.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.native() + suffix);
}

// The system's temporary folder, then memory-backed /dev/shm in case the disk itself is full.
std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    if (!error) folders.push_back(temp);
    folders.emplace_back("/dev/shm");
    return folders;
}

bool CopyInto(const std::filesystem::path& file, const std::filesystem::path& folder,
              std::filesystem::path& copy, std::error_code& error) {
    std::filesystem::create_directory(folder, error);
    if (error) return false;
    // The file name is kept and the log is named after it, since SQLite looks for the log by that
    // name.
    copy = folder / file.filename();
    const auto log = WithSuffix(file, "-wal");
    std::error_code absent;
    for (const auto& [from, to] : {std::pair{file, copy}, std::pair{log, WithSuffix(copy, "-wal")}}) {
        // Only the log may be missing; a missing main file fails in copy_file.
        if (from == log && !std::filesystem::exists(log, absent)) continue;
        std::filesystem::copy_file(from, to, error);
        // The copy takes the original's permission bits; SQLite must be able to write it.
        if (!error) std::filesystem::permissions(to, std::filesystem::perms(0600), error);
        if (error) return false;
    }
    return true;
}

}  // namespace

StoreCopy::StoreCopy(const std::filesystem::path& file) {
    // The process id separates running processes and the serial separates attempts within one, so
    // two copies never share a folder name at the same time.
    static std::atomic<int> serial{0};
    for (const auto& base : Candidates()) {
        const auto folder = base / fmt::format("couple-runner-store-{}-{}", ::getpid(), serial++);
        std::error_code error;
        std::filesystem::path copy;
        if (CopyInto(file, folder, copy, error)) {
            m_folder = folder;
            m_file = copy;
            return;
        }
        // The message is built before remove_all reuses error. It may remain from an earlier
        // candidate after a later one succeeds, so Ok() is the test.
        m_error = fmt::format("cannot copy it to {}: {}", base.string(), error.message());
        std::filesystem::remove_all(folder, error);
    }
}

StoreCopy::~StoreCopy() {
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace engine
