#pragma once

#include "game/collectables/CollectableBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// An arithmetic gate across the road; its operation comes from the level record.
// Both characters pass through it, each changing its own money once per entry.
class MathCollectable : public CollectableBase {
  public:
    MathCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::math}); }

    engine::SceneObject* meshRend = nullptr;
    engine::MeshRenderer* renderer = nullptr;  // the panel
    std::string redRectSprite, blueRectSprite, randomRectSprite;
    std::shared_ptr<MathColData> colData = std::make_shared<MathColData>();
    engine::Text* valText = nullptr;
    std::vector<CharacterStat> triggeredCharacters;  // roles that passed since the last reset

    // Panel and label for `colData`.
    void ShowOperation();

    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnEnable() override;
};

}  // namespace game
