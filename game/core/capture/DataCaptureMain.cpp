/*
 * Moves level data between a record and the capture components of one object. Reading asks the
 * object for each kind and fills the matching field; applying first finds the captures in one
 * pass, then hands each its field. A kind the object lacks is skipped in both directions, while a
 * capture whose field is empty is left alone with a warning.
 */
#include "game/core/capture/DataCaptureMain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCaptureBase.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/ExampleDataCapture.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/core/capture/MathColDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"

namespace game {
namespace {

// The two overloads let Apply treat both field types alike. An optional must hold a value here,
// which Apply has tested; a shared pointer passes through whole, so the capture receives the
// record itself and not a copy.
template <typename T>
const T& Unwrap(const std::optional<T>& value) {
    return *value;
}
template <typename T>
const std::shared_ptr<T>& Unwrap(const std::shared_ptr<T>& value) {
    return value;
}

// The cast gives null for a capture of another kind, which leaves the slot open for a later part;
// once filled, a slot is not replaced.
template <typename Capture>
void Keep(Capture*& first, DataCapture& capture) {
    if (!first) first = dynamic_cast<Capture*>(&capture);
}

// Hands the record's field to the object's capture of that kind, if it carries one.
template <typename Capture, typename Field>
void Apply(DataCapturePrefabInfo& info, Capture* capture, const Field& field, const char* kind) {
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

ObjectCaptures DataCaptureMain::FindCaptures(const engine::SceneObject& object) {
    // One pass over the parts, not one a kind: a level build applies thousands of records.
    ObjectCaptures found;
    for (const auto& component : object.Components()) {
        auto* capture = dynamic_cast<DataCapture*>(component.get());
        // A capture awaiting destruction is passed over, so that a live one of its kind can take
        // the slot.
        if (!capture || capture->IsDestroyPending()) continue;
        Keep(found.transform, *capture);
        Keep(found.example, *capture);
        Keep(found.collectable, *capture);
        Keep(found.mathCol, *capture);
        Keep(found.jumpArea, *capture);
    }
    return found;
}

void DataCaptureMain::SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info) {
    SetObjectData(capturedData, info, FindCaptures(info.Object()));
}

void DataCaptureMain::SetObjectData(const CapturedData& capturedData, DataCapturePrefabInfo& info,
                                    const ObjectCaptures& captures) {
    // Placement goes first: the jump destination is a world position, and a marker hanging below
    // the object would be carried off if the object moved afterwards.
    Apply(info, captures.transform, capturedData.transformData, "transform");
    Apply(info, captures.example, capturedData.CustomClass, "example");
    Apply(info, captures.collectable, capturedData.collectableData, "collectable");
    Apply(info, captures.mathCol, capturedData.mathColData, "math gate");
    Apply(info, captures.jumpArea, capturedData.jumpAreaData, "jump area");
}

}  // namespace game
