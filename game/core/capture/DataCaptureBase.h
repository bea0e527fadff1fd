#pragma once

#include "engine/core/Component.h"

namespace game {

// Reads one kind of level data from its object, and applies it again.
template <typename T>
class DataCaptureBase : public engine::Component {
  public:
    virtual T GetData() = 0;
    virtual void SetData(T data) = 0;
};

}  // namespace game
