#include "game/core/capture/MathColDataCapture.h"

#include "engine/core/SceneObject.h"
#include "game/collectables/MathCollectable.h"

namespace game {

std::shared_ptr<MathColData> MathColDataCapture::GetData() {
    auto* gate = Object().GetComponent<MathCollectable>();
    return gate && gate->colData ? std::make_shared<MathColData>(*gate->colData) : nullptr;
}

void MathColDataCapture::SetData(std::shared_ptr<MathColData> data) {
    if (auto* gate = Object().GetComponent<MathCollectable>()) gate->colData = std::move(data);
}

}  // namespace game
