#pragma once

#include "game/core/capture/DataCaptureBase.h"
#include "game/core/level/LevelData.h"

namespace game {

// Local placement relative to the level parent.
class TransformDataCapture : public DataCaptureBase<TransformData> {
  public:
    bool CachePosition = true;
    bool CacheRotation = true;
    bool CacheScale = true;
    TransformData dt;  // the record most recently applied

    TransformData GetData() override;
    void SetData(TransformData data) override;
    void SetTransformData(const TransformData& data);
    // Applies `dt` again.
    void SetDataa() { SetTransformData(dt); }
};

}  // namespace game
