/*
 * Runs the game executable through the shell and hands its results back to the tests as exit code,
 * stderr lines and JSON. A test first writes its input files into the fixture's temporary folder,
 * then starts a run, then reads the dump or the event log. RunScript builds on Run, and Run on
 * RunExecutable, which starts the process. Runs within one test share the data folder, so a later
 * run sees what an earlier one stored.
 */
#include "e2e/RunnerProcess.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// Single quotes keep spaces and shell characters in a path literal; the path itself must hold no
// single quote, which would end the quoting early.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = path.string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

bool RunResult::StderrContains(std::string_view fragment) const {
    return std::any_of(stderrLines.begin(), stderrLines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::string RunResult::Stderr() const {
    std::string text;
    for (const std::string& line : stderrLines) text += line + "\n";
    return text;
}

RunnerTest::RunnerTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "couple-runner-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, hence the writable string. On failure m_dir stays empty,
    // which RunExecutable reports and the destructor skips.
    if (mkdtemp(pattern.data())) m_dir = pattern;
}

RunnerTest::~RunnerTest() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, error);
}

std::filesystem::path RunnerTest::WriteFile(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = m_dir / name;
    std::ofstream(file) << text;
    return file;
}

RunResult RunnerTest::Run(const std::string& arguments, const std::string& launcher) const {
    const char* exe = std::getenv("COUPLE_RUNNER_EXE");
    if (!exe) {
        ADD_FAILURE() << "COUPLE_RUNNER_EXE is not set";
        return {};
    }
    return RunExecutable(exe, arguments, launcher);
}

RunResult RunnerTest::RunExecutable(const std::filesystem::path& exe, const std::string& arguments,
                                    const std::string& launcher) const {
    if (m_dir.empty()) {
        ADD_FAILURE() << "no temporary folder could be made";
        return {};
    }
    const std::filesystem::path errors = m_dir / "stderr.txt";
    // The launcher stays unquoted so that it can be several words or end in "&&". Both
    // redirections truncate, so each run replaces the output of the one before.
    const std::string command = launcher + " " + Quoted(exe) + " --data-dir " + Quoted(m_dir / "data") + " " +
                                arguments + " > " + Quoted(m_dir / "stdout.txt") + " 2> " + Quoted(errors);
    const int status = std::system(command.c_str());
    RunResult result;
    // WEXITSTATUS has meaning only after a normal exit; a shell ended by a signal, or never
    // started, gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.stderrLines = ReadLines(errors);
    return result;
}

RunResult RunnerTest::RunScript(const std::string& text, const std::string& extraArguments) const {
    const std::filesystem::path script = WriteFile("script.txt", text);
    return Run("--headless --script " + Quoted(script) + " --dump-state " + Quoted(DumpFile()) + " " +
               extraArguments);
}

nlohmann::json RunnerTest::ReadJson(const std::filesystem::path& file) const {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value, for which
    // is_object() is false.
    return nlohmann::json::parse(in, nullptr, false);
}

std::string RunnerTest::WriteStraightLevel(nlohmann::json records, float length) const {
    const std::filesystem::path folder = m_dir / "levels";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the level is fully written
    // before a run can start.
    std::ofstream(folder / "level_1.json") << testlevel::StraightLevel(std::move(records), length).dump();
    return "--levels-dir " + folder.string();
}

std::vector<nlohmann::json> RunnerTest::Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(m_dir / "data" / "events.jsonl");
    // Unlike ReadJson, this throws on a malformed line; a missing log gives an empty list.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<nlohmann::json> RunnerTest::EventsNamed(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const auto& e : Events()) {
        if (e["name"] == name) found.push_back(e);
    }
    return found;
}

std::string RunnerTest::WriteStraightLevels(std::initializer_list<int> ids) const {
    const std::filesystem::path folder = m_dir / "levels";
    std::filesystem::create_directories(folder);
    for (int id : ids) {
        // A brace list becomes a JSON object when each element is a pair led by a string, so the
        // extra braces around the one record keep CapturedDatas an array.
        const nlohmann::json level{
            {"LevelID", id},
            {"CapturedDatas", {{{"PrefabID", 1}, {"TransformData", {{"Position", {0, 0.5, 2}}}}}}},
            {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}}}}}};
        std::ofstream(folder / ("level_" + std::to_string(id) + ".json")) << level.dump();
    }
    return "--levels-dir " + folder.string();
}

}  // namespace e2e
