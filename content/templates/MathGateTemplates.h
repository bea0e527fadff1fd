#pragma once

namespace content {

class TemplateTable;

// The arithmetic gate; its operation comes from the level record.
void AddMathGateTemplates(TemplateTable& table);

}  // namespace content
