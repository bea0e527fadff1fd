/*
 * Builds the leaderboard panel and gives the board component what it needs to fill itself: names,
 * flags, a row factory, the scroll view and the player's row. The outer holder carries the
 * component and the inner base carries the visuals, so the board can be awake while nothing is
 * drawn. Rival rows are not made here; the board makes them through the factory. The holder is
 * activated only once the wiring is complete.
 */
#include "content/scene/LeaderboardPanel.h"

#include "content/ui/FlagPictures.h"
#include "content/ui/UiBuilder.h"
#include "content/ui/UiColors.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LocalLbElement.h"
#include "game/leaderboard/LocalLeaderboard.h"

#include <string>

namespace content {
namespace {

using C = UiColors;
// The pitch from one row to the next. Rows are drawn 12 shorter, at 118, which leaves the gap
// between them.
constexpr float kRowHeight = 130.0f;
constexpr float kRowWidth = 860.0f;

// One row: rank, flag, name (or, for the player, a name input) and, for the player, the score.
game::LocalLbElement& Row(engine::Transform& parent, const std::string& name, float y, bool player) {
    engine::SceneObject& row = UiRect(parent, name, {{0.5f, 1.0f}, {kRowWidth, kRowHeight - 12}, {0, y}});
    UiImage(row.GetTransform(), name + "Back", {{0.5f, 0.5f}, {kRowWidth, kRowHeight - 12}, {0, 0}},
            player ? C::kGold : glm::vec4(1.0f, 1.0f, 1.0f, 0.92f), "row");
    auto& element = row.AddComponent<game::LocalLbElement>();
    engine::Transform& r = row.GetTransform();
    element.rankText = &UiLabel(r, name + "Rank", {{0.0f, 0.5f}, {220, 100}, {130, 0}}, "#1", 52, C::kInk);
    element.countryImage =
        &UiImage(r, name + "Flag", {{0.0f, 0.5f}, {84, 56}, {290, 0}}, C::kWhite, "flag_0");
    // The two kinds of row fill different pointers: a player's row has nameInputfield and
    // playerScoreText but no nameText, and a rival's row has only nameText.
    if (player) {
        engine::Text& typed =
            UiLabel(r, name + "NameText", {{0.5f, 0.5f}, {360, 100}, {40, 0}}, "", 52, C::kInk);
        auto& input = typed.Object().AddComponent<engine::InputField>();
        input.textComponent = &typed;
        // The input shares the text's object, so this renames that object too; a search for the
        // row's NameText finds nothing.
        input.Object().SetName("LeaderboardNameInput");
        element.nameInputfield = &input;
        element.playerScoreText =
            &UiLabel(r, name + "Score", {{1.0f, 0.5f}, {220, 100}, {-120, 0}}, "0", 52, C::kInk);
    } else {
        element.nameText = &UiLabel(r, name + "Name", {{0.5f, 0.5f}, {420, 100}, {70, 0}}, "", 52, C::kInk);
    }
    return element;
}

}  // namespace

LeaderboardButtons BuildLeaderboard(engine::Transform& canvas,
                                    std::shared_ptr<const game::LeaderboardNamesData> names) {
    // Wired while inactive: the board builds its rows when it first wakes.
    engine::SceneObject& holder = UiPanel(canvas, "Leaderboard", false);
    auto& board = holder.AddComponent<game::LocalLeaderboard>();
    board.names = std::move(names);
    board.countrySprites = FlagPictureNames();

    engine::SceneObject& base = UiPanel(holder.GetTransform(), "LeaderboardBoard", false);
    board.leaderboardBase = &base;
    engine::Transform& b = base.GetTransform();
    UiImage(b, "LeaderboardShade", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}, C::kShade)
        .Object()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    auto& card = UiImage(b, "LeaderboardCard", {{0.5f, 0.5f}, {960, 1360}, {0, 80}}, C::kNight, "card");
    engine::Transform& c = card.GetTransform();
    UiLabel(c, "LeaderboardTitle", {{0.5f, 1.0f}, {900, 130}, {0, -90}}, "LEADERBOARD", 84, C::kGold);

    engine::SceneObject& view = UiRect(c, "LeaderboardView", {{0.5f, 0.5f}, {kRowWidth + 40, 880}, {0, 50}});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // As tall as all rows together, far more than the 880 high view, which shows between six and
    // seven rows at a time.
    engine::SceneObject& grid =
        UiRect(view.GetTransform(), "LeaderboardGrid",
               {{0.5f, 1.0f}, {kRowWidth, kRowHeight * game::LocalLeaderboard::kRows}, {0, 0}});
    auto* gridRect = grid.GetComponent<engine::RectTransform>();
    // Hung by its top edge, so offset 0 puts the first row at the top of the view and the grid
    // extends downwards.
    gridRect->pivot = {0.5f, 1.0f};
    scroll.content = gridRect;
    board.scrollRect = &scroll;
    board.gridRect = gridRect;
    board.localElementPrefab = [](engine::Transform& parent) -> game::LocalLbElement& {
        // Counted before the new row is added, so the first gets 0. Its centre is at -130 * 0.5 =
        // -65, the next at -195. Any other child in the grid would shift the rows.
        const int index = parent.ChildCount();
        return Row(parent, "LeaderboardRow" + std::to_string(index),
                   -kRowHeight * (static_cast<float>(index) + 0.5f), false);
    };

    board.playersElement = &Row(c, "LeaderboardPlayerRow", 0.0f, true);
    // Replaces the top anchor that Row gives with the card's bottom edge, 150 up, which is below
    // the scroll view.
    board.playersElement->Object().GetComponent<engine::RectTransform>()->Pin(
        {0.5f, 0.0f}, {kRowWidth, kRowHeight - 12}, {0, 150});
    board.closeButon =
        &UiButton(c, "LeaderboardCloseButton", {{1.0f, 1.0f}, {110, 110}, {-60, -60}}, "X", C::kPink, 60);
    engine::Button& next = UiButton(b, "LeaderboardContinueButton", {{0.5f, 0.12f}, {560, 150}, {0, 0}},
                                    "CONTINUE", C::kGreen, 68);
    // Must stay last, after the pointers and the factory are set. The base remains inactive, so
    // the board is still not visible.
    holder.SetActive(true);
    return {&next, board.closeButon};
}

}  // namespace content
