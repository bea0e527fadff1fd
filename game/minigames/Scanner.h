#pragma once

#include "engine/core/Component.h"

namespace game {

class MinigameScan;

// The scan beam's trigger: counts the guard contacts of the current play.
class Scanner : public engine::Component {
  public:
    int enterCount = 0;

    void Initialize(MinigameScan& owner) { scan = &owner; }
    // One more guard contact.
    void Scanned();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool Counts(const engine::Collider& other) const;

    MinigameScan* scan = nullptr;
};

}  // namespace game
