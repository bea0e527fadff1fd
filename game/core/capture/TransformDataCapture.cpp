/*
 * Copies local placement between an object's transform and a record, part by part under three
 * flags. Applying a record also takes over its flags, which then decide what the next reading
 * captures.
 */
#include "game/core/capture/TransformDataCapture.h"

#include "engine/core/Transform.h"

namespace game {

TransformData TransformDataCapture::GetData() {
    const engine::Transform& t = GetTransform();
    TransformData data;
    data.CachePosition = CachePosition;
    data.CacheRotation = CacheRotation;
    data.CacheScale = CacheScale;
    // A part that is switched off gets a placeholder. The zero scale is never applied from such a
    // record, because its cleared flag makes SetTransformData skip it.
    data.Position = CachePosition ? t.LocalPosition() : glm::vec3(0.0f);
    data.Rotation = CacheRotation ? t.LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    data.Scale = CacheScale ? t.LocalScale() : glm::vec3(0.0f);
    return data;
}

void TransformDataCapture::SetData(TransformData data) {
    // What a record carries stays what this object carries, so capturing it again writes the same record.
    CachePosition = data.CachePosition;
    CacheRotation = data.CacheRotation;
    CacheScale = data.CacheScale;
    dt = data;
    SetTransformData(dt);
}

void TransformDataCapture::SetTransformData(const TransformData& data) {
    engine::Transform& t = GetTransform();
    if (data.CachePosition) t.SetLocalPosition(data.Position);
    if (data.CacheRotation) t.SetLocalRotation(data.Rotation);
    if (data.CacheScale) t.SetLocalScale(data.Scale);
}

}  // namespace game
