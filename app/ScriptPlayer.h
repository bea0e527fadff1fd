#pragma once

#include "app/GameSession.h"
#include "app/Script.h"
#include "host/StateDump.h"

#include "engine/input/Input.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RecordingAdService;
}

namespace app {

// What a script acts on.
struct ScriptContext {
    GameSession& session;
    engine::QueuedInputSource& finger;  // the scene samples it like a touch screen
    const host::StateDump& dump;
    int fps = 60;
    // Writes a PNG of the last frame; empty when the run does not render.
    std::function<bool(const std::filesystem::path&)> saveScreenshot;
    std::filesystem::path screenshotDir;
    // Told of each line that acted on the game at once, not through the finger (clicks, focus, remote
    // values, ad outcomes), so a recording can repeat it.
    std::function<void(const ScriptLine&)> actedAtOnce;
};

// Plays a script one frame at a time: before every frame it carries out the commands due, until one of
// them has to wait for later frames.
class ScriptPlayer {
  public:
    enum class Status { Running, Finished, Failed };

    ScriptPlayer(const Script& script, ScriptContext context);

    // Running: run the next frame. Finished: the script is over and all its input was seen.
    // Failed: a command could not be carried out; the reason is logged and ExitCode says how to stop.
    Status BeforeFrame();
    int ExitCode() const { return m_exitCode; }
    // The frame time a `step` line asked of the frame about to run; empty for the fixed one.
    std::optional<float> TakeFrameTime() { return std::exchange(m_frameTime, std::nullopt); }

  private:
    enum class Step { Continue, Block, Fail };
    struct DragState {
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        std::int64_t frames = 0;
        std::int64_t done = 0;
    };
    struct UntilState {
        const ScriptLine* line = nullptr;
        const script::Until* until = nullptr;
        std::int64_t deadline = 0;      // in frames run
        std::vector<std::string> keys;  // the state the condition reads, built each frame it waits
    };

    Step Resume();
    Step Execute(const ScriptLine& line);
    Step CheckUntil();
    Step Fail(int exitCode, const ScriptLine& line, std::string_view reason);
    // Blocks for `frames` frames, the current one included.
    Step WaitFrames(std::int64_t frames);

    Step Run(const script::Wait& command, const ScriptLine& line);
    Step Run(const script::Frames& command, const ScriptLine& line);
    Step Run(const script::Press& command, const ScriptLine& line);
    Step Run(const script::Move& command, const ScriptLine& line);
    Step Run(const script::Release& command, const ScriptLine& line);
    Step Run(const script::Drag& command, const ScriptLine& line);
    Step Run(const script::Click& command, const ScriptLine& line);
    Step Run(const script::Key& command, const ScriptLine& line);
    Step Run(const script::KeyChange& command, const ScriptLine& line);
    Step Run(const script::Step& command, const ScriptLine& line);
    Step Run(const script::Focus& command, const ScriptLine& line);
    Step Run(const script::Remote& command, const ScriptLine& line);
    // The scripted ad backend of a headless run; none when house ads play.
    engine::RecordingAdService* ScriptedAds();
    Step Run(const script::RewardedAd& command, const ScriptLine& line);
    Step Run(const script::InterstitialAd& command, const ScriptLine& line);
    Step Run(const script::Screenshot& command, const ScriptLine& line);
    Step Run(const script::Dump& command, const ScriptLine& line);
    Step Run(const script::Until& command, const ScriptLine& line);

    const Script& m_script;
    ScriptContext m_context;
    std::size_t m_next = 0;
    std::int64_t m_framesRun = 0;
    std::int64_t m_waitFrames = 0;
    std::optional<DragState> m_drag;
    std::optional<UntilState> m_until;
    std::vector<engine::InputEvent> m_nextFrame;  // the second half of taps and key presses
    bool m_pushedInput = false;
    std::optional<float> m_frameTime;
    int m_exitCode = 0;
};

}  // namespace app
