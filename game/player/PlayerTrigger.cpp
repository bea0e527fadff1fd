#include "game/player/PlayerTrigger.h"

namespace game {

engine::Event<>& PlayerTrigger::OnFinishLineReached() {
    static engine::Event<> event;
    return event;
}

}  // namespace game
