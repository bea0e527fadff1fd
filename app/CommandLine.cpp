/*
 * Turns the command line into a RunOptions, or into an exit code when the run should not start.
 * ParseCommandLine binds the flags to option fields and local strings, lets CLI11 parse, then
 * converts the strings, fills in the default data folder and checks the named paths last, so the
 * result holds options only after those steps have passed. The parsing helpers return an empty
 * optional and CheckPaths a problem text; logging the error line and choosing the exit code is
 * left to ParseCommandLine.
 */
#include "app/CommandLine.h"

#include "app/ExitCodes.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace app {
namespace {

// Goes beyond existence: the file is opened for a moment, so a regular file without read
// permission is refused too. The error_code overload keeps a failing lookup from throwing, and it
// reads as false.
bool IsReadableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path);
    return file.good();
}

// One to five decimal digits, nothing else.
std::optional<int> ParseScreenDimension(std::string_view digits) {
    // Five digits keep the value at 99999 or below, so the sum cannot overflow an int.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// WIDTHxHEIGHT, read by hand: compiling a std::regex for it cost every start 0.6 M instructions.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" as the
    // height, which fails the digit test. An upper-case X is not found.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseScreenDimension(text.substr(0, x));
    const std::optional<int> height = ParseScreenDimension(text.substr(x + 1));
    // Zero parses as a number but is no usable size, so "0x960" is refused here.
    if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
    return glm::ivec2{*width, *height};
}

// The first problem with the files and folders the options name, empty when there is none.
std::string CheckPaths(const RunOptions& options) {
    // An empty path means the flag was not given, so it is skipped rather than reported.
    if (!options.script.empty() && !IsReadableFile(options.script)) {
        return fmt::format("--script: cannot read {}", options.script.string());
    }
    if (!options.remoteConfig.empty() && !IsReadableFile(options.remoteConfig)) {
        return fmt::format("--remote-config: cannot read {}", options.remoteConfig.string());
    }
    // With an error code the check does not throw; a lookup that fails is reported as a missing
    // folder.
    std::error_code error;
    if (!options.game.levelsDir.empty() && !std::filesystem::is_directory(options.game.levelsDir, error)) {
        return fmt::format("--levels-dir: no such folder {}", options.game.levelsDir.string());
    }
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // Relative XDG paths are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "couple-runner";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the result would be a path relative to the current
    // folder.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "couple-runner";
    // With neither variable usable, the data goes below the folder the run was started from.
    return std::filesystem::current_path() / "couple-runner-data";
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    RunOptions options;
    // The default passes through ParseScreenSize just like a given value.
    std::string screen = "540x960";
    // Paths are collected as strings and moved into the options after the parse; an empty string
    // stands for a flag that was not given.
    std::string dataDir, remoteConfig, levelsDir, script, dumpState, screenshotDir, recordDir, recordInput,
        frameStats, editorSave;
    double maxSeconds = 0.0;

    CLI::App cli{"couple-runner: a thief and a beauty run side by side; drag to steer them."};
    // The pointer is kept so that --offscreen can exclude this flag; giving both is a parse error.
    auto* headless =
        cli.add_flag("--headless", options.headless, "No window and no rendering; a fixed frame time");
    cli.add_flag("--offscreen", options.offscreen, "Render without a display (screenshots, recordings)")
        ->excludes(headless);
    cli.add_option("--fps", options.fps, "Frame rate of a headless run")->check(CLI::Range(1, 1000));
    cli.add_option("--screen", screen, "Screen size in pixels, WIDTHxHEIGHT");
    cli.add_option("--seed", options.seed, "Seed of every random draw");
    cli.add_option("--data-dir", dataDir, "Folder of preferences and event logs");
    cli.add_option("--remote-config", remoteConfig, "JSON file of remote configuration values");
    cli.add_option("--levels-dir", levelsDir, "Folder of level files to play instead of the built-in ones");
    cli.add_option("--script", script, "Scripted input, one command a line");
    // Kept so that --autoplay-lose-minigames can require it.
    auto* autoplay = cli.add_flag("--autoplay", options.autoplay, "Let the built-in player play");
    cli.add_flag("--autoplay-lose-minigames", options.game.autoplayLoseMinigames,
                 "The built-in player lets every minigame run out of time")
        ->needs(autoplay);
    cli.add_option("--dump-state", dumpState, "Write the game state as JSON here when the run ends");
    // Kept for its count, which tells after the parse whether the flag was given.
    auto* maxSecondsOption = cli.add_option("--max-seconds", maxSeconds, "Stop after this much frame time")
                                 ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot-dir", screenshotDir, "Folder of the script's screenshots");
    cli.add_option("--record", recordDir, "Write every frame as a PNG into this folder");
    cli.add_option("--frame-stats", frameStats,
                   "Write each frame's simulation, render and present times here as JSON lines");
    // The transformer replaces the typed name with its enum value, ignoring case, so "Android"
    // works as well as "android".
    const std::map<std::string, engine::RuntimePlatform> platforms{
        {"desktop", engine::RuntimePlatform::Desktop}, {"android", engine::RuntimePlatform::Android}};
    cli.add_option("--platform", options.platform,
                   "The platform the quality decision assumes: desktop or android")
        ->transform(CLI::CheckedTransformer(platforms, CLI::ignore_case));
    cli.add_flag("--editor", options.game.editor, "Start in the level editor with the level the order picks");
    cli.add_option("--editor-save", editorSave, "Where the editor saves its layout as a level asset");
    cli.add_option("--record-input", recordInput,
                   "Write the run's finger and keys here as a script that replays it frame for frame");
    cli.add_flag("--touch-cursor", options.game.touchCursor, "Show a cursor where the finger touches");
    cli.add_flag("--debug-keys", options.game.debugKeys, "Enable the keyboard's debug keys");

    try {
        // CallForHelp is itself a ParseError, so its handler has to come first; otherwise --help
        // would be logged as an error and end with kExitBadInput.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // This prints the help text; the code it returns is not used.
        cli.exit(help);
        return {std::nullopt, kExitOk};
    } catch (const CLI::ParseError& error) {
        engine::Log::Error("{}", error.what());
        return {std::nullopt, kExitBadInput};
    }

    const auto size = ParseScreenSize(screen);
    if (!size) {
        engine::Log::Error("--screen: expected WIDTHxHEIGHT, got '{}'", screen);
        return {std::nullopt, kExitBadInput};
    }
    options.screen = *size;
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    options.remoteConfig = remoteConfig;
    options.game.levelsDir = levelsDir;
    options.script = script;
    options.dumpState = dumpState;
    options.screenshotDir = screenshotDir;
    options.recordDir = recordDir;
    options.frameStats = frameStats;
    options.recordInput = recordInput;
    options.game.editorSave = editorSave;
    // Recordings show where the player touched.
    if (!options.recordDir.empty()) options.game.touchCursor = true;
    // Left empty without the flag, which the frame loop takes as no time limit.
    if (maxSecondsOption->count() > 0) options.maxSeconds = maxSeconds;

    // This needs the paths already copied into the options. It covers what the run reads; output
    // files and folders are not looked at here.
    if (const std::string problem = CheckPaths(options); !problem.empty()) {
        engine::Log::Error("{}", problem);
        return {std::nullopt, kExitBadInput};
    }
    return {std::move(options), kExitOk};
}

}  // namespace app
