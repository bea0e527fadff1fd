#pragma once

namespace engine {
class SceneObject;
}

namespace content {

class TemplateTable;

// The finish line (template 5): its first child carries the "FinishLine" trigger
// that the couple crosses. The level-end finishes build on top of it.
void BuildFinishLine(engine::SceneObject& root);
void AddFinishLineTemplates(TemplateTable& table);

}  // namespace content
