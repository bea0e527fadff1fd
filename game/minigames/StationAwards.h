#pragma once

#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// The award order as the stations use it: shown before it is won, taken when a prize opens.
struct StationAwards {
    // A trophy of the next award under `parent`; the order does not move.
    static engine::SceneObject* PeekNext(engine::Transform* parent);
    // The order moves on, then a trophy of the award now due under `parent`.
    static engine::SceneObject* TakeNext(engine::Transform* parent);
    static void Advance();
    // The picture of the next award on a progress widget.
    static std::string NextSprite();
};

}  // namespace game
