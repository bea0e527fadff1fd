#pragma once

#include "content/characters/CharacterLook.h"
#include "engine/graphics/Bitmap.h"

#include <string>

namespace engine {
class BitmapLibrary;
}

namespace content {

constexpr int kPortraitSize = 256;
constexpr int kUpgradePortraitSize = 160;
constexpr int kBigPortraitSize = 360;
constexpr int kCouplePictureWidth = 512;
constexpr int kCouplePictureHeight = 384;

// A round head-and-shoulders portrait of a look; `dark` gives the locked silhouette.
engine::Bitmap PortraitBitmap(const CharacterLook& look, int size, bool dark);
// The same portrait under a name, painted the first time it is drawn: a run shows a few of them,
// a headless run none.
void AddPortrait(engine::BitmapLibrary& library, const std::string& name, const CharacterLook& look, int size,
                 bool dark);
// The couple side by side, the thief on the left (kCouplePictureWidth x kCouplePictureHeight).
engine::Bitmap CouplePicture(const CharacterLook& thief, const CharacterLook& beauty, bool dark);

}  // namespace content
