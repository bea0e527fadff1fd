#pragma once

namespace content {

class TemplateTable;

// The safe the thief robs and the beauty bumps into.
void AddBankcaseTemplates(TemplateTable& table);

}  // namespace content
