#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Both finishes of the finish object beyond its line, with the manager that wakes
// one of them: the tower with its floor, pile and points; the ladder with its
// lead-in, keys, top platform and two prize boxes.
void BuildLevelEnds(engine::SceneObject& finish);

}  // namespace content
