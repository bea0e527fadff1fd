#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when a press is released over the same button; a press that is
// dragged off and released elsewhere does nothing.
class Button : public Selectable {
  public:
    Event<> onClick;

  protected:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
