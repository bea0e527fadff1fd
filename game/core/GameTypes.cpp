#include "game/core/GameTypes.h"

namespace game {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Start:
            return "Start";
        case GameState::Ingame:
            return "Ingame";
        case GameState::Endgame:
            return "Endgame";
        case GameState::Shop:
            return "Shop";
    }
    return "Start";
}

}  // namespace game
