/*
 * Opens the local leaderboard on a built scene and checks the ranks it shows, the values it keeps
 * in preferences and the name the player types. A showing stores a new best rank and counts the
 * player's rank down over about two seconds, so the text is read both at once and after a wait.
 * The last test reads a name table without any scene.
 */
#include "GameFixture.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LocalLbElement.h"
#include "game/leaderboard/LocalLeaderboard.h"

#include <fmt/format.h>

#include <set>

namespace {

using game::LocalLeaderboard;

struct Leaderboard : GameFixture {
    void SetUp() override {
        WriteLevel(1);
        Build();
        Frames(1);
    }
    LocalLeaderboard& Board() { return *LocalLeaderboard::instance; }
    engine::Preferences& Prefs() { return services->Prefs(); }
    int RowRank(int row) { return Board().localLbElements[static_cast<std::size_t>(row)]->data.rank; }
    std::string PlayerRankText() { return Board().playersElement->rankText->text; }
    void Show() { Board().Open(1234); }
};

TEST_F(Leaderboard, TheFirstShowingCountsThePlayerDownToFourRowsFromTheTop) {
    Show();
    const int best = Prefs().GetInt("LbMaxPlayerRank", -1);
    EXPECT_GE(best, 29000);
    EXPECT_LE(best, 29999);
    EXPECT_EQ(RowRank(37), best);
    EXPECT_EQ(RowRank(0), best - 37);
    // With a best of 29500 the rows run from 29463 to 29500, the player stands at 29466 and the
    // text starts at #29666.
    const int player = best - 34;
    EXPECT_EQ(Board().PlayerRank(), player);
    EXPECT_EQ(PlayerRankText(), fmt::format("#{}", player + 200));
    EXPECT_EQ(Board().playersElement->playerScoreText->text, "1234");
    EXPECT_EQ(Board().playersElement->nameInputfield->GetText(), "YOU");
    std::set<std::string> names;
    for (const auto* row : Board().localLbElements) names.insert(row->data.pname);
    EXPECT_EQ(names.size(), 38u) << "38 different rivals";
    Seconds(2.1f);
    EXPECT_EQ(PlayerRankText(), fmt::format("#{}", player));
    EXPECT_EQ(Prefs().GetInt("LbPlayerRank", -1), player);
}

TEST_F(Leaderboard, LaterShowingsClimbFromTheStoredRankAndNeverGoBelowOne) {
    struct Row {
        int stored;
        int low, high;  // the new best rank's range
    };
    // A stored 10000 improves by 480 to 499. The small and negative ranks have no room for that,
    // so their new best is 101 or more, and the top row, 37 ranks lower, is still at least 64.
    for (const Row& row :
         {Row{10000, 9501, 9520}, Row{489, 101, 2008}, Row{300, 101, 2000}, Row{-500, 101, 2000}}) {
        Prefs().SetInt("LbMaxPlayerRank", row.stored);
        Prefs().SetInt("LbPlayerRank", 77777);
        Show();
        const int best = Prefs().GetInt("LbMaxPlayerRank", -1);
        EXPECT_GE(best, row.low) << row.stored;
        EXPECT_LE(best, row.high) << row.stored;
        EXPECT_EQ(PlayerRankText(), "#77777") << "counts down from the last stored rank";
        for (int r = 0; r < LocalLeaderboard::kRows; ++r) EXPECT_GE(RowRank(r), 1);
        Board().Close();
        Seconds(2.5f);
    }
}

TEST_F(Leaderboard, ATypedNameIsCleanedStoredAndShownNextTime) {
    struct Row {
        std::string typed, stored;
    };
    // The 26-character name is cut to 20, the tab and newline are dropped, and an empty name stays
    // empty instead of turning back into YOU.
    for (const Row& row :
         {Row{"Dana", "Dana"}, Row{"", ""}, Row{"Averyveryverylongname12345", "Averyveryverylongnam"},
          Row{"Al\tex\n", "Alex"}}) {
        Show();
        Board().playersElement->nameInputfield->SetText(row.typed);
        EXPECT_EQ(Prefs().GetString("LbPlayerName", "?"), row.stored) << row.typed;
        Board().Close();
        Seconds(2.5f);
        Show();
        EXPECT_EQ(Board().playersElement->nameInputfield->GetText(), row.stored);
        Board().Close();
        Seconds(2.5f);
    }
}

TEST(LeaderboardNames, TheTableGivesItsUsedColumnsAndDrawsWithoutRepeats) {
    // Hindu and Chinese are columns the reader passes over, as it does the blank Italian name and
    // the row that is not an object.
    const auto data = game::LeaderboardNamesData::Read(
        nlohmann::json{
            {"sheet1",
             {{{"L", 1}, {"English", "Ann"}, {"Hindu", "Skip"}, {"Italian", " "}, {"Argentina", "Bea"}},
              {{"L", 2}, {"Chinese", "Skip"}, {"Polish", "Cyl"}},
              "not a row"}}},
        "names");
    ASSERT_TRUE(data);
    // Ann precedes Bea although the JSON object keeps its keys sorted, Argentina before English:
    // the reader follows its own column order.
    EXPECT_EQ(data->wholeNames, (std::vector<std::string>{"Ann", "Bea", "Cyl"}));
    engine::Random random(3);
    const auto drawn = data->GetRandomNames(random, 5);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()),
              (std::set<std::string>{"Ann", "Bea", "Cyl"}));
    EXPECT_FALSE(game::LeaderboardNamesData::Read(nlohmann::json::array(), "names"));
}

}  // namespace
