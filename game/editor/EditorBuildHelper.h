#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

enum class Commands : std::int32_t { Move = 0, ScaleAnimation = 1 };

// One step of the cursor's work: glide to a point, or play a press (shrink, then grow back).
struct Command {
    glm::vec3 Target{0.0f};  // Move: anchored position on the overlay; press: the shrunk scale
    Commands Type = Commands::Move;
    bool IsReached = false;  // press: the shrunk scale was reached, growing back now
};

// A hand or pointer on an overlay canvas that trails the finger and plays a press on each tap, so that
// recordings show where the player touched. The cursor works off its queue one command at a time, at its
// own speed, in real time (a paused game still shows the finger).
class EditorBuildHelper : public engine::Component {
  public:
    engine::Canvas* EditorCanvas = nullptr;
    std::vector<engine::Image*> Cursors;
    float MoveSpeed = 1.0f;  // overlay units a second
    int CursorIndex = -1;    // outside Cursors: no cursor
    int CursorAngle = 0;     // degrees about the screen's normal
    float CursorScale = 1.0f;
    float CursorClickAnimationSpeed = 1.0f;  // scale units a second
    float CursorClickedScale = 0.7f;

    void CursorIndexChanged(int val);
    void OnCursorAngleChanged(int val);
    // The text fields: decimals are read ("0.7"); empty or bad text changes nothing.
    void OnCursorAngleChanged(std::string_view val);
    void OnCursorScaleChanged(std::string_view val);
    void OnCursorClickedScaleChanged(std::string_view val);
    void OnCursorClickedAnimationSpeedChanged(std::string_view val);
    void SetCursor();

    const std::deque<Command>& QueuedCommands() const { return mCommands; }
    engine::Image* CursorInUse() const;

    void Start() override;
    void Update() override;

  private:
    void QueueFromPointer();
    void ShowOnlyCursorInUse();
    void WorkOldestCommand(float step);
    void QueuePress();

    int mCursorAngle = 0;
    std::deque<Command> mCommands;
};

}  // namespace game
