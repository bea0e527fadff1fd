/*
 * Drives a run frame by frame and turns the way it ended into an exit code. Run sets up the state
 * dump, two input queues, the optional recorder and the optional script player, then loops: stop
 * checks, window events, script and built-in player come first, the scene's frame next, and the
 * recorder, picture and stats after it. Once the loop ends, the dump and the recording are written
 * and the input queues are taken out of the scene.
 */
#include "app/FrameLoop.h"

#include "app/ExitCodes.h"
#include "app/InputRecorder.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "host/StateDump.h"

#include <optional>
#include <thread>

namespace app {
namespace {

// Names the options a replay has to share with the recording; the levels folder and the remote
// configuration appear only when they were given. The recorder writes this text as comment lines,
// so the command is there for a person to copy.
std::string ReplayHeader(const RunOptions& options) {
    std::string header = fmt::format(
        "couple-runner input, frame by frame. Replay it from the data folder the recording started with:\n"
        "couple-runner --headless --script THIS_FILE --seed {} --screen {}x{} --fps {}",
        options.seed, options.screen.x, options.screen.y, options.fps);
    if (!options.game.levelsDir.empty())
        header += fmt::format(" --levels-dir {}", options.game.levelsDir.string());
    if (!options.remoteConfig.empty())
        header += fmt::format(" --remote-config {}", options.remoteConfig.string());
    return header;
}

}  // namespace

FrameLoop::FrameLoop(GameSession& session, const RunOptions& options, const Script* script, Screen* presenter,
                     FrameStats* stats)
    : m_session(session), m_options(options), m_script(script), m_presenter(presenter), m_stats(stats) {}

// In a window this sleeps out the rest of the frame and returns the measured time. With a frame
// time of 16 ms and 10 ms already spent, it sleeps about 6 ms and returns about 0.016; after 30 ms
// it does not sleep and returns about 0.030.
float FrameLoop::NextFrameTime() {
    if (!m_presenter || m_presenter->IsOffscreen()) return m_options.FrameTime();
    // A window paces itself at the frame rate even where the display gives no vsync (Xvfb).
    const auto due = m_lastFrame + std::chrono::duration<double>(m_options.FrameTime());
    if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - m_lastFrame).count();
    m_lastFrame = now;
    return seconds;
}

int FrameLoop::Run() {
    engine::Scene& scene = m_session.GetScene();
    host::GameHost& host = m_session.GetHost();

    host::StateDump dump;
    host::AddFrameKeys(dump, scene);
    host::AddPreferenceKeys(dump, m_session.GetServices().Prefs());
    host.AddStateKeys(dump);

    engine::QueuedInputSource scriptFinger;
    engine::QueuedInputSource autoplayFinger;
    scene.GetInput().AddSource(scriptFinger);
    scene.GetInput().AddSource(autoplayFinger);

    // Declared before the player, whose context holds a callback that refers to it; locals are
    // destroyed in reverse order.
    std::optional<InputRecorder> recorder;
    if (!m_options.recordInput.empty()) recorder.emplace(m_options.FrameTime(), ReplayHeader(m_options));

    std::optional<ScriptPlayer> player;
    if (m_script) {
        // Stays an empty function in a headless run, which has nothing to take a picture with.
        std::function<bool(const std::filesystem::path&)> screenshot;
        if (m_presenter) {
            screenshot = [this, &scene](const std::filesystem::path& file) {
                return m_presenter->Screenshot(scene, file);
            };
        }
        ScriptContext context{
            m_session, scriptFinger, dump, m_options.fps, std::move(screenshot), m_options.screenshotDir, {}};
        if (recorder)
            context.actedAtOnce = [&recorder](const ScriptLine& line) { recorder->AddLine(line.text); };
        player.emplace(*m_script, std::move(context));
    }
    host::Autoplayer* autoplayer = m_options.autoplay ? host.GetAutoplayer() : nullptr;
    if (m_options.autoplay && !autoplayer)
        engine::Log::Warning("--autoplay: this scene has no built-in player");

    // Fixed-time runs count whole frames so they repeat exactly; a window counts the seconds it ran.
    std::optional<std::int64_t> maxFrames;
    // Counting frames avoids summing float times, whose rounding could shift the last frame.
    if (m_options.maxSeconds) maxFrames = SecondsToFrames(*m_options.maxSeconds, m_options.fps);
    const bool realTime = m_presenter && !m_presenter->IsOffscreen();
    double ranSeconds = 0.0;

    if (m_presenter) m_presenter->Attach(scene, host);
    // Stamped just before the loop, so the first measured frame does not include the setup above.
    m_lastFrame = std::chrono::steady_clock::now();
    int exitCode = kExitOk;
    for (std::int64_t frame = 0;; ++frame) {
        // Checked before the frame, so a limit of N whole frames runs frames 0 to N - 1. A window
        // may run past its limit by part of a frame.
        if (m_options.maxSeconds && (realTime ? ranSeconds >= *m_options.maxSeconds : frame >= *maxFrames))
            break;
        // Focus changes reach the recorder as script lines ahead of the coming frame. Closing the
        // window leaves the exit code at kExitOk.
        if (m_presenter && !m_presenter->PumpEvents(scene, [&recorder](bool focused) {
                if (recorder) recorder->AddLine(focused ? "focus gained" : "focus lost");
            }))
            break;
        if (player) {
            const ScriptPlayer::Status status = player->BeforeFrame();
            if (status == ScriptPlayer::Status::Finished) break;
            if (status == ScriptPlayer::Status::Failed) {
                exitCode = player->ExitCode();
                break;
            }
        }
        if (autoplayer) autoplayer->BeforeFrame(scene, autoplayFinger);
        // A frame time set by the script wins, and NextFrameTime with its wait is then passed
        // over.
        const std::optional<float> scriptedFrameTime = player ? player->TakeFrameTime() : std::nullopt;
        const float frameTime = scriptedFrameTime ? *scriptedFrameTime : NextFrameTime();
        ranSeconds += frameTime;
        const auto simulationStart = std::chrono::steady_clock::now();
        scene.Frame(frameTime);
        const auto simulated = std::chrono::steady_clock::now();
        // The recorder gets the time the scene really ran with, so a frame off the fixed time can
        // be replayed.
        if (recorder) recorder->EndFrame(frameTime, scene.GetInput().FrameEvents());
        FrameTimes times;
        if (m_presenter) times = m_presenter->Present(scene, frameTime);
        // Filled in after Present, whose result replaces the whole struct. Headless runs keep zero
        // for the other two times.
        times.simulation = std::chrono::duration<double>(simulated - simulationStart).count();
        if (m_stats) m_stats->Add(scene.GetClock().FrameCount(), times);
        // The game has shown and logged why; without a screen there is no one to read it.
        if (!m_presenter && !host.Fault().empty()) {
            exitCode = kExitBadInput;
            break;
        }
    }
    if (m_stats) m_stats->Finish();
    if (m_presenter) m_presenter->Detach(scene);
    engine::Log::Info("Run ended at frame {}, {:.3f} s of game time", scene.GetClock().FrameCount(),
                      scene.GetClock().Time());

    host.RunEnded();
    // The write comes before the exit code test, so the dump is attempted after a failed run too.
    // A failed write does not replace an earlier failure's code.
    if (!m_options.dumpState.empty() && !dump.Write(m_options.dumpState) && exitCode == kExitOk) {
        exitCode = kExitBadInput;
    }
    if (recorder && !recorder->Write(m_options.recordInput) && exitCode == kExitOk) exitCode = kExitBadInput;
    // The session's scene outlives these two local queues, so they must be removed before Run
    // returns.
    scene.GetInput().RemoveSource(autoplayFinger);
    scene.GetInput().RemoveSource(scriptFinger);
    return exitCode;
}

}  // namespace app
