#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Deeper than any file the game writes or reads; a deeper document is refused before it is
// built, because copying or printing one recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

// The JSON document in `text`; fails when it is not JSON or nests deeper than kMaxJsonDepth.
Result<nlohmann::json> ParseJson(std::string_view text);

// A field of `object` in the type asked for (bool, text or any JSON), `fallback` when the field is
// absent; empty when it holds another type, where the library's own value() would throw.
template <typename T>
std::optional<T> OptionalField(const nlohmann::json& object, const char* field, T fallback) {
    const auto it = object.find(field);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return std::nullopt;
    }
    return it->template get<T>();
}

// The JSON document in a file; fails naming the file when it cannot be read or is not JSON. Nothing
// is logged, so files may be read side by side.
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
