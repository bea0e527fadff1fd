/*
 * Picks the render settings in force for a scene and maps a quality number to its row in a fixed
 * table.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <array>

namespace engine {

const RenderSettings* RenderSettings::Current(const Scene& scene) {
    return scene.Index<RenderSettings>().FindIf(
        [](const RenderSettings& settings) { return settings.Object().ActiveInHierarchy(); });
}

const QualityLevelSettings& QualitySettingsOf(int level) {
    static const std::array<QualityLevelSettings, 3> kLevels = {{
        {false, false, 0.6f, 150.0f, 0.7f},  // low
        {true, true, 0.85f, 400.0f, 0.85f},  // medium
        {true, true, 1.0f, 1000.0f, 1.0f},   // high
    }};
    // Clamping keeps the index inside the table: -1 reads the low row, 7 the high one. Rows must
    // stay in the order of `QualityLevel`.
    return kLevels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1))];
}

}  // namespace engine
