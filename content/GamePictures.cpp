#include "content/GamePictures.h"

#include "content/ui/UiPictures.h"

namespace content {

void AddGamePictures(engine::BitmapLibrary& library) {
    AddUiPictures(library);
}

}  // namespace content
