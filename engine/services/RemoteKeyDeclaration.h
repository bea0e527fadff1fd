#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

enum class RemoteType { Bool, Int, Float, String };

// What one remote key may hold: its type, the built-in default and the range a value must
// lie in (for a text, the range of its length).
struct RemoteKeyDeclaration {
    std::string key;
    RemoteType type;
    nlohmann::json fallback;
    double min = 0.0;
    double max = 0.0;
};

// The value in the key's own type when it is one (numbers and flags may arrive as text) and
// lies in range; nothing otherwise.
std::optional<nlohmann::json> ConformRemoteValue(const RemoteKeyDeclaration& declaration,
                                                 const nlohmann::json& value);

// What a value that does not conform is told apart by, for its one log line.
std::string RemoteValueComplaint(const RemoteKeyDeclaration& declaration, const nlohmann::json& value);

}  // namespace engine
