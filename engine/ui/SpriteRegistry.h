#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pixel sizes of the sprites the renderer's atlas holds, by name; images take
// their native size from here. The content (or the renderer when it loads the
// atlas) fills it.
class SpriteRegistry {
  public:
    void Set(std::string name, glm::vec2 pixelSize) { m_sizes[std::move(name)] = pixelSize; }
    std::optional<glm::vec2> Size(std::string_view name) const {
        const auto it = m_sizes.find(name);
        if (it == m_sizes.end()) return std::nullopt;
        return it->second;
    }
    bool Contains(std::string_view name) const { return m_sizes.find(name) != m_sizes.end(); }

  private:
    std::map<std::string, glm::vec2, std::less<>> m_sizes;
};

}  // namespace engine
