/*
 * Takes a run from the command line to its exit code. Options, script, frame statistics and screen
 * are made ready in turn, and the first that fails ends the run before a session exists. The
 * session then takes over the services, while the frame loop only borrows the script, presenter
 * and statistics, which main owns. Without a script, a screen or statistics the loop gets a null
 * pointer in that place.
 */
#include "app/CommandLine.h"
#include "app/ExitCodes.h"
#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/GameSession.h"
#include "app/ProcessEnd.h"
#include "app/Script.h"
#include "app/WindowModule.h"
#include "content/RunnerGame.h"
#include "engine/core/Log.h"

#include <chrono>
#include <optional>
#include <string>

namespace {

// A headless run draws nothing, so anything that needs a picture is refused before the run starts.
bool CheckHeadlessRun(const app::RunOptions& options, const app::Script* script) {
    if (!options.recordDir.empty()) {
        engine::Log::Error("--record needs rendering; run without --headless");
        return false;
    }
    // No script gives a null line, so the check passes without a search.
    if (const app::ScriptLine* line = script ? script->FirstNeedingRendering() : nullptr) {
        engine::Log::Error("{} line {} '{}': screenshots need rendering; run without --headless",
                           options.script.string(), line->number, line->text);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, so the start time handed to FrameStats lies ahead of parsing and
    // script loading.
    const auto processStart = std::chrono::steady_clock::now();
    const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::RunOptions& options = *parsed.options;

    std::optional<app::Script> script;
    if (!options.script.empty()) {
        auto loaded = app::LoadScript(options.script);
        if (!loaded) {
            engine::Log::Error("{}", loaded.Error());
            return app::kExitBadInput;
        }
        script = std::move(*loaded);
    }
    std::unique_ptr<app::FrameStats> stats;
    if (!options.frameStats.empty()) {
        stats = app::FrameStats::Open(options.frameStats, !options.headless, processStart);
        if (!stats) return app::kExitBadInput;
    }
    // Headless runs never load the window module: no window, no GL, and no rumble device either.
    const app::WindowModule* window = nullptr;
    // Declared before the session, so when main's locals are destroyed in reverse order the
    // presenter outlives it.
    std::unique_ptr<app::Screen> presenter;
    if (options.headless) {
        if (!CheckHeadlessRun(options, script ? &*script : nullptr)) return app::kExitBadInput;
    } else {
        window = app::LoadWindowModule();
        if (!window) return app::kExitUnavailable;
        presenter = window->openScreen(options);
        if (!presenter) {
            engine::Log::Error("No window or GL context could be made; run with --headless, or --offscreen");
            return app::kExitUnavailable;
        }
    }

    engine::Log::Info("couple-runner: {} at {} fps, screen {}x{}, seed {}",
                      options.headless ? "headless" : (options.offscreen ? "offscreen" : "window"),
                      options.fps, options.screen.x, options.screen.y, options.seed);
    // The window pointer is null just when the run is headless, and the rumble device is then null
    // too.
    auto services = engine::Services::Desktop(options.dataDir, options.remoteConfig,
                                              window ? window->openRumble() : nullptr, !options.headless);
    // The quality decision runs as on the named platform, with this machine's own figures.
    services->Device().platform = options.platform;
    // The services are moved away here, so the platform has to be set on them before this line.
    app::GameSession session(options, std::move(services), content::BuildRunnerGame);
    const int exitCode =
        app::FrameLoop(session, options, script ? &*script : nullptr, presenter.get(), stats.get()).Run();
    // The loop is over and its exit code saved, but the session and the presenter still exist at
    // this point.
    app::LeaveTheHeapToTheSystem();
    return exitCode;
}
