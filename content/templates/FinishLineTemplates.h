#pragma once

namespace engine {
class SceneObject;
}

namespace content {

class TemplateTable;

// The finish object (template 5): its first child carries the "FinishLine" trigger
// that the couple crosses; beyond it the two finishes, and the pooled pieces they use.
void BuildFinishLine(engine::SceneObject& root);
void AddFinishLineTemplates(TemplateTable& table);

}  // namespace content
