#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class Scene;

// Quality levels, lowest first.
enum QualityLevel : int { kQualityLow = 0, kQualityMedium = 1, kQualityHigh = 2 };

// What a quality level lets the renderer spend.
struct QualityLevelSettings {
    bool shadows = true;
    bool skyGradient = true;        // else the flat clear colour
    float fogDistanceScale = 1.0f;  // fog start and end are scaled by it: nearer fog hides a shorter view
    float farPlaneLimit = 1000.0f;  // no camera sees further
    float resolutionScale = 1.0f;   // the scene is drawn at this fraction of the screen's pixels
};

// The settings of a level; levels outside the table take the nearest one.
const QualityLevelSettings& QualitySettingsOf(int level);

// The look of one scene: ambient light, fog, background and quality. The renderer uses the
// first active one it finds, or these defaults.
class RenderSettings : public Component {
  public:
    // The first made of those on active objects, found through the scene's index (each frame
    // asks: no walk of the whole scene); null when there is none.
    static const RenderSettings* Current(const Scene& scene);

    glm::vec3 ambientColor{0.45f, 0.47f, 0.53f};

    bool fog = false;
    glm::vec3 fogColor{0.75f, 0.85f, 0.95f};
    float fogStart = 40.0f;  // linear fog by distance from the camera
    float fogEnd = 150.0f;

    // The sky by the height of the view direction: the bottom colour at the horizon, where fog
    // of the same colour meets it without a seam, the top colour from `skyBlendHeight` (the
    // sine of that elevation) up.
    bool skyGradient = true;
    glm::vec3 skyTopColor{0.35f, 0.62f, 0.95f};
    glm::vec3 skyBottomColor{0.80f, 0.90f, 0.98f};
    float skyBlendHeight = 0.5f;
    glm::vec3 clearColor{0.55f, 0.75f, 0.95f};  // the background without the gradient

    int qualityLevel = kQualityHigh;
    int vSyncCount = 1;  // 0: frames are shown as soon as they are drawn
};

}  // namespace engine
