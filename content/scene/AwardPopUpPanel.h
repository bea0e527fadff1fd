#pragma once

namespace engine {
class Transform;
}

namespace content {

// The award pop-up on the screen canvas, hidden until the end screen opens it: the
// caption, the newest award large, the opened count and a grid of every award.
void BuildAwardPopUp(engine::Transform& canvas);

}  // namespace content
