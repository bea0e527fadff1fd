#pragma once

namespace engine {

// Field-of-view conversions for a view of the given aspect (width / height), in degrees.
// The camera keeps a vertical field of view; the game fits a horizontal one to any screen.
float HorizontalToVerticalFov(float horizontalDegrees, float aspect);
float VerticalToHorizontalFov(float verticalDegrees, float aspect);

}  // namespace engine
