#include "app/CommandLine.h"
#include "app/ExitCodes.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "content/RunnerGame.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace {

// Rendering is not in this build yet, so anything that needs it is refused before the run starts.
bool CheckHeadlessRun(const app::RunOptions& options, const app::Script* script) {
    if (!options.recordDir.empty()) {
        engine::Log::Error("--record needs rendering; run without --headless");
        return false;
    }
    if (const app::ScriptLine* line = script ? script->FirstNeedingRendering() : nullptr) {
        engine::Log::Error("{} line {} '{}': screenshots need rendering; run without --headless",
                           options.script.string(), line->number, line->text);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::RunOptions& options = *parsed.options;

    std::optional<app::Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = app::LoadScript(options.script, error);
        if (!script) {
            engine::Log::Error("{}", error);
            return app::kExitBadInput;
        }
    }
    if (!options.headless) {
        engine::Log::Error("Rendering is not available in this build yet; run with --headless");
        return app::kExitUnavailable;
    }
    if (!CheckHeadlessRun(options, script ? &*script : nullptr)) return app::kExitBadInput;

    engine::Log::Info("couple-runner: headless at {} fps, screen {}x{}, seed {}", options.fps,
                      options.screen.x, options.screen.y, options.seed);
    app::GameSession session(options, engine::Services::Desktop(options.dataDir, options.remoteConfig),
                             content::BuildRunnerGame);
    return app::FrameLoop(session, options, script ? &*script : nullptr).Run();
}
