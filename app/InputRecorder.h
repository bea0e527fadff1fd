#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace app {

// Writes what a run's finger and keys did as a script that replays it frame for frame: each frame's input
// events as press/move/release/keydown/keyup lines, the script lines that acted at once (clicks, focus,
// remote values, ad outcomes), the frame's time where it was not the fixed one, and `frames N` between.
class InputRecorder {
  public:
    // `header` goes first, as comment lines (how to replay: seed, screen, frame rate).
    InputRecorder(float fixedFrameTime, std::string header);

    // A line that acts before the coming frame, written as given.
    void AddLine(std::string line);
    // After each frame: its time and the events its input sample took in.
    void EndFrame(float frameTime, std::span<const engine::InputEvent> events);

    // The script so far, ending with the last frame.
    std::string Text() const;
    bool Write(const std::filesystem::path& file) const;

  private:
    float m_fixedFrameTime;
    std::string m_text;
    std::vector<std::string> m_pending;  // lines for the coming frame
    std::int64_t m_openFrames = 0;       // frames run since the last written `frames` line
};

// One input event as the script line that pushes it again.
std::string ScriptLineFor(const engine::InputEvent& event);

}  // namespace app
