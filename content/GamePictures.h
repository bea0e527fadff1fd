#pragma once

namespace engine {
class BitmapLibrary;
}

namespace content {

// Every picture the game draws: sprites of the screens and textures of the objects.
void AddGamePictures(engine::BitmapLibrary& library);

}  // namespace content
