#include "game/core/capture/MathColDataCapture.h"

#include "engine/core/SceneObject.h"
#include "game/collectables/MathCollectable.h"

namespace game {

std::shared_ptr<MathColData> MathColDataCapture::GetData() {
    auto* gate = Object().GetComponent<MathCollectable>();
    return gate && gate->colData ? std::make_shared<MathColData>(*gate->colData) : nullptr;
}

void MathColDataCapture::SetData(std::shared_ptr<MathColData> data) {
    auto* gate = Object().GetComponent<MathCollectable>();
    if (!gate) return;
    gate->colData = std::move(data);
    // Drawn now as well as after the gate's short delay: a level's first frame shows its labels.
    gate->ShowOperation();
}

}  // namespace game
