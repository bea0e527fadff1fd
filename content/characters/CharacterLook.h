#pragma once

#include "engine/core/Template.h"
#include "game/player/CharacterTypes.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace content {

// How one character of a set looks, built from primitives: colours and a few
// shapes that read at phone size.
struct CharacterLook {
    enum class Hair { none, shortCut, longHair, bun, ponytail };
    enum class Hat { none, beanie, cap, topHat, crown, tiara };

    glm::vec4 skin{0.94f, 0.76f, 0.62f, 1.0f};
    glm::vec4 outfit{0.2f, 0.2f, 0.3f, 1.0f};
    glm::vec4 accent{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 hairColor{0.15f, 0.1f, 0.08f, 1.0f};
    Hair hair = Hair::shortCut;
    Hat hat = Hat::none;
    glm::vec4 hatColor{0.1f, 0.1f, 0.1f, 1.0f};
    bool mask = false;   // the thief's band over the eyes
    bool dress = false;  // a flared skirt instead of trousers
    float build = 1.0f;  // shoulder width factor
};

// The visual of a look: an animator running the character asset and the parts its
// poses move (Body, Head, LeftArm, RightArm, LeftLeg, RightLeg), with the spine
// bone "mixamorig:Spine1" that carries the thief's awards. Faces +z.
std::shared_ptr<const engine::ObjectTemplate> MakeCharacterVisual(const std::string& name,
                                                                  const CharacterLook& look);

}  // namespace content
