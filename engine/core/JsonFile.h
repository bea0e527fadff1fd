#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// The JSON document in a file; fails naming the file when it cannot be read or is not JSON.
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
