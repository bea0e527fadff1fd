#pragma once

#include "game/core/level/LevelData.h"

namespace game {

class DataCapturePrefabInfo;

struct DataCaptureMain {
    // A record of everything the object's captures hold (how levels are authored).
    static CapturedData GetObjectData(DataCapturePrefabInfo& info);
    // Applies a record: placement, example, kind, gate operands, jump destination, in that order.
    static void SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info);
};

}  // namespace game
