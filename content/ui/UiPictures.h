#pragma once

namespace engine {
class BitmapLibrary;
}

namespace content {

// The screens' own pictures: button backgrounds, the tutorial hand, the rating star.
void AddUiPictures(engine::BitmapLibrary& library);

}  // namespace content
