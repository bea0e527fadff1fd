#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace engine {

// Deeper than any file the game writes or reads; a deeper document is refused before it is
// built, because copying or printing one recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

// The JSON document in `text`; fails when it is not JSON or nests deeper than kMaxJsonDepth.
Result<nlohmann::json> ParseJson(std::string_view text);

// The JSON document in a file; fails naming the file when it cannot be read or is not JSON.
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
