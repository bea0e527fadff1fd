#pragma once

namespace content {

class TemplateTable;

// The guard the beauty charms and the thief runs into.
void AddGuardTemplates(TemplateTable& table);

}  // namespace content
