#pragma once

namespace content {

class TemplateTable;

// The money bag that only the thief can rob.
void AddBagTemplates(TemplateTable& table);

}  // namespace content
