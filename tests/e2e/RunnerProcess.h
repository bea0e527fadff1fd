#pragma once

#include "common/RoadLevel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> stderrLines;

    bool StderrContains(std::string_view fragment) const;
    std::string Stderr() const;
};

// Runs the couple-runner executable (COUPLE_RUNNER_EXE) in a fresh temporary folder that also holds its
// data folder, so runs never touch the user's data or each other.
class RunnerTest : public testing::Test {
  protected:
    RunnerTest();
    ~RunnerTest() override;

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;
    // `arguments` are passed through the shell as written, after --data-dir; `launcher` (a command such as
    // setpriv) comes before the executable.
    RunResult Run(const std::string& arguments, const std::string& launcher = "") const;
    // The same with another copy of the executable.
    RunResult RunExecutable(const std::filesystem::path& exe, const std::string& arguments,
                            const std::string& launcher = "") const;
    // A headless run of the script text, dumping the state at its end to `dump.json`.
    RunResult RunScript(const std::string& text, const std::string& extraArguments = "") const;
    nlohmann::json ReadJson(const std::filesystem::path& file) const;
    // Levels holding only the couple on a straight 60-unit road in Dir()/levels; returns "--levels-dir <that
    // folder>".
    std::string WriteStraightLevels(std::initializer_list<int> ids) const;
    // Level 1 in Dir()/levels: the records on a straight road from z = 0 to `length`, with the
    // couple at z = 8, platforms under the whole road and the finish line at its end.
    std::string WriteStraightLevel(nlohmann::json records, float length) const;
    // The lines of the data folder's events.jsonl, and those of one name.
    std::vector<nlohmann::json> Events() const;
    std::vector<nlohmann::json> EventsNamed(const std::string& name) const;
    std::filesystem::path DumpFile() const { return m_dir / "dump.json"; }
    const std::filesystem::path& Dir() const { return m_dir; }

  private:
    std::filesystem::path m_dir;
};

using testlevel::Placed;

}  // namespace e2e
