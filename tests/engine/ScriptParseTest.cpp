/*
 * Feeds script text to the parser and checks both outcomes. One well-formed text must come back as
 * numbered lines, each holding a typed command in a variant, and a table of malformed lines must
 * each turn the whole parse into an error. The error text is checked by fragments, so the wording
 * around them may change as long as the line number, the line itself and the expected usage stay
 * in it.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    // Nine source lines less the comment and the blank leave seven commands. The awkward parts are
    // deliberate: a # inside a JSON string, a carriage return before one newline, and a condition
    // with spaces ahead of its timeout.
    const char* text =
        "# a comment line\n"
        "\n"
        "wait 1.5   # settle\n"
        "tap 10 20\n"
        "drag 0 0 100 -50 0.25\n"
        "key escape\n"
        "remote PlayerSpeed {\"a\": [1, 2], \"b\": \"# not a comment\"}\n"
        "screenshot start\r\n"
        "until level.number >= 2 && gameState == \"Ingame\" 30\n";
    const auto script = app::ParseScript(text);
    ASSERT_TRUE(script) << script.Error();
    ASSERT_EQ(script->lines.size(), 7u);

    EXPECT_EQ(script->lines[0].number, 3);
    EXPECT_EQ(script->lines[0].text, "wait 1.5");
    EXPECT_DOUBLE_EQ(std::get<app::script::Wait>(script->lines[0].command).seconds, 1.5);

    // A tap is a drag that takes no time.
    const auto& tap = std::get<app::script::Drag>(script->lines[1].command);
    EXPECT_EQ(tap.from, glm::vec2(10, 20));
    EXPECT_EQ(tap.to, glm::vec2(10, 20));
    EXPECT_EQ(tap.seconds, 0.0);

    const auto& drag = std::get<app::script::Drag>(script->lines[2].command);
    EXPECT_EQ(drag.to, glm::vec2(100, -50));
    EXPECT_DOUBLE_EQ(drag.seconds, 0.25);

    EXPECT_EQ(std::get<app::script::Key>(script->lines[3].command).name, "ESCAPE");

    const auto& remote = std::get<app::script::Remote>(script->lines[4].command);
    EXPECT_EQ(remote.key, "PlayerSpeed");
    EXPECT_EQ(remote.value, nlohmann::json::parse(R"({"a": [1, 2], "b": "# not a comment"})"));

    EXPECT_EQ(std::get<app::script::Screenshot>(script->lines[5].command).file, "start.png");
    // The result points into script->lines, so this compares addresses, not contents.
    ASSERT_EQ(script->FirstNeedingRendering(), &script->lines[5]);

    const auto& until = std::get<app::script::Until>(script->lines[6].command);
    EXPECT_EQ(until.condition.Text(), "level.number >= 2 && gameState == \"Ingame\"");
    EXPECT_EQ(until.condition.Terms().size(), 2u);
    EXPECT_EQ(until.timeoutSeconds, 30.0);
}

// A script line that must be refused.
struct BadLine {
    const char* line;
    const char* reason;  // a fragment of the error
};

// GoogleTest finds this by argument-dependent lookup and prints the line instead of the struct's
// bytes.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.line;
}

class ScriptParseBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseBadLine, NamesTheLineNumberTheLineAndTheReason) {
    const BadLine& bad = GetParam();
    // "wait 1" and a blank line go first, which puts the bad line at 3. Good lines on both sides
    // show that one bad line rejects the script.
    const auto script = app::ParseScript(std::string("wait 1\n\n") + bad.line + "\nwait 1\n");
    ASSERT_FALSE(script);
    const std::string& error = script.Error();
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find(bad.line), std::string::npos) << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
}

// The last word of an until line is taken as the timeout. So "until gameState == 5" loses its 5 to
// the timeout and leaves the condition "gameState ==", while in "until gameState == Endgame" the
// word Endgame fails as a number of seconds.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParseBadLine,
    testing::Values(BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"tap 1", "tap X Y"},
                    BadLine{"tap 1 y", "tap X Y"}, BadLine{"press 1 2 3", "press X Y"},
                    BadLine{"wait -1", "wait SECONDS"}, BadLine{"wait", "wait SECONDS"},
                    BadLine{"frames 1.5", "frames N"}, BadLine{"release now", "release"},
                    BadLine{"drag 0 0 1 1", "drag X0 Y0 X1 Y1 SECONDS"},
                    BadLine{"focus away", "focus lost|gained"}, BadLine{"ads rewarded maybe", "ads rewarded"},
                    BadLine{"ads banner ready", "ads interstitial"},
                    BadLine{"remote Speed {1:", "remote KEY JSON_VALUE"},
                    BadLine{"remote Speed", "remote KEY"}, BadLine{"screenshot a/b", "screenshot NAME"},
                    BadLine{"click", "click WIDGET_NAME"},
                    BadLine{"until gameState == Endgame", "TIMEOUT_SECONDS"},
                    BadLine{"until gameState == 5", "bad condition 'gameState =='"},
                    BadLine{"until level.number < Endgame 5", "needs a number"},
                    BadLine{"until gameState Endgame 5", "KEY OP VALUE"}));

TEST(ScriptParse, LoadNamesTheFile) {
    const auto script = app::LoadScript("/nonexistent/input.txt");
    ASSERT_FALSE(script);
    EXPECT_NE(script.Error().find("/nonexistent/input.txt"), std::string::npos) << script.Error();
}

}  // namespace
