/*
 * Keeps a stored landing point and its marker in step: reading first takes the marker's current
 * position, applying moves the marker. With no marker, the stored point alone is used.
 */
#include "game/core/capture/JumpAreaDataCapture.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

JumpAreaData JumpAreaDataCapture::GetData() {
    GetDestination();
    return JumpAreaData{destination};
}

void JumpAreaDataCapture::SetData(JumpAreaData data) {
    destination = data.Destination;
    if (destinationObject) destinationObject->SetPosition(destination);
}

void JumpAreaDataCapture::GetDestination() {
    if (destinationObject) destination = destinationObject->Position();
}

void JumpAreaDataCapture::ResetBehaviour() {
    if (col) col->SetEnabled(true);
}

}  // namespace game
