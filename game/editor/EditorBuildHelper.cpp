/*
 * Moves a cursor picture after the pointer and plays presses through a command queue. Each Update
 * first adds what the pointer did this frame, then advances the oldest command by one step of real
 * time. Rotation, scale and position are written to all cursors alike, so another index can take
 * over without a jump. The setters change the settings that these steps read.
 */
#include "game/editor/EditorBuildHelper.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Extensions.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>

namespace game {
namespace {

constexpr float kCloseEnough = 0.01f;

// Steps without overshooting: from 0 to 10 with steps of 4 it passes 4 and 8, then lands exactly
// on 10. The zero check keeps the division below valid even for a negative step.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + offset / distance * maxStep;
}

void SetPosition(engine::Image& cursor, glm::vec3 position) {
    cursor.GetTransform().SetLocalPosition(position);
}

}  // namespace

engine::Image* EditorBuildHelper::CursorInUse() const {
    if (CursorIndex < 0 || CursorIndex >= static_cast<int>(Cursors.size())) return nullptr;
    return Cursors[static_cast<std::size_t>(CursorIndex)];
}

// Hides the old cursor only; the new one appears with the next held pointer or queued press.
void EditorBuildHelper::CursorIndexChanged(int val) {
    if (engine::Image* current = CursorInUse()) current->Object().SetActive(false);
    CursorIndex = val;
}

void EditorBuildHelper::OnCursorAngleChanged(int val) {
    CursorAngle = val;
    // Marks the angle as applied, so Update does not apply it a second time.
    mCursorAngle = val;
    SetCursor();
}

void EditorBuildHelper::OnCursorAngleChanged(std::string_view val) {
    // Rounded to whole degrees: "44.6" becomes 45.
    if (const auto angle = ParseFloat(val)) OnCursorAngleChanged(static_cast<int>(std::lround(*angle)));
}

void EditorBuildHelper::OnCursorScaleChanged(std::string_view val) {
    if (const auto scale = ParseFloat(val)) {
        CursorScale = *scale;
        SetCursor();
    }
}

void EditorBuildHelper::OnCursorClickedScaleChanged(std::string_view val) {
    // QueuePress copies this value, so presses already queued keep their old target.
    if (const auto scale = ParseFloat(val)) CursorClickedScale = *scale;
}

void EditorBuildHelper::OnCursorClickedAnimationSpeedChanged(std::string_view val) {
    if (const auto speed = ParseFloat(val)) CursorClickAnimationSpeed = *speed;
}

void EditorBuildHelper::SetCursor() {
    const glm::quat rotation =
        glm::angleAxis(glm::radians(static_cast<float>(CursorAngle)), glm::vec3(0, 0, 1));
    for (engine::Image* cursor : Cursors) {
        cursor->GetTransform().SetLocalRotation(rotation);
        cursor->GetTransform().SetLocalScale(glm::vec3(CursorScale));
    }
}

void EditorBuildHelper::Start() {
    // Hides the chosen cursor until the pointer is first used.
    CursorIndexChanged(CursorIndex);
    mCursorAngle = CursorAngle;
    SetCursor();
}

void EditorBuildHelper::Update() {
    // Catches an angle written straight to the public field, without the setter.
    if (CursorAngle != mCursorAngle) {
        mCursorAngle = CursorAngle;
        SetCursor();
    }
    // Past this check CursorInUse() is not null, which both calls below rely on. Commands already
    // queued stay and go on once a cursor is chosen again.
    if (!CursorInUse()) {
        for (engine::Image* cursor : Cursors) cursor->Object().SetActive(false);
        return;
    }
    QueueFromPointer();
    WorkOldestCommand(GetScene().GetClock().RealDeltaTime());
}

void EditorBuildHelper::ShowOnlyCursorInUse() {
    for (engine::Image* cursor : Cursors) cursor->Object().SetActive(cursor == CursorInUse());
}

void EditorBuildHelper::QueuePress() {
    ShowOnlyCursorInUse();
    mCommands.push_back({glm::vec3(CursorClickedScale), Commands::ScaleAnimation});
}

void EditorBuildHelper::QueueFromPointer() {
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    // The press frame is handled apart from holding, so it adds no Move of its own.
    if (pointer.pressedThisFrame) {
        // A touch's press shows only once the cursor has somewhere to be; its release plays the press.
        const bool lastIsPress = !mCommands.empty() && mCommands.back().Type == Commands::ScaleAnimation;
        if (!lastIsPress && !mCommands.empty()) QueuePress();
    } else if (pointer.held) {
        ShowOnlyCursorInUse();
        const engine::RectTransform* rect = engine::RectTransform::Of(CursorInUse()->Object());
        // A point that cannot be converted adds nothing. While held, every frame may add a Move,
        // so the cursor retraces the finger's path instead of cutting to its latest position.
        if (const auto point = rect ? rect->ScreenToAnchoredPosition(pointer.position) : std::nullopt)
            mCommands.push_back({glm::vec3(*point, 0.0f), Commands::Move});
    } else if (pointer.releasedThisFrame) {
        QueuePress();
    }
}

void EditorBuildHelper::WorkOldestCommand(float step) {
    if (mCommands.empty()) return;
    Command& command = mCommands.front();
    if (command.Type == Commands::Move) {
        const glm::vec3 from = CursorInUse()->GetTransform().LocalPosition();
        const glm::vec3 now = MoveTowards(from, command.Target, MoveSpeed * step);
        for (engine::Image* cursor : Cursors) SetPosition(*cursor, now);
        // popping ends the life of the command reference, so nothing may use it afterwards.
        if (glm::distance(now, command.Target) < kCloseEnough) mCommands.pop_front();
        return;
    }
    // A press has two halves: shrink to the queued target, then grow back to the current
    // CursorScale. Distance is measured over all three axes, so from 1 to 0.7 it is about 0.52,
    // roughly half a second each way at speed 1.
    const glm::vec3 target = command.IsReached ? glm::vec3(CursorScale) : command.Target;
    const glm::vec3 scale =
        MoveTowards(CursorInUse()->GetTransform().LocalScale(), target, CursorClickAnimationSpeed * step);
    for (engine::Image* cursor : Cursors) cursor->GetTransform().SetLocalScale(scale);
    if (glm::distance(scale, target) >= kCloseEnough) return;
    if (command.IsReached) {
        mCommands.pop_front();
    } else {
        // The command stays at the front for its second half; later commands wait for it.
        command.IsReached = true;
    }
}

}  // namespace game
