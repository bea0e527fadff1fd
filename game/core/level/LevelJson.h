#pragma once

#include "engine/core/Result.h"
#include "game/core/level/LevelData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace game {

// Level assets on disk: one JSON object per level. Reading checks every record;
// a bad record is logged (file and record) and skipped, a bad file fails with why.
engine::Result<Level> ReadLevel(const nlohmann::json& json, const std::string& sourceName);
// The same, with the reports of skipped records added to `reports` instead of logged.
engine::Result<Level> ReadLevel(const nlohmann::json& json, const std::string& sourceName,
                                std::vector<std::string>& reports);
nlohmann::json WriteLevel(const Level& level);

// Every readable *.json level in the folder, sorted by file name; each file that is not is logged.
std::vector<Level> LoadLevelsFromFolder(const std::filesystem::path& folder);

// The same, read and checked on other threads from the moment this is made, so that the caller can
// build the rest of the game meanwhile. Take waits for the levels and reports on the calling thread,
// file after file in name order, what LoadLevelsFromFolder reports.
class LevelFolderReading {
  public:
    explicit LevelFolderReading(std::filesystem::path folder);
    LevelFolderReading(const LevelFolderReading&) = delete;
    LevelFolderReading& operator=(const LevelFolderReading&) = delete;
    ~LevelFolderReading();

    // Once.
    std::vector<Level> Take();

  private:
    struct FileRead;
    void Read();

    std::filesystem::path m_folder;
    std::error_code m_folderError;
    std::vector<FileRead> m_files;
    std::thread m_reading;
};
engine::Result<Level> LoadLevelFile(const std::filesystem::path& file);

}  // namespace game
