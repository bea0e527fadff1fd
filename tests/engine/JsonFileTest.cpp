/*
 * Tests ParseJson's depth limit, its agreement with nlohmann::json on ordinary documents, and what
 * a running DesktopPublisher does when its remote file turns into one that is too deep. The limit
 * is tested on both sides of its edge and far beyond it, and a refused file must leave the earlier
 * values in use.
 */
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopPublisher.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Wraps the inner text in arrays: Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonFile, DocumentsDeeperThanTheLimitAreRefusedBeforeTheyAreBuilt) {
    struct Case {
        std::string text;
        const char* error;  // null: parsed
    };
    // Objects count as levels too: one object around 63 arrays is at the limit of 64, and around
    // 64 arrays it is over. The text cut to its 200000 opening brackets is also invalid JSON, yet
    // must report its depth, which shows that the limit acts before the end of the text is
    // reached.
    const Case cases[] = {
        {Nested(engine::kMaxJsonDepth, "1"), nullptr},
        {"{\"a\": " + Nested(engine::kMaxJsonDepth - 1) + "}", nullptr},
        {Nested(engine::kMaxJsonDepth + 1), "nests deeper than 64 levels"},
        {"{\"a\": " + Nested(engine::kMaxJsonDepth) + "}", "nests deeper than 64 levels"},
        {Nested(200000), "nests deeper than 64 levels"},
        {Nested(200000).substr(0, 200000), "nests deeper than 64 levels"},
        {"[1, 2", "is not valid JSON"},
        {"", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto parsed = engine::ParseJson(c.text);
        if (!c.error) {
            // Prints at most 80 characters, as some of these texts are hundreds of thousands long.
            EXPECT_TRUE(parsed.Ok()) << c.text.substr(0, 80);
        } else {
            ASSERT_FALSE(parsed.Ok()) << c.text.substr(0, 80);
            EXPECT_EQ(parsed.Error(), c.error);
        }
    }
}

TEST(JsonFile, BuildsTheSameDocumentTheLibraryParses) {
    const char* texts[] = {
        "null",
        "true",
        "-12",
        "18446744073709551615",
        "2.5e-3",
        R"("a \"quoted\" line\n\u00e9")",
        "[]",
        "{}",
        R"([1, [2, [3, []], {"x": [4, 5]}], "six", {"seven": {"eight": [9]}}, null, false])",
        R"({"b": 1, "a": {"c": [true, {"d": -0.5}], "e": {}}, "f": [[], [[]]], "g": "h"})",
        R"({"same": 1, "other": 2, "same": [3]})",
        R"({"CapturedDatas": [{"PrefabID": 4, "TransformData": {"Position": [0.0, -0.05, 5.0]}}],
            "LevelID": 17, "pathPointsData": null})",
    };
    for (const char* text : texts) {
        const auto parsed = engine::ParseJson(text);
        ASSERT_TRUE(parsed.Ok()) << text;
        EXPECT_EQ(*parsed, nlohmann::json::parse(text)) << text;
        // Equality treats 1 and 1.0 as the same number; the dumped text tells them apart.
        EXPECT_EQ(parsed->dump(), nlohmann::json::parse(text).dump()) << text;
    }
}

TEST(JsonFile, DeepRemoteFileSwappedInWhileRunningKeepsTheValuesInForce) {
    const auto file =
        std::filesystem::temp_directory_path() / ("deep-remote-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(file) << R"({"player_speed": 8.5})";
    engine::EventJournal journal;
    engine::DesktopPublisher publisher(journal, file);
    ASSERT_TRUE(publisher.LoadRemoteFile().Ok());
    std::ofstream(file) << "{\"player_speed\": " << Nested(200000) << "}";
    // Moves the file's time forward, since two writes in quick succession could carry the same
    // time and hide the change.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    engine::LogCapture log;
    publisher.Update(2.0f);
    // The fallback of 6 differs from the stored 8.5, so a value that had been dropped would show.
    EXPECT_FLOAT_EQ(publisher.Remote().GetFloat("player_speed", 6.0f), 8.5f);
    EXPECT_EQ(log.Count("nests deeper than 64 levels"), 1u);
    std::filesystem::remove(file);
}

}  // namespace
