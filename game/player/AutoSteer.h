#pragma once

namespace engine {
class Scene;
}

namespace game {

class Character;
class CollectableBase;
class PlayerController;

// The built-in player's steering: looks at what lies ahead on the road and
// spreads or closes the couple so that each character runs into what gains it
// money and around what costs it.
struct AutoSteer {
    // How far ahead objects count, in road units; nearer ones count more.
    static constexpr float kHorizon = 18.0f;
    // A character reaches an object this far beyond the object's half width.
    static constexpr float kReach = 0.45f;
    // A wider berth kept around objects that cost money.
    static constexpr float kBerth = 0.35f;
    static constexpr float kMaxDragPixels = 20.0f;
    // The characters never share a place: one of them takes what lies between them.
    static constexpr float kMinGap = 1.0f;

    // The pointer's x movement in pixels (right positive) for this frame of a held
    // touch; 0 when the couple is placed as well as it can be, when the group does
    // not steer, or in the floor-turning mode. The touch must be held already: the
    // frame of the press does not steer.
    static float Drag(const PlayerController& player, const engine::Scene& scene);

    // What touching the object would do to the character's run money now (a hit also
    // counts the slowdown); 0 for what does not concern it.
    static float Worth(const CollectableBase& collectable, const Character& character);
};

}  // namespace game
