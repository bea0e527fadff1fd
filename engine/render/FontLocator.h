#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's faces in order of preference: a rounded bold face, then plain bold sans faces.
std::vector<std::string> DefaultFontFamilies(bool bold);

// The file of the first installed family (fontconfig patterns such as "Comfortaa:bold"); the
// last pattern takes whatever fontconfig offers for it.
std::optional<std::string> FindFontFile(const std::vector<std::string>& patterns);

}  // namespace engine
