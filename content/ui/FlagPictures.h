#pragma once

#include <string>
#include <vector>

namespace engine {
class BitmapLibrary;
}

namespace content {

// Small country-like flags for the leaderboard's rows: stripes and discs, no text.
void AddFlagPictures(engine::BitmapLibrary& library);
std::vector<std::string> FlagPictureNames();

}  // namespace content
