/*
 * Feeds values to a remote config whose keys were declared with a type, default and limits, and
 * checks which it keeps and what it logs. One table of declarations serves every test; a second
 * table pairs inputs with the value expected to be held. A refused value leaves its key unset and
 * costs one log line, whether the value comes from a direct call, a file loaded after the
 * declaration, or a file loaded before it.
 */
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::RemoteKeyDeclaration;
using engine::RemoteType;

// Key, type, default, then the limits. For text the upper limit bounds the length: five characters
// pass below and nine are refused.
const std::vector<RemoteKeyDeclaration> kSpecs = {
    {"speed", RemoteType::Float, 6.0, 0.5, 30.0},
    {"count", RemoteType::Int, 3, 0, 100},
    {"on", RemoteType::Bool, true},
    {"list", RemoteType::String, "a-b", 0, 8},
};

struct Case {
    const char* key;
    nlohmann::json value;
    nlohmann::json held;  // null: refused
};

// Text is converted when all of it parses as the declared type ("45" but not "4x"), and 7.0 counts
// as a whole number while 7.5 does not.
const std::vector<Case> kCases = {
    {"speed", 8.5, 8.5},
    {"speed", "12", 12.0},
    {"speed", -5, nullptr},
    {"speed", 1e39, nullptr},
    {"speed", 0.4, nullptr},
    {"speed", "fast", nullptr},
    {"speed", "nan", nullptr},
    {"speed", nlohmann::json::array({1}), nullptr},
    {"count", 100, 100},
    {"count", "45", 45},
    {"count", 7.0, 7},
    {"count", 7.5, nullptr},
    {"count", 101, nullptr},
    {"count", -2147483648LL, nullptr},
    {"count", 1e20, nullptr},
    {"count", "4x", nullptr},
    {"on", false, false},
    {"on", "True", true},
    {"on", 0, false},
    {"on", 7, nullptr},
    {"on", "yes", nullptr},
    {"on", nullptr, nullptr},
    {"list", "x-y-z", "x-y-z"},
    {"list", 5, "5"},
    {"list", "123456789", nullptr},
    {"list", true, nullptr},
    {"list", nlohmann::json::object(), nullptr},
};

TEST(RemoteKeyDeclaration, DeclaredKeysHoldOnlyValuesOfTheirTypeAndRange) {
    for (const Case& c : kCases) {
        const std::string label = std::string(c.key) + " = " + c.value.dump();
        engine::RemoteConfig remote;
        remote.Declare(kSpecs);
        // Capturing starts after Declare, so only what Set logs is counted.
        engine::LogCapture log;
        remote.Set(c.key, c.value);
        if (c.held.is_null()) {
            EXPECT_FALSE(remote.Has(c.key)) << label;
            const auto lines = log.Lines();
            ASSERT_EQ(lines.size(), 1u) << label;
            const std::string& line = lines[0];
            EXPECT_NE(line.find('"' + std::string(c.key) + '"'), std::string::npos) << line;
            EXPECT_NE(line.find(c.value.dump()), std::string::npos) << line;
            EXPECT_NE(line.find("the default"), std::string::npos) << line;
        } else {
            EXPECT_EQ(remote.Values().at(c.key), c.held) << label;
            EXPECT_TRUE(log.Lines().empty()) << label;
        }
    }
}

TEST(RemoteKeyDeclaration, FileAndLateDeclarationAreCheckedAlikeAndUndeclaredKeysPass) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("remote-declaration-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadFile reads it.
    std::ofstream(file) << R"({"speed": 1e39, "count": 50, "on": "maybe", "other": [1, 2]})";
    engine::RemoteConfig early;
    early.Declare(kSpecs);
    engine::RemoteConfig late;
    engine::LogCapture log;
    ASSERT_TRUE(early.LoadFile(file).Ok());
    ASSERT_TRUE(late.LoadFile(file).Ok());
    EXPECT_EQ(log.Count("Remote value"), 2u) << "one line per refused value";
    // Declaring checks the values already loaded: the same two are refused again, 2 + 2 lines.
    late.Declare(kSpecs);
    EXPECT_EQ(log.Count("Remote value"), 4u);
    for (const engine::RemoteConfig* remote : {&early, &late}) {
        EXPECT_FLOAT_EQ(remote->GetFloat("speed", 6.0f), 6.0f);
        EXPECT_EQ(remote->GetInt("count", 3), 50);
        EXPECT_TRUE(remote->GetBool("on", true));
        EXPECT_EQ(remote->Values().at("other"), nlohmann::json::array({1, 2}));
    }
    std::filesystem::remove(file);
}

TEST(RemoteKeyDeclaration, ComplaintQuotesAtMostTwoHundredCharactersOfTheValue) {
    engine::RemoteConfig remote;
    remote.Declare(kSpecs);
    engine::LogCapture log;
    remote.Set("list", std::string(1'000'000, 'x'));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 400u);
    // A million characters plus the two quotes of the JSON text.
    EXPECT_NE(lines[0].find("1000002 bytes"), std::string::npos) << lines[0];
}

}  // namespace
