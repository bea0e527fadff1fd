#pragma once

namespace engine {
class Transform;
}

namespace content {

// The house-ad card over everything on the screen canvas, and the banner strip at
// the bottom; a HouseAdCard shows them while the ad service has something on screen.
void BuildAdCard(engine::Transform& canvas);

}  // namespace content
