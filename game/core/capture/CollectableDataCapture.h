#pragma once

#include "game/core/capture/DataCaptureBase.h"
#include "game/core/level/LevelData.h"

#include <memory>

namespace game {

// The kind of a road object; works on the object's CollectableBase without copying.
class CollectableDataCapture : public DataCaptureBase<std::shared_ptr<CollectableData>> {
  public:
    std::shared_ptr<CollectableData> GetData() override;
    void SetData(std::shared_ptr<CollectableData> data) override;
};

}  // namespace game
