#pragma once

#include "game/core/capture/DataCaptureBase.h"
#include "game/core/level/LevelData.h"

namespace game {

// The sample capture: records a fixed value, applies nothing.
class ExampleDataCapture : public DataCaptureBase<MyCustomClass> {
  public:
    MyCustomClass GetData() override { return MyCustomClass{5}; }
    void SetData(MyCustomClass) override {}
};

}  // namespace game
