/*
 * Writes one row's rank, name, flag and score into whichever widgets the row has, so an unset
 * widget pointer just skips that part.
 */
#include "game/leaderboard/LocalLbElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void LocalLbElement::SetData(const LocalLbElementData& value) {
    data = value;
    ShowRank(value.rank);
    if (nameText) nameText->text = value.pname;
    if (countryImage) countryImage->sprite = value.country;
}

void LocalLbElement::SetPlayersData(const LocalLbElementData& value, int score) {
    SetData(value);
    // Filled without notifying, so showing the stored name is not handled as if the player had
    // typed it.
    if (nameInputfield) nameInputfield->SetTextWithoutNotify(value.pname);
    if (playerScoreText) playerScoreText->text = std::to_string(score);
}

void LocalLbElement::ShowRank(int rank) {
    if (rankText) rankText->text = fmt::format("{}{}", sharp, rank);
}

}  // namespace game
