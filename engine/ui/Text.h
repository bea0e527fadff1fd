#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

#include <string>

namespace engine {

// A label. The renderer lays the string out inside the rectangle at `fontSize`
// canvas pixels (scaled with the canvas) and never resizes it to fit. Texts are
// not raycast targets unless asked, so labels on buttons and over the road leave
// input to what lies below them.
class Text : public Graphic {
  public:
    using Alignment = TextAlignment;

    static constexpr int kDefaultFontSize = 40;

    Text() {
        raycastTarget = false;
        color = {0.2f, 0.2f, 0.2f, 1.0f};
    }

    std::string text;
    int fontSize = kDefaultFontSize;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
};

}  // namespace engine
