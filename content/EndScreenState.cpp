/*
 * Describes the end-of-level screen and the leaderboard for the state dump. Both builders start
 * from global instances that may be absent, and they then return the same fields filled with nulls
 * or defaults. The end screen's money figures depend on a second test, whether the multiplier
 * itself is showing, and the offer is found by asking the pop-ups in a fixed order.
 */
#include "content/EndScreenState.h"

#include "engine/core/SceneObject.h"
#include "game/ads/DynamicRewardedController.h"
#include "game/economy/CharacterOfferPopUp.h"
#include "game/economy/CivilRewardedPopUp.h"
#include "game/leaderboard/LocalLeaderboard.h"
#include "game/levelend/AwardPopUp.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/screens/EndUI.h"
#include "host/StateDump.h"

namespace content {
namespace {

// A component counts as showing when it exists and its object is active together with its parents;
// a null pointer gives false.
bool Showing(const engine::Component* component) {
    return component && component->Object().ActiveInHierarchy();
}

// The offer in front of the player, the topmost first.
nlohmann::json Offer(const game::EndUI& end) {
    // The first match wins, so with both the award and the leaderboard up the answer is "award".
    // The award is judged by its main object, which may be unset, and the others by their own open
    // state.
    if (const game::AwardPopUp* award = game::AwardPopUp::instance;
        award && award->main && award->main->ActiveInHierarchy())
        return "award";
    if (game::CharacterOfferPopUp::instance && game::CharacterOfferPopUp::instance->isOpen)
        return "character";
    if (end.civilPopUp && end.civilPopUp->IsOpen()) return "civilian";
    if (game::LocalLeaderboard::instance && game::LocalLeaderboard::instance->IsShown()) return "leaderboard";
    return nullptr;
}

nlohmann::json EndScreen() {
    const game::EndUI* end = game::EndUI::Instance;
    if (!Showing(end)) {
        // The busted flag is static, so it is reported even when no end screen shows.
        return {{"result", nullptr}, {"busted", game::EndUI::isBusted}, {"multiplierShown", false},
                {"cell", nullptr},   {"claimAmount", nullptr},          {"getAmount", nullptr},
                {"offer", nullptr}};
    }
    const game::DynamicRewardedController* multiplier = end->dynamicRewardedController;
    // While the multiplier is hidden its cell and both amounts are null rather than stale numbers.
    // The multiplierShown field comes from the screen's own answer, not from this test.
    const bool live = Showing(multiplier);
    return {{"result", end->Result() == game::GameResult::Win ? "win" : "fail"},
            {"busted", game::EndUI::isBusted},
            {"multiplierShown", end->MultiplierShown()},
            {"cell", live ? nlohmann::json(multiplier->lastIndex) : nlohmann::json(nullptr)},
            {"claimAmount", live ? nlohmann::json(multiplier->rewardMoney) : nlohmann::json(nullptr)},
            {"getAmount",
             live ? nlohmann::json(game::LevelEndLadder::totalMoneyOnLevelEnd) : nlohmann::json(nullptr)},
            {"offer", Offer(*end)}};
}

nlohmann::json Leaderboard() {
    const game::LocalLeaderboard* board = game::LocalLeaderboard::instance;
    if (!board) return {{"shown", false}, {"rank", nullptr}, {"name", game::LocalLeaderboard::kDefaultName}};
    // A negative rank means no rank and becomes null, while rank 0 is kept as a number.
    return {{"shown", board->IsShown()},
            {"rank", board->PlayerRank() < 0 ? nlohmann::json(nullptr) : nlohmann::json(board->PlayerRank())},
            {"name", board->PlayerName()}};
}

}  // namespace

void AddEndScreenStateKeys(host::StateDump& dump) {
    dump.Add("endScreen", [] { return EndScreen(); });
    dump.Add("leaderboard", [] { return Leaderboard(); });
}

}  // namespace content
