#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

struct LocalLbElementData {
    int rank = 0;
    std::string pname;
    std::string country;  // the flag's picture
};

// One row of the leaderboard; the player's own row has a name input instead of a name text.
class LocalLbElement : public engine::Component {
  public:
    static constexpr const char* sharp = "#";

    engine::Text* rankText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* playerScoreText = nullptr;
    engine::Image* countryImage = nullptr;
    engine::InputField* nameInputfield = nullptr;
    LocalLbElementData data;

    void SetData(const LocalLbElementData& value);
    void SetPlayersData(const LocalLbElementData& value, int score);
    void ShowRank(int rank);
};

}  // namespace game
