/*
 * Carries out a parsed script between frames, queueing pointer and key events for the scene and
 * calling the session directly for clicks, focus, remote values and ads. BeforeFrame has to be
 * called ahead of each frame: it sends the input left over from the last turn, lets Resume carry
 * on an unfinished wait, drag or condition, then runs lines through Execute until one blocks or
 * fails. At most one of m_waitFrames, m_drag and m_until is active, because a line that leaves one
 * of them set stops the loop.
 */
#include "app/ScriptPlayer.h"

#include "app/ExitCodes.h"
#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/RecordingAdService.h"

#include <glm/common.hpp>

namespace app {
namespace {

// Picks the lines Execute reports to actedAtOnce. Dumps and screenshots also run at once but only
// write files, so they are left out; a new command that changes the game directly belongs here.
bool ActsAtOnce(const ScriptCommand& command) {
    return std::holds_alternative<script::Click>(command) || std::holds_alternative<script::Focus>(command) ||
           std::holds_alternative<script::Remote>(command) ||
           std::holds_alternative<script::RewardedAd>(command) ||
           std::holds_alternative<script::InterstitialAd>(command);
}

constexpr const char* kHouseAds = "ads lines need a headless run; house ads are closed with their buttons";

}  // namespace

// Keeps a reference to the script, and m_until later points into its lines, so the script must
// outlive the player and stay unchanged.
ScriptPlayer::ScriptPlayer(const Script& script, ScriptContext context)
    : m_script(script), m_context(std::move(context)) {}

ScriptPlayer::Status ScriptPlayer::BeforeFrame() {
    // Leftover input goes first, so a key-up is queued before anything this turn's lines push. The
    // list is emptied before they run, as they fill it for the next frame.
    m_pushedInput = !m_nextFrame.empty();
    for (engine::InputEvent& event : m_nextFrame) m_context.finger.Push(std::move(event));
    m_nextFrame.clear();

    // While a wait is unfinished this blocks and no new line starts. Once it is over, the lines
    // after it run in this same turn.
    Step step = Resume();
    while (step == Step::Continue && m_next < m_script.lines.size()) step = Execute(m_script.lines[m_next++]);
    if (step == Step::Fail) return Status::Failed;
    // Input pushed by the last commands still needs a frame to be seen.
    if (step == Step::Block || m_pushedInput) {
        // Counts the frames granted to the caller; the deadline of an 'until' is measured against
        // it.
        ++m_framesRun;
        return Status::Running;
    }
    return Status::Finished;
}

ScriptPlayer::Step ScriptPlayer::Resume() {
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return Step::Block;
    }
    if (m_drag) {
        DragState& drag = *m_drag;
        ++drag.done;
        // done is raised first, so a drag of 3 frames moves to 1/3, 2/3 and then the end point.
        // The press had a frame of its own before these.
        const float t = static_cast<float>(drag.done) / static_cast<float>(drag.frames);
        m_context.finger.Move(glm::mix(drag.from, drag.to, t));
        if (drag.done >= drag.frames) {
            // The release waits one more frame, so the last move is seen with the finger still
            // down. drag.to must be read before the reset below destroys it.
            m_nextFrame.push_back({engine::InputEvent::Kind::PointerUp, drag.to, {}});
            m_drag.reset();
        }
        return Step::Block;
    }
    if (m_until) return CheckUntil();
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Execute(const ScriptLine& line) {
    engine::Log::Info("Script line {}: {}", line.number, line.text);
    const Step step = std::visit([&](const auto& command) { return Run(command, line); }, line.command);
    // Reported after the command has run, so a line that failed is not passed on.
    if (step != Step::Fail && m_context.actedAtOnce && ActsAtOnce(line.command)) m_context.actedAtOnce(line);
    return step;
}

ScriptPlayer::Step ScriptPlayer::CheckUntil() {
    const UntilState& until = *m_until;
    const StateCondition& condition = until.until->condition;
    const nlohmann::json state = m_context.dump.Build(until.keys);
    // Tested before the deadline, so a condition that comes true on the last turn still passes.
    if (condition.Holds(state)) {
        m_until.reset();
        return Step::Continue;
    }
    if (m_framesRun < until.deadline) return Step::Block;
    const std::string reason =
        fmt::format("timed out after {} s waiting for {} ({})", until.until->timeoutSeconds, condition.Text(),
                    condition.Describe(state));
    return Fail(kExitTimedOut, *until.line, reason);
}

// Keeps the exit code for the caller and gives Step::Fail, so a command can return this call
// directly; BeforeFrame turns it into Status::Failed.
ScriptPlayer::Step ScriptPlayer::Fail(int exitCode, const ScriptLine& line, std::string_view reason) {
    engine::Log::Error("Script line {} '{}': {}", line.number, line.text, reason);
    m_exitCode = exitCode;
    return Step::Fail;
}

ScriptPlayer::Step ScriptPlayer::WaitFrames(std::int64_t frames) {
    if (frames <= 0) return Step::Continue;
    // This turn's frame is the first of them: 'frames 3' stores 2, Resume blocks on the next two
    // turns, and the turn after those goes on.
    m_waitFrames = frames - 1;
    return Step::Block;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Wait& command, const ScriptLine&) {
    // Rounds to whole frames: at 60 fps 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame,
    // rounds to 0 and does not wait.
    return WaitFrames(SecondsToFrames(command.seconds, m_context.fps));
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Frames& command, const ScriptLine&) {
    return WaitFrames(command.count);
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Press& command, const ScriptLine&) {
    m_context.finger.Press(command.position);
    // The loop goes on, so later lines act before the same frame, and a 'frames 1' line is needed
    // to put press and release in separate ones. The flag keeps BeforeFrame from reporting
    // Finished before a frame has seen the press.
    m_pushedInput = true;
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Move& command, const ScriptLine&) {
    m_context.finger.Move(command.position);
    m_pushedInput = true;
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Release& command, const ScriptLine&) {
    if (command.position) {
        m_context.finger.Release(*command.position);
    } else {
        m_context.finger.Release();
    }
    m_pushedInput = true;
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Drag& command, const ScriptLine&) {
    m_context.finger.Press(command.from);
    const std::int64_t frames = SecondsToFrames(command.seconds, m_context.fps);
    // With time to fill, Resume moves the finger from the next turn on; without, only the release
    // is left, which is how a tap is played. Both block, so the press gets its own frame.
    if (frames > 0) {
        m_drag = DragState{command.from, command.to, frames, 0};
    } else {
        m_nextFrame.push_back({engine::InputEvent::Kind::PointerUp, command.to, {}});
    }
    return Step::Block;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Click& command, const ScriptLine& line) {
    // No pointer event is involved. A false answer ends the script, so a widget that appears late
    // needs a wait or an 'until' line first.
    if (m_context.session.GetHost().ClickWidget(command.widget)) return Step::Continue;
    return Fail(kExitBadInput, line, fmt::format("no active widget named '{}'", command.widget));
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Key& command, const ScriptLine&) {
    m_context.finger.KeyDown(command.name);
    // Held back a turn so that one frame sees the key down.
    m_nextFrame.push_back({engine::InputEvent::Kind::KeyUp, {}, command.name});
    return Step::Block;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::KeyChange& command, const ScriptLine&) {
    // Nothing here queues the opposite half, so a key stays down until the script sends its
    // 'keyup'.
    if (command.down) {
        m_context.finger.KeyDown(command.name);
    } else {
        m_context.finger.KeyUp(command.name);
    }
    m_pushedInput = true;
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Step& command, const ScriptLine&) {
    // Kept until TakeFrameTime collects it; a second 'step' before that replaces it. It asks for
    // no frame itself, so 'step 0.05' needs a line such as 'frames 1' after it. Waits and timeouts
    // still count frames at the fixed rate.
    m_frameTime = command.seconds;
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Focus& command, const ScriptLine&) {
    m_context.session.GetScene().SendApplicationFocus(command.gained);
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Remote& command, const ScriptLine&) {
    m_context.session.GetServices().Remote().Set(command.key, command.value);
    return Step::Continue;
}

engine::RecordingAdService* ScriptPlayer::ScriptedAds() {
    // The pointer form of dynamic_cast gives null for another kind of ad service instead of
    // throwing, and both ad commands check for it.
    return dynamic_cast<engine::RecordingAdService*>(&m_context.session.GetServices().Ads());
}

ScriptPlayer::Step ScriptPlayer::Run(const script::RewardedAd& command, const ScriptLine& line) {
    engine::RecordingAdService* ads = ScriptedAds();
    if (!ads) return Fail(kExitBadInput, line, kHouseAds);
    // Set for each outcome, so 'finished' after 'unavailable' makes ads available again.
    ads->SetRewardedAvailable(command.outcome != RewardedAdOutcome::Unavailable);
    switch (command.outcome) {
        case RewardedAdOutcome::Finished:
            ads->SetNextRewardedResult(engine::RewardedResult::Finished);
            break;
        case RewardedAdOutcome::Skipped:
            ads->SetNextRewardedResult(engine::RewardedResult::Skipped);
            break;
        case RewardedAdOutcome::Failed:
            ads->SetNextRewardedResult(engine::RewardedResult::Failed);
            break;
        // There is no ad to end, so the result set by an earlier line is left alone.
        case RewardedAdOutcome::Unavailable:
            break;
    }
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::InterstitialAd& command, const ScriptLine& line) {
    engine::RecordingAdService* ads = ScriptedAds();
    if (!ads) return Fail(kExitBadInput, line, kHouseAds);
    ads->SetInterstitialReady(command.ready);
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Screenshot& command, const ScriptLine& line) {
    // Calling an empty std::function throws, so a run without rendering has to be caught here.
    if (!m_context.saveScreenshot) return Fail(kExitBadInput, line, "screenshots need rendering");
    // Taken before the coming frame, so input pushed on this turn does not show yet; a 'frames 1'
    // line in between lets it take effect.
    if (!m_context.saveScreenshot(m_context.screenshotDir / command.file)) {
        return Fail(kExitBadInput, line, "the screenshot could not be written");
    }
    return Step::Continue;
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Dump& command, const ScriptLine& line) {
    // The path is used as the script gives it, not placed under screenshotDir.
    if (m_context.dump.Write(command.file)) return Step::Continue;
    return Fail(kExitBadInput, line, "the state dump could not be written");
}

ScriptPlayer::Step ScriptPlayer::Run(const script::Until& command, const ScriptLine& line) {
    // At 60 fps with 100 frames run, a timeout of 2 s gives a deadline of 100 + 120 = 220, so the
    // script fails once 120 more frames have passed in vain.
    m_until =
        UntilState{&line, &command, m_framesRun + SecondsToFrames(command.timeoutSeconds, m_context.fps),
                   command.condition.TopLevelKeys()};
    // Checked at once, so a condition that already holds costs no frame, and a timeout of 0 means
    // a single check.
    return CheckUntil();
}

}  // namespace app
