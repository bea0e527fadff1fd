/*
 * Renames a database file and its companions to an unused, time-stamped name in the same folder.
 * The name is chosen first, then the main file moves, then the companions that exist. The first
 * rename to fail ends the work, and files already moved stay moved.
 */
#include "engine/storage/SetAsideFiles.h"

#include <spdlog/fmt/fmt.h>

#include <ctime>
#include <string>

namespace engine {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

// Two failures within one second must not overwrite the first one's evidence.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + LocalTimeStamp();
    std::filesystem::path aside = WithSuffix(file, base);
    std::error_code ignored;
    // The second name tried ends in -2, the third in -3. A failing exists returns false, which
    // also ends the search.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
        aside = WithSuffix(file, fmt::format("{}-{}", base, n));
    return aside;
}

}  // namespace

std::filesystem::path SetAsideDatabaseFiles(const std::filesystem::path& file, std::error_code& error) {
    std::filesystem::path aside = FreeAsideName(file);
    std::filesystem::rename(file, aside, error);
    if (error) return {};
    // A write-ahead log left behind could be replayed into the fresh store.
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        std::error_code ignored;
        // A companion that is absent is normal, not an error.
        if (!std::filesystem::exists(companion, ignored)) continue;
        // The suffix goes after the new main name, so SQLite still finds the companion beside the
        // file it belongs to.
        std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
        if (error) return {};
    }
    return aside;
}

}  // namespace engine
