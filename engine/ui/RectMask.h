#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips the object's descendants to its rectangle (on screen-space canvases):
// they draw and take input only inside it. Scroll views put one on their viewport.
class RectMask : public UiBehaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
