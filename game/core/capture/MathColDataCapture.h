#pragma once

#include "game/core/capture/DataCaptureBase.h"
#include "game/core/level/LevelData.h"

#include <memory>

namespace game {

// A gate's operation and operands. Reading copies; applying shares the level's record.
class MathColDataCapture : public DataCaptureBase<std::shared_ptr<MathColData>> {
  public:
    std::shared_ptr<MathColData> GetData() override;
    void SetData(std::shared_ptr<MathColData> data) override;
};

}  // namespace game
