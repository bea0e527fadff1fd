/*
 * Gives fixed names for the game state and ad type values.
 */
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
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new state is not handled.
    return "Start";
}

const char* ToString(ADType type) {
    switch (type) {
        case ADType::AfterBoxOpened:
            return "AfterBoxOpened";
        case ADType::AfterContinue:
            return "AfterContinue";
        case ADType::None:
            return "None";
    }
    return "None";
}

}  // namespace game
