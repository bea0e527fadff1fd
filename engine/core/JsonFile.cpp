#include "engine/core/JsonFile.h"

#include <spdlog/fmt/fmt.h>

#include <fstream>

namespace engine {

Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Fail(fmt::format("'{}' cannot be read", file.string()));
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) return Fail(fmt::format("'{}' is not valid JSON", file.string()));
    return parsed;
}

}  // namespace engine
