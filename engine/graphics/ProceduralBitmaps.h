#pragma once

#include "engine/graphics/Bitmap.h"

#include <glm/vec4.hpp>

namespace engine {

// Pictures drawn in code, anti-aliased, white unless a colour is given (the renderer tints).
Bitmap MakeSolid(int width, int height, glm::u8vec4 color = {255, 255, 255, 255});
Bitmap MakeRoundedRect(int width, int height, float radius, glm::u8vec4 color = {255, 255, 255, 255});
Bitmap MakeCircle(int diameter, glm::u8vec4 color = {255, 255, 255, 255});
// White with alpha falling smoothly from the centre to nothing at the edge.
Bitmap MakeSoftDisc(int diameter);

}  // namespace engine
