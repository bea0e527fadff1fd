#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A sprite, or a plain rectangle of its colour when the sprite name is empty.
// A filled image shows only the part that its fill amount uncovers.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Key into the renderer's atlas.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill grows from. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills sweep clockwise from their origin unless cleared.
    bool fillClockwise = true;

    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixel size (from the event system's
    // sprite registry); false, with a warning, when that size is not known.
    bool SetNativeSize();

  private:
    float m_fillAmount = 1.0f;
};

}  // namespace engine
