#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace game {

class CollectableBase;
class FallingMoneyBase;

// How a safe or a bag that the thief robs reacts: it hops up bulging, and after
// `landDelay` it drops back with a bounce, shakes, and bursts `count` bills
// towards the wallet. `onLanding` runs first at the landing (the safe opens its door).
struct HopAndBurst {
    glm::vec3 punch{0.0f};
    float shakeDuration = 0.35f;  // of the punch and of the shake
    float landDelay = 0.2f;
    int count = 0;
    std::function<void()> onLanding;

    void Play(CollectableBase& object, FallingMoneyBase& fallingMoney) const;
};

}  // namespace game
