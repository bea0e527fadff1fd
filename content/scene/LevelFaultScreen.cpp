/*
 * Adds a hidden full-screen panel and subscribes it to the level manager's fault event. The event
 * carries the reason as text, and the handler puts it in the label and shows the panel; nothing
 * here hides it again.
 */
#include "content/scene/LevelFaultScreen.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelManager.h"

namespace content {

void BuildLevelFaultScreen(engine::Transform& canvas, game::LevelManager& levels) {
    engine::SceneObject& screen = UiPanel(canvas, "LevelFaultScreen", false);
    UiImage(screen.GetTransform(), "LevelFaultShade", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}},
            {0.1f, 0.08f, 0.16f, 0.96f});
    UiLabel(screen.GetTransform(), "LevelFaultTitle", {{0.5f, 0.5f}, {960, 160}, {0, 260}}, "CANNOT PLAY", 96,
            {1.0f, 0.78f, 0.2f, 1.0f});
    engine::Text& reason =
        UiLabel(screen.GetTransform(), "LevelFaultText", {{0.5f, 0.5f}, {960, 600}, {0, -80}}, "", 48);
    // The screen lives as long as the level manager: both are the scene's for its whole life.
    levels.OnLevelFault
        .Add([&screen, &reason](const std::string& text) {
            reason.text = text;
            // Moved to the end at the moment of the fault, because screens added to the canvas
            // after this one would otherwise cover it.
            screen.GetTransform().SetAsLastSibling();
            screen.SetActive(true);
        })
        .Release();
}

}  // namespace content
