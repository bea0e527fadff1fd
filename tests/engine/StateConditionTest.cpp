/*
 * Checks the small condition language that is evaluated against a JSON state. Parsing turns text
 * into a condition or an error, and the condition can then be tested against a state, list the
 * top-level keys it needs and describe what the state holds for them. Two tables cover the rules:
 * expressions that parse, with the expected answer, and texts that must be refused.
 */
#include "app/StateCondition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parsed on first use and then shared; being const, no case can change it for another.
const nlohmann::json& SampleState() {
    static const nlohmann::json state = nlohmann::json::parse(R"({
        "gameState": "Endgame",
        "time": 1.5,
        "level": {"number": 3, "id": 0},
        "characters": [{"name": "beauty", "money": 120}, {"name": "thief", "money": 0}],
        "player": {"isMoving": true}
    })");
    return state;
}

struct Case {
    const char* expression;
    bool holds;
};

// Makes GoogleTest name a failing case by its expression.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.expression;
}

class StateConditionHolds : public testing::TestWithParam<Case> {};

TEST_P(StateConditionHolds, OnTheSampleState) {
    const auto condition = app::StateCondition::Parse(GetParam().expression);
    ASSERT_TRUE(condition) << condition.Error();
    EXPECT_EQ(condition->Holds(SampleState()), GetParam().holds);
}

// Dots step into objects by key and into arrays by index, so characters.0.money is 120. Words need
// no quotes, nor operators any spaces. A missing key fails == and != alike, so one is not the
// negation of the other.
INSTANTIATE_TEST_SUITE_P(
    Expressions, StateConditionHolds,
    testing::Values(Case{"gameState == Endgame", true}, Case{"gameState == \"Endgame\"", true},
                    Case{"gameState != Endgame", false}, Case{"gameState == Start", false},
                    Case{"level.number >= 3", true}, Case{"level.number > 3", false},
                    Case{"level.number <= 3", true}, Case{"time < 1.5", false}, Case{"time >= 1.5", true},
                    Case{"characters.0.money == 120", true}, Case{"characters.1.name == thief", true},
                    Case{"characters.2.money == 0", false},  // past the end
                    Case{"characters.money == 0", false},    // an array needs an index
                    Case{"player.isMoving == true", true}, Case{"player.isMoving != false", true},
                    Case{"player.isMoving == 1", false},  // a bool is not a number
                    Case{"gameState != 3", true},         // different kinds are never equal
                    Case{"gameState > 3", false}, Case{"wallet == 0", false},  // missing keys fail
                    Case{"wallet != 0", false}, Case{"level.number==3&&gameState==Endgame", true},
                    Case{"level.number == 3 && time < 1", false}));

TEST(StateCondition, ReportsTheTopLevelKeysOnceAndDescribesWhatTheyHold) {
    const auto condition = app::StateCondition::Parse("level.number == 4 && level.id == 0 && wallet > 10");
    ASSERT_TRUE(condition) << condition.Error();
    // level occurs in two terms but is listed once, in order of first mention.
    EXPECT_EQ(condition->TopLevelKeys(), (std::vector<std::string>{"level", "wallet"}));
    // The description gives a part for each term, with the value found and not whether the term
    // holds: "level.number == 4" becomes "level.number is 3".
    EXPECT_EQ(condition->Describe(SampleState()), "level.number is 3, level.id is 0, wallet is missing");
}

class StateConditionRejects : public testing::TestWithParam<const char*> {};

TEST_P(StateConditionRejects, WithAReason) {
    const auto condition = app::StateCondition::Parse(GetParam());
    ASSERT_FALSE(condition);
    EXPECT_FALSE(condition.Error().empty());
}

// Ordering against a word or a bool, as in "a < foo", is refused while parsing, because the text
// alone shows it. "gameState > 3" in the table above parses and is simply false, since the kind of
// gameState is known only from the state.
INSTANTIATE_TEST_SUITE_P(Expressions, StateConditionRejects,
                         testing::Values("", "gameState", "gameState ==", "== 3", "a = 3", "a == 3 &&",
                                         "a == 3 b == 4", "a < foo", "a >= true", "a == \"x", "a..b == 1",
                                         "a. == 1", "a-b == 1"));

}  // namespace
