#pragma once

#include "engine/anim/PartId.h"

namespace content::parts {

// A person's parts as the figure names them and the clips move them, looked up once rather than
// at every sample of every clip.
inline const engine::PartId kBody{"Body"};
inline const engine::PartId kHead{"Head"};
inline const engine::PartId kLeftArm{"LeftArm"};
inline const engine::PartId kRightArm{"RightArm"};
inline const engine::PartId kLeftLeg{"LeftLeg"};
inline const engine::PartId kRightLeg{"RightLeg"};

}  // namespace content::parts
