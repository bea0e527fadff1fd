#pragma once

#include "engine/core/Component.h"

namespace game {

// What every kind of capture is: an object's captures are told from its other parts with one
// test each, where asking for each kind in turn tested every part once per kind.
class DataCapture : public engine::Component {};

// Reads one kind of level data from its object, and applies it again.
template <typename T>
class DataCaptureBase : public DataCapture {
  public:
    virtual T GetData() = 0;
    virtual void SetData(T data) = 0;
};

}  // namespace game
