#pragma once

#include "game/levelend/Awards.h"

#include <string>
#include <vector>

namespace engine {
class BitmapLibrary;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// Every award there is, by id; the remote award order picks from these.
inline constexpr const char* kAwardIds[] = {"pearlgirl",  "choker",  "diamondring", "oscar",
                                            "queencrown", "bitcoin", "monalisa"};

// An award's small 3D look by its id, as the thief wears it (unknown ids get a gold star).
engine::SceneObject& AddAwardLook(engine::Transform& parent, const std::string& id);

// Each award's picture in colour ("award_" + id) and as a silhouette (+ "_shadow").
void AddAwardPictures(engine::BitmapLibrary& library);

// One definition per award: the trophy that the box, the minigames and the pop-up show.
std::vector<game::AwardData> MakeAwardDefinitions();

}  // namespace content
