#include "game/core/capture/DataCaptureMain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/ExampleDataCapture.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/core/capture/MathColDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"

namespace game {
namespace {

template <typename T>
const T& Unwrap(const std::optional<T>& value) {
    return *value;
}
template <typename T>
const std::shared_ptr<T>& Unwrap(const std::shared_ptr<T>& value) {
    return value;
}

// Hands the record's field to the object's capture of that kind, if it carries one.
template <typename Capture, typename Field>
void Apply(DataCapturePrefabInfo& info, const Field& field, const char* kind) {
    auto* capture = info.Object().GetComponent<Capture>();
    if (!capture) return;
    if (!field) {
        engine::Log::Warning(
            "Level record for template {} ({}) has no {} data; that part keeps its template value",
            info.PrefabId, info.Object().Name(), kind);
        return;
    }
    capture->SetData(Unwrap(field));
}

}  // namespace

CapturedData DataCaptureMain::GetObjectData(DataCapturePrefabInfo& info) {
    const engine::SceneObject& object = info.Object();
    CapturedData data;
    data.PrefabID = info.PrefabId;
    if (auto* c = object.GetComponent<TransformDataCapture>()) data.transformData = c->GetData();
    if (auto* c = object.GetComponent<ExampleDataCapture>()) data.CustomClass = c->GetData();
    if (auto* c = object.GetComponent<CollectableDataCapture>()) data.collectableData = c->GetData();
    if (auto* c = object.GetComponent<MathColDataCapture>()) data.mathColData = c->GetData();
    if (auto* c = object.GetComponent<JumpAreaDataCapture>()) data.jumpAreaData = c->GetData();
    return data;
}

void DataCaptureMain::SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info) {
    Apply<TransformDataCapture>(info, capturedData.transformData, "transform");
    Apply<ExampleDataCapture>(info, capturedData.CustomClass, "example");
    Apply<CollectableDataCapture>(info, capturedData.collectableData, "collectable");
    Apply<MathColDataCapture>(info, capturedData.mathColData, "math gate");
    Apply<JumpAreaDataCapture>(info, capturedData.jumpAreaData, "jump area");
}

}  // namespace game
