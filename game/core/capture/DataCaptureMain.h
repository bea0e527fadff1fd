#pragma once

#include "game/core/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace game {

class CollectableDataCapture;
class DataCapturePrefabInfo;
class ExampleDataCapture;
class JumpAreaDataCapture;
class MathColDataCapture;
class TransformDataCapture;

// The first capture of each kind on an object, as asking for each kind would find them.
struct ObjectCaptures {
    TransformDataCapture* transform = nullptr;
    ExampleDataCapture* example = nullptr;
    CollectableDataCapture* collectable = nullptr;
    MathColDataCapture* mathCol = nullptr;
    JumpAreaDataCapture* jumpArea = nullptr;
};

struct DataCaptureMain {
    // A record of everything the object's captures hold (how levels are authored).
    static CapturedData GetObjectData(DataCapturePrefabInfo& info);
    // Applies a record: placement, example, kind, gate operands, jump destination, in that order.
    static void SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info);
    // The same, to captures already found on the info's object.
    static void SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info,
                              const ObjectCaptures& captures);
    // In one pass over the object's parts.
    static ObjectCaptures FindCaptures(const engine::SceneObject& object);
};

}  // namespace game
