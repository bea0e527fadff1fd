#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

struct Extensions {
    // The first active descendant named `name`, depth first; a shallower match
    // in one branch wins over matches in later siblings.
    static engine::Transform* FindChildByRecursion(engine::Transform* parent, std::string_view name);
    // `input` (UTF-8) without any Unicode white space.
    static std::string RemoveWhitespace(std::string_view input);
};

// Remote lists: split at one character, each piece a decimal int (blanks around
// it allowed). Any bad piece fails the whole list, so a caller never half-fills.
std::optional<std::vector<int>> SplitRemoteStringToInt(std::string_view remoteString, char splitChar);
// Split at one character; pieces unchanged, empty ones kept.
std::vector<std::string> SplitRemoteStringToString(std::string_view remoteString, char splitChar);
// A whole signed 32-bit decimal, blanks around it allowed.
std::optional<int> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace game
