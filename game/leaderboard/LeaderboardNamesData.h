#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// One row of the rivals' name table, one column per language, as the designers keep it.
struct MstItemEntity {
    int L = 0;
    std::string English, Turkish, French, German, Spanish, Hindu, Asian, Polish, Brazil, Portuguese, Italian,
        Russian, Argentina, Chinese;
};

// The names the leaderboard's rivals are drawn from.
class LeaderboardNamesData {
  public:
    std::vector<MstItemEntity> sheet1;
    std::vector<std::string> wholeNames;

    // `count` distinct names in random order (all of them when the table holds fewer).
    std::vector<std::string> GetRandomNames(engine::Random& random, int count) const;
    std::string GetRandomName(engine::Random& random) const;
    // Rebuilds `wholeNames` from the table's columns that are drawn from, skipping blanks.
    void SetNamesEntity();

    // The table from its JSON asset ({"sheet1": [rows]}); an unusable row is skipped with a log line.
    static engine::Result<LeaderboardNamesData> Read(const nlohmann::json& json,
                                                     const std::string& sourceName);
};

}  // namespace game
