#include "game/core/capture/DataCaptureMain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/ExampleDataCapture.h"
#include "game/core/capture/MathColDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"

namespace game {
namespace {

void WarnMissing(const DataCapturePrefabInfo& info, const char* field) {
    engine::Log::Warning("Level record for template {} has no {}; the template's own value stays",
                         info.PrefabId, field);
}

}  // namespace

CapturedData DataCaptureMain::GetObjectData(DataCapturePrefabInfo& info) {
    engine::SceneObject& object = info.Object();
    CapturedData data;
    data.PrefabID = info.PrefabId;
    if (auto* c = object.GetComponent<TransformDataCapture>()) data.transformData = c->GetData();
    if (auto* c = object.GetComponent<ExampleDataCapture>()) data.CustomClass = c->GetData();
    if (auto* c = object.GetComponent<CollectableDataCapture>()) data.collectableData = c->GetData();
    if (auto* c = object.GetComponent<MathColDataCapture>()) data.mathColData = c->GetData();
    return data;
}

void DataCaptureMain::SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info) {
    engine::SceneObject& object = info.Object();
    if (auto* c = object.GetComponent<TransformDataCapture>()) {
        if (capturedData.transformData) {
            c->SetData(*capturedData.transformData);
        } else {
            WarnMissing(info, "TransformData");
        }
    }
    if (auto* c = object.GetComponent<ExampleDataCapture>()) {
        if (capturedData.CustomClass) c->SetData(*capturedData.CustomClass);
    }
    if (auto* c = object.GetComponent<CollectableDataCapture>()) {
        if (capturedData.collectableData) {
            c->SetData(capturedData.collectableData);
        } else {
            WarnMissing(info, "collectableData");
        }
    }
    if (auto* c = object.GetComponent<MathColDataCapture>()) {
        if (capturedData.mathColData) {
            c->SetData(capturedData.mathColData);
        } else {
            WarnMissing(info, "mathColData");
        }
    }
}

}  // namespace game
