#pragma once

namespace content {

class TemplateTable;

// The money pick-up (also what characters scatter), the falling bill of the
// money bursts, and the money pile.
void AddMoneyTemplates(TemplateTable& table);

}  // namespace content
