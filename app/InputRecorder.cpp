/*
 * Turns a run's frames into script text, folding stretches of frames without input into one frames
 * line. AddLine and EndFrame gather lines in m_pending; a frame that has some closes the open
 * count, writes them and starts a new count with itself. Text adds the open count and leftover
 * lines without changing the recorder, and Write saves that result.
 */
#include "app/InputRecorder.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace app {

std::string ScriptLineFor(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    // fmt writes the shortest text that reads back as the same float.
    switch (event.kind) {
        case Kind::PointerDown:
            return fmt::format("press {} {}", event.position.x, event.position.y);
        case Kind::PointerMove:
            return fmt::format("move {} {}", event.position.x, event.position.y);
        case Kind::PointerUp:
            return fmt::format("release {} {}", event.position.x, event.position.y);
        case Kind::KeyDown:
            return fmt::format("keydown {}", event.key);
        case Kind::KeyUp:
            return fmt::format("keyup {}", event.key);
    }
    return {};
}

InputRecorder::InputRecorder(float fixedFrameTime, std::string header) : m_fixedFrameTime(fixedFrameTime) {
    // Split so that each line of the header gets its own comment sign.
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) m_text += fmt::format("# {}\n", line);
}

void InputRecorder::AddLine(std::string line) {
    m_pending.push_back(std::move(line));
}

void InputRecorder::EndFrame(float frameTime, std::span<const engine::InputEvent> events) {
    // The step line goes ahead of lines from AddLine, and the events go behind them. The exact
    // comparison works because fixed-time frames pass the same value the recorder was built with.
    if (frameTime != m_fixedFrameTime) m_pending.insert(m_pending.begin(), fmt::format("step {}", frameTime));
    for (const engine::InputEvent& event : events) m_pending.push_back(ScriptLineFor(event));
    // A press followed by three quiet frames ends as the press line and "frames 4", since the
    // press's own frame counts as the first.
    if (m_pending.empty() && m_openFrames > 0) {
        ++m_openFrames;
        return;
    }
    // This frame starts a new `frames` count, so its lines come before it.
    if (m_openFrames > 0) m_text += fmt::format("frames {}\n", m_openFrames);
    for (const std::string& line : m_pending) m_text += line + "\n";
    m_pending.clear();
    m_openFrames = 1;
}

std::string InputRecorder::Text() const {
    std::string text = m_text;
    if (m_openFrames > 0) text += fmt::format("frames {}\n", m_openFrames);
    // Lines that acted after the last frame still changed what the run ended with.
    for (const std::string& line : m_pending) text += line + "\n";
    return text;
}

bool InputRecorder::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Text();
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (out) return true;
    engine::Log::Error("--record-input: cannot write {}", file.string());
    return false;
}

}  // namespace app
